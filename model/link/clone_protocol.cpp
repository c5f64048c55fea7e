#include "model/link/clone_protocol.h"

#include <iterator>

namespace {

// Every packet of the block, option and tone steps moves this many bytes; the record steps
// move one record each.
constexpr int PacketLength = 16;
// Whole packets only: bytes beyond the last multiple of 16 would get no step.
constexpr int ToneSteps = ImageMap::UserTones.count / PacketLength;
constexpr int RecordReadSteps = ImageMap::RecordSlotsRead;
constexpr int OptionReadSteps = std::size(ImageMap::OptionRowsRead);
constexpr int BlockWriteSteps = ImageMap::BlockBytesWritten / PacketLength;
constexpr int OptionWriteSteps = std::size(ImageMap::OptionRowsWritten);
// Then a read closes; a write sends its final packet and closes; a verify closes.
static_assert(RecordReadSteps + OptionReadSteps + ToneSteps + 1 == CloneProtocol::ReadSteps);
// With 116 block steps, the option rows and tones take 8 more, and the final packet and the
// closing message make 126.
static_assert(BlockWriteSteps + OptionWriteSteps + ToneSteps + 2 == CloneProtocol::WriteSteps);
static_assert(CloneProtocol::VerifySteps == CloneProtocol::WriteSteps - 1);

// The last write step stores three constant bytes at radio 0xAED3.
const QByteArray FinalWrite = QByteArrayLiteral("\x57\x03\xAE\xD3\x09\x0A\x1B");

// Only the start address is translated, so the whole block must lie within one region of the
// address map. An image address without a place in the radio makes value() throw.
CloneBlock imageBlock(int imageAddress, int length)
{
    return {radioAddressOf(imageAddress).value(), imageAddress, length};
}

CloneBlock imageBlock(const ImageRange &range)
{
    return imageBlock(range.address, range.count);
}

CloneBlock toneBlock(int index)
{
    return imageBlock(ImageMap::UserTones.address + index * PacketLength, PacketLength);
}

// The header is command, length, address high byte, address low byte: reading 16 bytes at 0xA010
// gives 'R', 0x10, 0xA0, 0x10. The length has a single byte, so a block must stay below 256.
QByteArray request(char command, const CloneBlock &block)
{
    QByteArray bytes;
    bytes.append(command);
    bytes.append(static_cast<char>(block.length));
    bytes.append(static_cast<char>(block.radioAddress >> 8));
    bytes.append(static_cast<char>(block.radioAddress & 0xFF));
    return bytes;
}

} // namespace

std::optional<int> imageAddressOf(int radioAddress)
{
    for (const CloneBlock &region : CloneProtocol::AddressMap) {
        const int offset = radioAddress - region.radioAddress;
        // An address below the region gives a negative offset. Radio 0xA010 is offset 0x10 in the
        // first region, hence image address 0x010; 0xB213 lies past that region and is offset 3 in
        // the user tones.
        if (offset >= 0 && offset < region.length)
            return region.imageAddress + offset;
    }
    return std::nullopt;
}

std::optional<int> radioAddressOf(int imageAddress)
{
    for (const CloneBlock &region : CloneProtocol::AddressMap) {
        const int offset = imageAddress - region.imageAddress;
        if (offset >= 0 && offset < region.length)
            return region.radioAddress + offset;
    }
    return std::nullopt;
}

int cloneTotalSteps(CloneDirection direction)
{
    switch (direction) {
    case CloneDirection::Read:
        return CloneProtocol::ReadSteps;
    case CloneDirection::Write:
        return CloneProtocol::WriteSteps;
    case CloneDirection::Verify:
        return CloneProtocol::VerifySteps;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

std::optional<CloneBlock> readBlock(int step)
{
    // Steps 1..128 are the channel records, 129 and 130 the VFO records, then the option rows
    // and the user tones.
    if (step >= 1 && step <= RecordReadSteps)
        return imageBlock(ImageMap::recordSlot(step - 1), ImageMap::RecordSize);
    // Rebased to 0 for the first option row: with 130 record steps, step 131 gives 0. Step 0 or
    // less leaves this and the tone index negative, so it falls through to nothing.
    const int option = step - RecordReadSteps - 1;
    if (option >= 0 && option < OptionReadSteps)
        return imageBlock(ImageMap::OptionRowsRead[option]);
    const int tone = option - OptionReadSteps;
    if (tone >= 0 && tone < ToneSteps)
        return toneBlock(tone);
    return std::nullopt;
}

std::optional<CloneBlock> writeBlock(int step)
{
    // Steps 1..116 send the first half of every block, sixteen bytes at a time, then come the
    // option rows and the user tones.
    if (step >= 1 && step <= BlockWriteSteps)
        return imageBlock(ImageMap::writtenBlockByte((step - 1) * PacketLength), PacketLength);
    const int option = step - BlockWriteSteps - 1;
    if (option >= 0 && option < OptionWriteSteps)
        return imageBlock(ImageMap::OptionRowsWritten[option]);
    const int tone = option - OptionWriteSteps;
    if (tone >= 0 && tone < ToneSteps)
        return toneBlock(tone);
    return std::nullopt;
}

std::optional<CloneBlock> verifyBlock(int step)
{
    // Step 125 closes a verify but sends the final packet in a write; neither moves an image
    // block.
    if (step >= CloneProtocol::VerifySteps)
        return std::nullopt;
    return writeBlock(step);
}

namespace {

// The image bytes of data steps 1..steps-1, blocks that follow one another joined into one
// range.
QList<ImageRange> rangesOf(int steps, std::optional<CloneBlock> (*blockOf)(int step))
{
    QList<ImageRange> ranges;
    for (int step = 1; step < steps; ++step) {
        const CloneBlock block = *blockOf(step);
        if (!ranges.isEmpty() && ranges.last().end() == block.imageAddress)
            ranges.last().count += block.length;
        else
            ranges.append({block.imageAddress, block.length});
    }
    return ranges;
}

} // namespace

QList<ImageRange> readRanges()
{
    return rangesOf(CloneProtocol::ReadSteps, readBlock);
}

QList<ImageRange> writtenRanges()
{
    return rangesOf(CloneProtocol::VerifySteps, writeBlock);
}

// The identification and closing steps are the same in all directions and are settled before any
// block lookup. A step outside the session gives an empty packet that expects no reply.
ClonePacket buildClonePacket(CloneDirection direction, int step, const MemoryImage &writeBuffer)
{
    const int total = cloneTotalSteps(direction);
    if (step == 0)
        return {CloneProtocol::Identification, CloneProtocol::IdentificationReplyLength};
    if (step == total)
        return {CloneProtocol::Closing, 0};
    if (direction != CloneDirection::Write) {
        const std::optional<CloneBlock> block
            = direction == CloneDirection::Read ? readBlock(step) : verifyBlock(step);
        if (!block)
            return {};
        // The reply is one byte longer than the data, so a 16-byte block waits for 17.
        return {request(CloneProtocol::ReadCommand, *block), block->length + 1};
    }
    // This packet is constant and takes nothing from the write buffer. It must be caught here, as
    // writeBlock has no block for the step.
    if (step == total - 1)
        return {FinalWrite, 1};
    const std::optional<CloneBlock> block = writeBlock(step);
    if (!block)
        return {};
    // A 16-byte block makes a 20-byte packet, header included, answered by a single byte.
    return {request(CloneProtocol::WriteCommand, *block)
            + writeBuffer.read(block->imageAddress, block->length),
        1};
}
