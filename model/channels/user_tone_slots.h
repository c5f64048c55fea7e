#pragma once

#include "model/image/image_map.h"

class MemoryImage;

// The sixteen user CTCSS slots ("QT001".."QT016") and sixteen user DCS slots ("DT001N".."DT016N",
// the same slots inverted as "DT001I".."DT016I") hold a tone only while their slot-empty bit is
// clear, and the radio uses them only while the non-standard tone function is on.
namespace UserToneSlots {

inline constexpr int SlotCount = 16;

// The non-standard tone function is on.
bool functionEnabled(const MemoryImage &image);

// The slot number (1..16) of a tone table index, or 0 when the index is not a user slot.
int slotOf(int toneIndex);

// True for a user-slot index whose slot-empty bit is set; false for every other index.
bool slotEmpty(const MemoryImage &image, int toneIndex);

// The four bytes of slot-empty bits, which every tone cell of the channel grid reads.
constexpr ImageRange emptyBits()
{
    return ImageMap::SlotEmptyBits;
}

} // namespace UserToneSlots
