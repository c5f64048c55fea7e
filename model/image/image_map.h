#pragma once

#include "model/image/bit_field.h"
#include "model/image/image_range.h"

// Where everything lies in the 4096-byte image, named once. Layouts, the clone steps, the write
// buffer, the differ and the default image take their addresses from here; what a field's
// values mean is left to its layout (the channel record's inner fields to ChannelRecord, the
// option lists to OptionLayout, the user tone slots to UserToneTable).
//
//   0x000..0xE37  channel records, 18 to a 512-byte block, then the two VFO records
//   0x3D2, 0x3D6  model byte and band bit (in block 1, apart from its records)
//   0xE90..0xEBB  radio-wide options and keys, 0xEB5..0xEBB a copy the store takes
//   0xEC0..0xECF  read from the radio with the options; no window edits it
//   0xF00..0xF5F  user (non-standard) CTCSS and DCS tones and their slot-empty bits
namespace ImageMap {

// --- Channel blocks ---------------------------------------------------------------------
// The image is eight 512-byte blocks; the first 252 bytes of a block hold eighteen 14-byte
// record slots. Slots 0..127 are channels 1..128, slots 128 and 129 the VFO records.
inline constexpr int BlockSize = 0x200;
inline constexpr int RecordSize = 14;
inline constexpr int RecordsPerBlock = 18;
inline constexpr int ChannelCount = 128;

// The first byte of record slot `slot` (0-based, counted across the blocks).
constexpr int recordSlot(int slot)
{
    return slot / RecordsPerBlock * BlockSize + slot % RecordsPerBlock * RecordSize;
}
// The record slot (0..129) whose 14 bytes hold `address`, -1 for an address in no slot.
constexpr int recordSlotAt(int address)
{
    const int inBlock = address % BlockSize / RecordSize;
    const int slot = address / BlockSize * RecordsPerBlock + inBlock;
    return address >= 0 && inBlock < RecordsPerBlock && slot < ChannelCount + 2 ? slot : -1;
}
// The first byte of channel 1..128's record.
constexpr int channelRecord(int channel)
{
    return recordSlot(channel - 1);
}

// --- VFO records -------------------------------------------------------------------------
// VFO A and VFO B, in the channel record layout, in the two slots after channel 128.
inline constexpr int VfoCount = 2;
inline constexpr int VfoRecord[VfoCount] = {0xE1C, 0xE2A};
static_assert(VfoRecord[0] == recordSlot(ChannelCount) && VfoRecord[1] == recordSlot(129));

// --- Model ---------------------------------------------------------------------------------
// Kept by the program and its data files only: no clone step moves them.
inline constexpr int ModelByte = 0x3D2; // 0xF0 | model number
inline constexpr BitField BandBit {0x3D6, 0, 0}; // 0 VHF, 1 UHF; the other bits are kept

// --- Option bytes ------------------------------------------------------------------------
inline constexpr ImageRange OptionBlock {0xE90, 0x2C}; // 0xE90..0xEBB
namespace Option {
// The programmable keys P1..P4: a 4-bit function code each.
inline constexpr BitField Key[4] = {{0xE90, 7, 4}, {0xE90, 3, 0}, {0xE94, 7, 4}, {0xE94, 3, 0}};
inline constexpr BitField WorkMode {0xE91, 1, 0}; // a write with no channel clears the byte
// The channels (0-based) the radio shows on VFO A and VFO B in channel mode.
inline constexpr int ShownChannel[VfoCount] = {0xE92, 0xE93};
inline constexpr BitField Squelch[VfoCount] = {{0xE95, 3, 0}, {0xE95, 7, 4}};
inline constexpr int ClearedByStore = 0xE96; // written 0x00 by every store of the options
inline constexpr BitField UserTonesOn {0xE97, 7, 7}; // the non-standard tone function
inline constexpr BitField TimeOutTimer {0xE98, 7, 4};
inline constexpr BitField AutoPowerOff {0xE98, 3, 0};
inline constexpr BitField VoxDelay {0xE99, 7, 4};
inline constexpr BitField VoxGain {0xE99, 3, 0};
inline constexpr BitField PowerOnDisplay {0xE9A, 7, 6}; // 11 Off, 10 message, 01 voltage
inline constexpr BitField Voice {0xE9A, 5, 5};
inline constexpr BitField VoxInhibitOff {0xE9A, 4, 4}; // 0: VOX is inhibited on receive
inline constexpr BitField ScanMode {0xE9A, 3, 3};
inline constexpr BitField PasswordOff {0xE9B, 7, 7}; // 0: the power-on password is asked
inline constexpr BitField ChannelDisplay {0xE9B, 6, 6};
inline constexpr BitField Beep {0xE9B, 1, 1};
inline constexpr BitField BatterySave {0xE9B, 0, 0};
// A store copies 0xE95..0xE9B to 0xEB5..0xEBB.
inline constexpr ImageRange CopiedByStore {0xE95, 7};
inline constexpr int StoreCopy = 0xEB5;
} // namespace Option

inline constexpr ImageRange Message {0xE9D, 5}; // five message character codes
inline constexpr ImageRange Password {0xEA2, 4}; // four digit values

// --- User tones --------------------------------------------------------------------------
inline constexpr ImageRange UserTones {0xF00, 0x60};
inline constexpr int UserCtcssSlots = 0xF00; // slot k: 3 bytes at 0xF00 + 3(k-1)
inline constexpr int UserDcsSlots = 0xF30; // slot k: 2 bytes at 0xF30 + 2(k-1)
// Slot k's empty bit is bit (k-1) % 8 of byte (k-1) / 8 from these: QT slots, then DT slots.
inline constexpr int CtcssEmptyBits = 0xF50;
inline constexpr int DcsEmptyBits = 0xF52;
inline constexpr ImageRange SlotEmptyBits {CtcssEmptyBits, 4};

// --- Read and write ranges ---------------------------------------------------------------
// A read brings back every record slot (channels and VFOs), these option rows and the user
// tones; a write sends the first half of every block up to 0xE3F, the first two option rows
// and the user tones. So 0x0FC..0x0FF of each block and 0xE38..0xE3F are written but not
// read, and 0xEB0..0xECF is read but not written.
inline constexpr int RecordSlotsRead = ChannelCount + VfoCount;
inline constexpr ImageRange OptionRowsRead[] = {{0xE90, 16}, {0xEA0, 16}, {0xEB0, 32}};
inline constexpr ImageRange OptionRowsWritten[] = {{0xE90, 16}, {0xEA0, 16}};
inline constexpr int WrittenHalfBlock = 0x100;
inline constexpr ImageRange LastBlockWritten {0xE00, 0x40};
// The block bytes a write sends, counted as if the halves lay end to end: seven whole halves,
// then the start of the last block.
inline constexpr int BlockBytesWritten
    = LastBlockWritten.address / BlockSize * WrittenHalfBlock + LastBlockWritten.count;
// The image address of the `offset`-th block byte a write sends.
constexpr int writtenBlockByte(int offset)
{
    return offset / WrittenHalfBlock * BlockSize + offset % WrittenHalfBlock;
}

} // namespace ImageMap
