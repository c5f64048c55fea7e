#pragma once

#include "model/image/memory_image.h"
#include "model/link/band_limits.h"
#include "model/link/channel_frequency_texts.h"

// The copy of the image that a write session sends. The image itself is never changed by a
// write; every repair below is made in the copy.

// The image with three option bytes repaired so that the radio never starts on a channel
// that does not exist: with no channel programmed the work mode byte becomes 0; when
// the channel numbered (0-based) by a shown channel byte is not programmed, or the byte names
// no channel at all (128 or more), it is pointed at the first programmed channel.
MemoryImage prepareWriteBuffer(const MemoryImage &image, const ChannelFrequencyTexts &channels);

// The channel check against the radio's bands (BandCheck): a channel whose exact RX frequency
// lies outside them is sent as empty (fourteen 0xFF); one whose TX frequency alone lies
// outside (an empty TX text included) is sent as transmitting on its receive frequency.
void checkChannels(
    MemoryImage &writeBuffer, const ChannelFrequencyTexts &channels, const BandLimits &bands);
