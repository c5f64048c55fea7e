#pragma once

#include "model/channels/frequency.h"
#include "model/image/bit_field.h"
#include "model/image/image_map.h"

// What the bytes of a memory channel's 14-byte record hold; ImageMap says where the records lie.
namespace ChannelRecord {

constexpr int Size = ImageMap::RecordSize;
constexpr int Count = ImageMap::ChannelCount;

// Byte offsets inside a record.
enum : int {
    RxHigh = 0, // RX / 100 kHz, big-endian; 0xFF here marks an empty channel
    RxLow = 1,
    RxFlags = 2, // bit 7 VOX off, bit 6 wide, bits 5..0 RX remainder / unit
    OffsetHigh = 3, // |TX - RX| / 100 kHz, big-endian
    OffsetLow = 4,
    TxFlags = 5, // bits 7..6 direction, bits 5..0 offset remainder / unit
    DecodeTone = 6,
    EncodeTone = 7,
    Options = 8, // bits 7..6 OPTION, 4 BCL off, 3 scan add, 1..0 power
    StepAndTone = 9, // bits 7..5 step code, 4 cleared on encode, 3 kept, 2..0 tone mode
    Name = 10, // +10..+13: five 6-bit character codes
};

// The packed fields of a record, at their offsets; place them with .at(record).
namespace Field {
constexpr BitField VoxOff {RxFlags, 7, 7};
constexpr BitField Wide {RxFlags, 6, 6};
constexpr BitField RxRemainder {RxFlags, 5, 0};
constexpr BitField Direction {TxFlags, 7, 6};
constexpr BitField TxRemainder {TxFlags, 5, 0};
constexpr BitField Option {Options, 7, 6}; // 1 compander, 2 scrambler, else off
constexpr BitField BclOff {Options, 4, 4};
constexpr BitField ScanAdd {Options, 3, 3};
constexpr BitField Power {Options, 1, 0}; // 0 low, 1 mid, else high
constexpr BitField StepCode {StepAndTone, 7, 5};
constexpr BitField StepAndCleared {StepAndTone, 7, 4}; // the step code with bit 4 cleared
constexpr BitField KeptBit {StepAndTone, 3, 3};
constexpr BitField ToneMode {StepAndTone, 2, 0};
} // namespace Field

// TX direction, bits 7..6 of +5.
enum Direction : unsigned { EqualUnused = 0, Above = 1, Below = 2, Equal = 3 };

constexpr int address(int channel)
{
    return ImageMap::channelRecord(channel);
}

} // namespace ChannelRecord

// The 3-bit step code of a channel fixes the unit of its two sub-100 kHz remainders.
namespace StepCode {

constexpr int Fine = 2; // written for an RX off the 2.5 kHz raster: 6.25 kHz unit
constexpr int Coarse = 3; // written otherwise: 2.5 kHz unit

// The unit a stored code stands for: codes 0, 2 and 4 are 6.25 kHz, all others 2.5 kHz.
constexpr int unitOf(int code)
{
    return code == 0 || code == 2 || code == 4 ? Frequency::FineUnit : Frequency::CoarseUnit;
}

// The code the encoder writes for an RX frequency.
constexpr int forRx(Frequency::F10 rx)
{
    return rx % Frequency::CoarseUnit != 0 ? Fine : Coarse;
}

} // namespace StepCode
