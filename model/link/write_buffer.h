#pragma once

#include "model/channels/channel.h"
#include "model/image/memory_image.h"
#include "model/link/band_limits.h"

#include <optional>

// The copy of the image that a write session sends. The image itself is never changed by a
// write; every repair below is made in the copy.

// The image with three option bytes repaired so that the radio never starts on a channel
// that does not exist: with no channel programmed the work mode byte becomes 0; when
// the channel numbered (0-based) by a shown channel byte is not programmed, or the byte names
// no channel at all (128 or more), it is pointed at the first programmed channel.
MemoryImage prepareWriteBuffer(const MemoryImage &image, const ChannelList &channels);

// The channel check against the radio's bands (BandCheck): a channel whose exact RX frequency
// lies outside them is sent as empty (fourteen 0xFF), as is every channel not programmed; one
// whose TX frequency alone lies outside is sent as transmitting on its receive frequency.
void checkChannels(MemoryImage &writeBuffer, const ChannelList &channels, const BandLimits &bands);

// What a write of `image` sends: the repaired buffer, with the channel check when the radio's
// bands are known (a session knows them once the radio has answered its identification).
MemoryImage writeBufferFor(
    const MemoryImage &image, const ChannelList &channels, const std::optional<BandLimits> &bands);
