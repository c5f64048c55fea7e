/*
 * Builds the bytes for a write in a copy of the image. writeBufferFor() has prepareWriteBuffer()
 * make the copy and repair its option bytes, then passes the same copy to checkChannels() when the
 * bands are known. Both decide by the channel list, not by the bytes already altered.
 */
#include "model/link/write_buffer.h"

#include "model/channels/channel_record.h"
#include "model/image/image_map.h"
#include "model/link/band_check.h"

namespace {

int firstProgrammed(const ChannelList &channels)
{
    // Channels count from 1, list positions from 0, which leaves 0 free to mean that none is
    // programmed.
    for (int channel = 1; channel <= ChannelRecord::Count; ++channel) {
        if (channels[channel - 1].isProgrammed())
            return channel;
    }
    return 0;
}

} // namespace

MemoryImage prepareWriteBuffer(const MemoryImage &image, const ChannelList &channels)
{
    MemoryImage buffer = image;
    const int first = firstProgrammed(channels);
    if (first == 0) {
        buffer.set(ImageMap::Option::WorkMode.address, 0);
        return buffer;
    }
    for (int address : ImageMap::Option::ShownChannel) {
        // The byte counts from 0: 4 names channel 5. A byte of 200 gives 201, and the range test
        // must come first to keep it from indexing the list.
        const int named = buffer.at(address) + 1;
        if (named > ChannelRecord::Count || !channels[named - 1].isProgrammed())
            buffer.set(address, static_cast<quint8>(first - 1));
    }
    return buffer;
}

void checkChannels(MemoryImage &writeBuffer, const ChannelList &channels, const BandLimits &bands)
{
    for (int channel = 1; channel <= ChannelRecord::Count; ++channel) {
        const int record = ChannelRecord::address(channel);
        if (!BandCheck::rxInBands(channels, bands, channel)) {
            writeBuffer.write(record, QByteArray(ChannelRecord::Size, '\xFF'));
            // An emptied record must stay all 0xFF, so the TX repair is skipped.
            continue;
        }
        if (!BandCheck::txInBands(channels, bands, channel)) {
            // No offset, direction "equal": the channel transmits on its receive frequency.
            writeBuffer.set(record + ChannelRecord::OffsetHigh, 0x00);
            writeBuffer.set(record + ChannelRecord::OffsetLow, 0x00);
            writeBuffer.setBits(record + ChannelRecord::TxFlags, 7, 6, ChannelRecord::Equal);
        }
    }
}

MemoryImage writeBufferFor(
    const MemoryImage &image, const ChannelList &channels, const std::optional<BandLimits> &bands)
{
    MemoryImage buffer = prepareWriteBuffer(image, channels);
    if (bands)
        checkChannels(buffer, channels, *bands);
    return buffer;
}
