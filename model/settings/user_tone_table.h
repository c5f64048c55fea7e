#pragma once

#include "model/channels/user_tone_slots.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

class MemoryImage;

// The sixteen user CTCSS frequencies and sixteen user DCS codes as the non-standard tone dialog
// shows them, and the function's enable flag.
//
// A CTCSS slot (3 bytes) holds the frequency in tenths of Hz as four BCD digits and a range
// index; a DCS slot (2 bytes) holds the 9-bit code, bit 8 in the first byte. 0xFF in the first
// byte: the slot is empty. The slot-empty bits, which the tone lists test, are written
// alongside. ImageMap says where the slots and bits lie.
namespace UserToneTable {

constexpr int SlotCount = UserToneSlots::SlotCount;
constexpr int CtcssMaxLength = 5;
constexpr int DcsMaxLength = 3;
// The range a user CTCSS frequency is clamped to, in Hz.
constexpr double LowestCtcss = 60.0;
constexpr double HighestCtcss = 260.0;

struct Slots
{
    bool enabled = false;
    std::array<QString, SlotCount> ctcss; // "88.5", empty for an empty slot
    std::array<QString, SlotCount> dcs; // "023", empty for an empty slot

    bool operator==(const Slots &) const = default;
};

Slots read(const MemoryImage &image);
// The flag, every slot and every empty bit. Emptying a CTCSS slot keeps its range index.
void store(MemoryImage &image, const Slots &table);

// A committed CTCSS cell: empty stays empty, a number is clamped to 60.0..260.0 and written
// with one decimal. A text that does not read as a number (a lone point, two points) is
// refused: nothing, and the cell keeps its earlier text.
std::optional<QString> ctcssCell(const QString &text);
// A committed DCS cell: empty stays empty, octal digits are clamped to 0..777 and written
// with three digits; anything else is refused.
std::optional<QString> dcsCell(const QString &text);

// Slots of one grid that hold the same tone, as their committed cells read.
struct SameTone
{
    bool ctcss = true;
    QList<int> slotIndexes; // 0 = slot 1, in slot order
    QString tone; // "88.5", "023"
};
// Every tone held by more than one slot, the CTCSS grid's first; empty slots share nothing.
QList<SameTone> sameTones(const Slots &table);

// The range index the radio keeps beside a CTCSS frequency given in tenths of Hz.
int rangeIndex(int tenths);

} // namespace UserToneTable
