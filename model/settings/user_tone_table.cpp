/*
 * Converts user tones between their packed bytes in the image and the texts shown in the table
 * cells. Reading unpacks both grids slot by slot into a plain value; storing packs such a value
 * back and sets the empty bits to match. The packing helpers parse without checking, so a typed
 * text has to pass through ctcssCell() or dcsCell() before it reaches store(). The search for
 * duplicates runs cells through those same two functions, so it compares tones in their committed
 * form.
 */
#include "model/settings/user_tone_table.h"

#include "model/image/memory_image.h"

#include <QRegularExpression>
#include <algorithm>

namespace UserToneTable {
namespace {

using ImageMap::CtcssEmptyBits;
using ImageMap::DcsEmptyBits;

constexpr int MinTenths = int(LowestCtcss * 10);
constexpr int MaxTenths = int(HighestCtcss * 10);
// Upper bounds (exclusive, tenths of Hz) of range indexes 0..8; higher is index 9.
constexpr int RangeBounds[] = {797, 948, 1109, 1318, 1567, 1713, 1862, 2035, 2291};

// Nibbles above 9 are not rejected: 0x88 gives 88, but 0x1A gives 20.
int bcd(quint8 byte)
{
    return byte / 16 * 10 + byte % 16;
}

// Takes 0..99; a larger value would spill out of the two digits.
quint8 toBcd(int twoDigits)
{
    return static_cast<quint8>(twoDigits / 10 * 16 + twoDigits % 10);
}

// One bit per slot, lowest bit first: slot 10 is bit 2 of the byte at base + 1.
void setEmptyBit(MemoryImage &image, int base, int slot, bool empty)
{
    image.setBit(base + slot / 8, slot % 8, empty);
}

QString ctcssText(const MemoryImage &image, int slot)
{
    const int address = ImageMap::UserCtcssSlots + 3 * slot;
    // The marker byte decides emptiness here, not the empty bit.
    if (image.at(address) == 0xFF)
        return {};
    // Bytes 0x08 0x85 give 885 tenths, shown as "88.5".
    const int tenths = 100 * bcd(image.at(address)) + bcd(image.at(address + 1));
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

QString dcsText(const MemoryImage &image, int slot)
{
    const int address = ImageMap::UserDcsSlots + 2 * slot;
    const int high = image.at(address);
    if (high == 0xFF)
        return {};
    const int low = image.at(address + 1);
    // The top octal digit straddles the bytes: bit 8 comes from the first, bits 7 and 6 from the
    // second. 0x01 0xFF gives 4 + 3 = 7, so "777".
    const int c2 = 4 * high + low / 64;
    return QString::number(c2) + QString::number(low / 8 % 8) + QString::number(low % 8);
}

// Tenths of Hz of a committed cell text ("88.5").
int tenthsOf(const QString &cell)
{
    // Relies on exactly one digit after the point: "88.5" gives 880 + 5, while "88.50" would give
    // 880 + 50.
    const qsizetype point = cell.indexOf(u'.');
    return cell.left(point).toInt() * 10 + cell.mid(point + 1).toInt();
}

void storeCtcss(MemoryImage &image, int slot, const QString &cell)
{
    const int address = ImageMap::UserCtcssSlots + 3 * slot;
    setEmptyBit(image, CtcssEmptyBits, slot, cell.isEmpty());
    if (cell.isEmpty()) {
        image.set(address, 0xFF);
        image.set(address + 1, 0xFF);
        return;
    }
    const int tenths = tenthsOf(cell);
    // For "88.5" the slot becomes 0x08 0x85 with range index 1. Committed cells keep the first
    // byte within 0x06..0x26, so it cannot be mistaken for the 0xFF marker.
    image.set(address + 2, static_cast<quint8>(rangeIndex(tenths)));
    image.set(address, toBcd(tenths / 100));
    image.set(address + 1, toBcd(tenths % 100));
}

void storeDcs(MemoryImage &image, int slot, const QString &cell)
{
    const int address = ImageMap::UserDcsSlots + 2 * slot;
    setEmptyBit(image, DcsEmptyBits, slot, cell.isEmpty());
    if (cell.isEmpty()) {
        image.set(address, 0xFF);
        image.set(address + 1, 0xFF);
        return;
    }
    // The text is octal: "023" is 19, stored as 0x00 0x13. Up to "777" the first byte is 0 or 1,
    // never the empty marker.
    const int value = cell.toInt(nullptr, 8);
    image.set(address, static_cast<quint8>(value >> 8));
    image.set(address + 1, static_cast<quint8>(value & 0xFF));
}

} // namespace

Slots read(const MemoryImage &image)
{
    Slots table;
    table.enabled = UserToneSlots::functionEnabled(image);
    for (int slot = 0; slot < SlotCount; ++slot) {
        table.ctcss[slot] = ctcssText(image, slot);
        table.dcs[slot] = dcsText(image, slot);
    }
    return table;
}

void store(MemoryImage &image, const Slots &table)
{
    ImageMap::Option::UserTonesOn.set(image, table.enabled);
    for (int slot = 0; slot < SlotCount; ++slot)
        storeCtcss(image, slot, table.ctcss[slot]);
    for (int slot = 0; slot < SlotCount; ++slot)
        storeDcs(image, slot, table.dcs[slot]);
}

// The number is read exactly from its digits and rounded to tenths, halves up, so that what
// the cell shows is what the slot stores.
std::optional<QString> ctcssCell(const QString &text)
{
    if (text.isEmpty())
        return QString();
    static const QRegularExpression number(u"^([0-9]*)(?:\\.([0-9]*))?$"_qs);
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return std::nullopt;
    // ".5" is accepted and counts as 0.5 before clamping.
    const QString whole = match.captured(1).isEmpty() ? u"0"_qs : match.captured(1);
    // The padding guarantees the two digits read below, even for "88" or "88.".
    const QString fraction = match.captured(2) + u"00"_qs;
    // The cap keeps the multiplication by 10 from overflowing and still lies far above the upper
    // limit.
    qint64 tenths = qMin<qint64>(whole.toLongLong(), 100000) * 10 + fraction.at(0).digitValue();
    // The carry may reach the whole part: "99.96" becomes 999 + 1 tenths, "100.0". Rounding comes
    // before clamping, so the result stays within the limits.
    if (fraction.at(1).digitValue() >= 5)
        ++tenths;
    tenths = qBound(qint64(MinTenths), tenths, qint64(MaxTenths));
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

std::optional<QString> dcsCell(const QString &text)
{
    if (text.isEmpty())
        return QString();
    static const QRegularExpression octal(u"^[0-7]+$"_qs);
    if (!octal.match(text).hasMatch())
        return std::nullopt;
    // Read as decimal on purpose: with digits 0..7 only, decimal order matches octal order, so
    // "1000" is clamped to 777 and "7" becomes "007".
    const qint64 value = qMin<qint64>(text.left(9).toLongLong(), 777);
    return QString::number(value).rightJustified(3, u'0');
}

QList<SameTone> sameTones(const Slots &table)
{
    QList<SameTone> same;
    for (const bool ctcss : {true, false}) {
        const auto &cells = ctcss ? table.ctcss : table.dcs;
        QList<SameTone> grid;
        for (int slot = 0; slot < SlotCount; ++slot) {
            const std::optional<QString> tone
                = ctcss ? ctcssCell(cells[slot]) : dcsCell(cells[slot]);
            if (!tone || tone->isEmpty())
                continue;
            // Groups stand in the order of their first slot, and slots are appended in ascending
            // order.
            const auto found = std::find_if(grid.begin(), grid.end(),
                [&](const SameTone &group) { return group.tone == *tone; });
            if (found != grid.end())
                found->slotIndexes.append(slot);
            else
                grid.append({ctcss, {slot}, *tone});
        }
        for (const SameTone &group : grid) {
            if (group.slotIndexes.size() > 1)
                same.append(group);
        }
    }
    return same;
}

// Bounds are exclusive: 796 gives 0, 797 gives 1, and 2291 or more falls through to 9.
int rangeIndex(int tenths)
{
    int index = 0;
    for (int bound : RangeBounds) {
        if (tenths < bound)
            return index;
        ++index;
    }
    return index;
}

} // namespace UserToneTable
