#include "model/link/image_merge.h"

#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"

#include <array>

namespace ImageMerge {
namespace {

// The bits of one byte that belong to a field.
struct Bits
{
    int address;
    quint8 mask;
};

// A unit of the merge: the bits that are taken from one side together.
using Unit = QList<Bits>;

constexpr quint8 maskOf(const BitField &field)
{
    return static_cast<quint8>(field.maximum() << field.lo);
}

// The units of a record at `start`: what the grid edits together, then each flag.
void addRecordUnits(QList<Unit> &units, int start)
{
    namespace Field = ChannelRecord::Field;
    const auto at = [start](int offset, quint8 mask) {
        return Bits {start + offset, mask};
    };
    const auto field = [&](const BitField &bits) {
        return at(bits.address, maskOf(bits));
    };
    units.append(
        {at(ChannelRecord::RxHigh, 0xFF), at(ChannelRecord::RxLow, 0xFF), field(Field::RxRemainder),
            at(ChannelRecord::OffsetHigh, 0xFF), at(ChannelRecord::OffsetLow, 0xFF),
            at(ChannelRecord::TxFlags, 0xFF), field(Field::StepAndCleared)});
    units.append({at(ChannelRecord::DecodeTone, 0xFF), at(ChannelRecord::EncodeTone, 0xFF),
        field(Field::ToneMode)});
    units.append({at(ChannelRecord::Name, 0xFF), at(ChannelRecord::Name + 1, 0xFF),
        at(ChannelRecord::Name + 2, 0xFF), at(ChannelRecord::Name + 3, 0xFF)});
    for (const BitField &flag : {Field::VoxOff, Field::Wide, Field::Option, Field::BclOff,
             Field::ScanAdd, Field::Power, Field::KeptBit})
        units.append({field(flag)});
}

// The radio-wide fields, each its own unit; `shift` places them in the copy a store keeps.
void addOptionUnits(QList<Unit> &units, int shift)
{
    namespace Option = ImageMap::Option;
    const auto field = [&](const BitField &bits) {
        return Unit {{bits.address + shift, maskOf(bits)}};
    };
    for (const BitField &bits : {Option::Squelch[0], Option::Squelch[1], Option::UserTonesOn,
             Option::TimeOutTimer, Option::AutoPowerOff, Option::VoxDelay, Option::VoxGain,
             Option::PowerOnDisplay, Option::Voice, Option::VoxInhibitOff, Option::ScanMode,
             Option::PasswordOff, Option::ChannelDisplay, Option::Beep, Option::BatterySave})
        units.append(field(bits));
    if (shift != 0)
        return;
    for (const BitField &bits : Option::Key)
        units.append(field(bits));
    units.append(field(Option::WorkMode));
}

Unit wholeRange(const ImageRange &range)
{
    Unit unit;
    for (int address = range.address; address < range.address + range.count; ++address)
        unit.append({address, 0xFF});
    return unit;
}

// Every bit of the image in exactly one unit: the named fields, then each remaining byte's
// other bits as a unit of their own.
QList<Unit> buildUnits()
{
    QList<Unit> units;
    for (int slot = 0; slot < ImageMap::RecordSlotsRead; ++slot)
        addRecordUnits(units, ImageMap::recordSlot(slot));
    addOptionUnits(units, 0);
    addOptionUnits(units, ImageMap::Option::StoreCopy - ImageMap::Option::CopiedByStore.address);
    units.append(wholeRange(ImageMap::Message));
    units.append(wholeRange(ImageMap::Password));
    // The user tone table is stored whole, its empty bits with it.
    units.append(wholeRange(ImageMap::UserTones));
    std::array<quint8, MemoryImage::Size> covered {};
    for (const Unit &unit : units) {
        for (const Bits &bits : unit)
            covered.at(static_cast<std::size_t>(bits.address)) |= bits.mask;
    }
    for (int address = 0; address < MemoryImage::Size; ++address) {
        const auto rest = static_cast<quint8>(~covered.at(static_cast<std::size_t>(address)));
        if (rest)
            units.append({{address, rest}});
    }
    return units;
}

const QList<Unit> &units()
{
    static const QList<Unit> all = buildUnits();
    return all;
}

bool sameBits(const MemoryImage &a, const MemoryImage &b, const Unit &unit)
{
    for (const Bits &bits : unit) {
        if ((a.at(bits.address) ^ b.at(bits.address)) & bits.mask)
            return false;
    }
    return true;
}

void copyBits(MemoryImage &to, const MemoryImage &from, const Unit &unit)
{
    for (const Bits &bits : unit) {
        const auto kept = static_cast<quint8>(to.at(bits.address) & ~bits.mask);
        to.set(bits.address, static_cast<quint8>(kept | (from.at(bits.address) & bits.mask)));
    }
}

bool isEmptyChannel(const MemoryImage &image, int slot)
{
    return image.at(ImageMap::recordSlot(slot) + ChannelRecord::RxHigh) == 0xFF;
}

// A channel one side empties or fills is merged as one unit, its whole record.
bool recordIsOneUnit(
    const MemoryImage &base, const MemoryImage &ours, const MemoryImage &theirs, int slot)
{
    const bool empty = isEmptyChannel(base, slot);
    return slot < ImageMap::ChannelCount
        && (isEmptyChannel(ours, slot) != empty || isEmptyChannel(theirs, slot) != empty);
}

// Takes theirs into `merged` where only they changed the unit; true when both changed it
// differently.
bool mergeUnit(const MemoryImage &base, const MemoryImage &ours, const MemoryImage &theirs,
    const Unit &unit, MemoryImage &merged)
{
    if (sameBits(base, theirs, unit) || sameBits(ours, theirs, unit))
        return false;
    if (sameBits(base, ours, unit)) {
        copyBits(merged, theirs, unit);
        return false;
    }
    return true;
}

} // namespace

Outcome merge(
    const MemoryImage &base, const MemoryImage &ours, const MemoryImage &theirs, int language)
{
    MemoryImage merged = ours;
    MemoryImage theirsAtConflicts = ours;
    QList<bool> wholeRecord(ImageMap::RecordSlotsRead);
    for (int slot = 0; slot < ImageMap::RecordSlotsRead; ++slot) {
        wholeRecord[slot] = recordIsOneUnit(base, ours, theirs, slot);
        if (!wholeRecord[slot])
            continue;
        const Unit record = wholeRange({ImageMap::recordSlot(slot), ImageMap::RecordSize});
        if (mergeUnit(base, ours, theirs, record, merged))
            copyBits(theirsAtConflicts, theirs, record);
    }
    for (const Unit &unit : units()) {
        const int slot = ImageMap::recordSlotAt(unit.first().address);
        if (slot >= 0 && wholeRecord[slot])
            continue;
        if (mergeUnit(base, ours, theirs, unit, merged))
            copyBits(theirsAtConflicts, theirs, unit);
    }
    Outcome outcome {merged, {}};
    if (theirsAtConflicts == ours)
        return outcome;
    // Named as the differ names them: our values before, theirs after.
    Workspace oursShown;
    oursShown.setLanguage(language);
    oursShown.replaceImage(ours, Workspace::Replacement::Clean);
    Workspace theirsShown;
    theirsShown.setLanguage(language);
    theirsShown.replaceImage(theirsAtConflicts, Workspace::Replacement::Clean);
    outcome.conflicts = ImageDiffer::changes(oursShown, theirsShown);
    return outcome;
}

} // namespace ImageMerge
