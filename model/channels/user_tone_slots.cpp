/*
 * Maps tone table indexes to user slot numbers and reads a slot's empty bit from the memory image.
 */
#include "model/channels/user_tone_slots.h"

#include "model/channels/tone_table.h"
#include "model/image/memory_image.h"

namespace UserToneSlots {
namespace {

int firstIndexOfGroup(int index)
{
    for (int first : {ToneTable::FirstUserCtcss, ToneTable::FirstUserDcsNormal,
             ToneTable::FirstUserDcsInverted}) {
        if (index >= first && index < first + SlotCount)
            return first;
    }
    // 0 can mean "no group" because the groups start at 51, 174 and 297; index 299 gives 297 and
    // so slot 3.
    return 0;
}

} // namespace

bool functionEnabled(const MemoryImage &image)
{
    return ImageMap::Option::UserTonesOn.isSet(image);
}

int slotOf(int toneIndex)
{
    const int first = firstIndexOfGroup(toneIndex);
    return first ? toneIndex - first + 1 : 0;
}

bool slotEmpty(const MemoryImage &image, int toneIndex)
{
    const int slot = slotOf(toneIndex);
    if (slot == 0)
        return false;
    // Both polarities of a DCS slot share one bit, so 174 and 297 read the same one. Slot 10 lies
    // in the second byte, bit 1.
    const int base
        = toneIndex < ToneTable::FirstDcs ? ImageMap::CtcssEmptyBits : ImageMap::DcsEmptyBits;
    return image.bit(base + (slot - 1) / 8, (slot - 1) % 8);
}

} // namespace UserToneSlots
