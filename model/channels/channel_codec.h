#pragma once

#include "model/channels/channel.h"
#include "model/channels/frequency.h"

#include <optional>

class MemoryImage;

// Converts between a Channel and its 14-byte record in the image (ChannelRecord names the
// fields). A record is given by its image address, so the VFO records, which share the
// frequency layout, use the same frequency conversions. The unit of the two sub-100 kHz
// remainders is an argument of those: a memory channel takes it from its step code when
// decoded and from its RX frequency when encoded.
namespace ChannelCodec {

enum class Kind { Rx, Tx };

// RX: the stored frequency, or nothing for an empty record. TX: the frequency the stored
// offset and direction give against `rx`, never nothing.
std::optional<Frequency::F10> readChannelFrequency(
    const MemoryImage &image, int record, int unit, Kind kind, Frequency::F10 rx = 0);
// RX: +0, +1 and the remainder bits of +2. TX: +3, +4 and +5 from `value` against `rx`.
void writeChannelFrequency(MemoryImage &image, int record, int unit, Kind kind,
    Frequency::F10 value, Frequency::F10 rx = 0);
// The unit the step code of a memory channel's record stands for.
int unitOf(const MemoryImage &image, int record);

// The channel a record holds: an empty record (0xFF at +0) is a channel without RX and
// without a name. A tone on a user slot whose slot-empty bit is set reads as no tone, as the
// radio would use none. An encode tone is taken for one the encoder added to a lone decode
// tone (Channel::encodeToneAdded) when the record holds tone mode 1 with bit 3 of +9 still
// set (setting two CTCSS tones clears it) and encode code 0. The beat shift, which is not
// stored, is Off. `knownName`, a name the record may hold already (the channel's before a
// change), is shared when it does rather than read again.
Channel decode(const MemoryImage &image, int record, const QString &knownName = {});
// As decode, for a caller that knows the record's name bytes are those `name` was read from:
// the name is taken as it is, without reading the bytes again.
Channel decodeWithName(const MemoryImage &image, int record, const QString &name);
// Stores a channel into its record. A programmed channel sets every field of the record it
// owns and keeps the bits it does not; a channel without RX empties the record (fourteen
// 0xFF bytes) and then stores its name, which may be empty.
void encode(MemoryImage &image, int record, const Channel &channel);
// +10..+13 from a name.
void encodeName(MemoryImage &image, int record, const QString &name);

} // namespace ChannelCodec
