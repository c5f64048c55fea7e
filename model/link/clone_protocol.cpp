#include "model/link/clone_protocol.h"

namespace {

constexpr int ImageToneTable = 0xF00;
constexpr int ToneSteps = 6;

// The last write step stores three constant bytes at radio 0xAED3.
const QByteArray FinalWrite = QByteArrayLiteral("\x57\x03\xAE\xD3\x09\x0A\x1B");

CloneBlock imageBlock(int imageAddress, int length)
{
    return {radioAddressOf(imageAddress).value(), imageAddress, length};
}

CloneBlock toneBlock(int index)
{
    return imageBlock(ImageToneTable + index * 16, 16);
}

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
    return 0;
}

std::optional<CloneBlock> readBlock(int step)
{
    // Steps 1..128 are the channel records, 129 and 130 the VFO records and what lies around
    // them: fourteen bytes each, eighteen to a 512-byte block.
    if (step >= 1 && step <= 130)
        return imageBlock((step - 1) / 18 * 0x200 + (step - 1) % 18 * 14, 14);
    if (step == 131)
        return imageBlock(0xE90, 16);
    if (step == 132)
        return imageBlock(0xEA0, 16);
    if (step == 133)
        return imageBlock(0xEB0, 32);
    if (step >= 134 && step < 134 + ToneSteps)
        return toneBlock(step - 134);
    return std::nullopt;
}

std::optional<CloneBlock> writeBlock(int step)
{
    // Steps 1..116 send the first 256 bytes of each 512-byte block, sixteen at a time, and
    // end with image 0xE00..0xE3F.
    if (step >= 1 && step <= 116) {
        const int offset = (step - 1) * 16;
        return imageBlock(offset / 256 * 0x200 + offset % 256, 16);
    }
    if (step == 117)
        return imageBlock(0xE90, 16);
    if (step == 118)
        return imageBlock(0xEA0, 16);
    if (step >= 119 && step < 119 + ToneSteps)
        return toneBlock(step - 119);
    return std::nullopt;
}

std::optional<CloneBlock> verifyBlock(int step)
{
    if (step >= CloneProtocol::VerifySteps)
        return std::nullopt;
    return writeBlock(step);
}

QList<ImageRange> writtenRanges()
{
    QList<ImageRange> ranges;
    for (int step = 1; step < CloneProtocol::VerifySteps; ++step) {
        const CloneBlock block = *writeBlock(step);
        if (!ranges.isEmpty() && ranges.last().end() == block.imageAddress)
            ranges.last().count += block.length;
        else
            ranges.append({block.imageAddress, block.length});
    }
    return ranges;
}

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
        return {request(CloneProtocol::ReadCommand, *block), block->length + 1};
    }
    if (step == total - 1)
        return {FinalWrite, 1};
    const std::optional<CloneBlock> block = writeBlock(step);
    if (!block)
        return {};
    return {request(CloneProtocol::WriteCommand, *block)
            + writeBuffer.read(block->imageAddress, block->length),
        1};
}
