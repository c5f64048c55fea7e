/*
 * Builds the request for each step and checks its reply before keeping anything from it. Step 0
 * must succeed before a write sends data, because it rebuilds the write buffer for the radio's
 * bands. Later replies either acknowledge a write packet or fill the staging image block by block.
 */
#include "model/link/clone_transfer.h"

#include "model/link/band_check.h"
#include "model/link/write_buffer.h"

CloneTransfer::CloneTransfer(
    CloneDirection direction, const MemoryImage &image, ChannelList channels)
    : m_direction(direction)
    , m_source(image)
    , m_channels(std::move(channels))
    , m_staging(image)
{
    if (m_direction == CloneDirection::Write)
        m_writeBuffer = prepareWriteBuffer(m_source, m_channels);
}

ClonePacket CloneTransfer::buildClonePacket(int step) const
{
    // The leading `::` picks the free function; without it the name would find this member.
    return ::buildClonePacket(m_direction, step, m_writeBuffer);
}

bool CloneTransfer::handleCloneReply(int step, QByteArrayView reply)
{
    if (step == 0)
        return handleIdentification(reply);
    if (m_direction == CloneDirection::Write)
        return reply.size() == 1 && reply.front() == CloneProtocol::Ack;
    const std::optional<CloneBlock> block
        = m_direction == CloneDirection::Read ? readBlock(step) : verifyBlock(step);
    // The acknowledgement precedes the data, so a 16-byte block needs a 17-byte reply.
    if (!block || reply.size() != block->length + 1 || reply.front() != CloneProtocol::Ack)
        return false;
    m_staging.write(block->imageAddress, reply.sliced(1));
    return true;
}

bool CloneTransfer::handleIdentification(QByteArrayView reply)
{
    const std::optional<BandLimits> limits = BandLimits::fromIdentification(reply);
    if (!limits || reply.front() != CloneProtocol::Ack)
        return false;
    m_bandLimits = limits;
    m_radioModel.clear();
    for (const char byte : reply.sliced(1, 9)) {
        // Bytes from 0x80 up fail one of the two tests whether char is signed or unsigned; spaces
        // are dropped too.
        if (byte > ' ' && byte < 0x7F)
            m_radioModel.append(QLatin1Char(byte));
    }
    if (m_direction == CloneDirection::Write) {
        // A retried session may meet another radio: the check starts from the image again.
        m_writeBuffer = writeBufferFor(m_source, m_channels, limits);
        // A write asks before it empties channels (a radio reporting limits of zero would
        // lose every channel).
        m_channelsSentEmpty = static_cast<int>(BandCheck::of(m_channels, *limits).sentEmpty.size());
    }
    return true;
}
