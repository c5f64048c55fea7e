/*
 * Translates between a channel's stored tone mode and codes and the indexes of the tone table. The
 * same code stands for different tones in each kind, so toneIndex() needs the kind that
 * decodeKind() or encodeKind() reads from the mode, and toneCode() is complete only together with
 * the mode from choose().
 */
#include "model/channels/tone_mode.h"

#include "model/channels/tone_table.h"

namespace ToneMode {
namespace {

constexpr int CtcssCodes = ToneTable::FirstDcs - ToneTable::FirstCtcss; // 66
constexpr int DcsCodes = ToneTable::Count - ToneTable::FirstDcs; // 246

struct Pair
{
    Kind decode;
    Kind encode;
};

// The mode is the row number, so the row order is part of the stored format.
constexpr Pair pairs[8] = {
    {Kind::None, Kind::Ctcss},
    {Kind::Ctcss, Kind::Ctcss},
    {Kind::None, Kind::Dcs},
    {Kind::Dcs, Kind::Dcs},
    {Kind::Dcs, Kind::Ctcss},
    {Kind::Ctcss, Kind::Dcs},
    {Kind::None, Kind::None},
    {Kind::None, Kind::None},
};

} // namespace

Kind decodeKind(int mode)
{
    // The mask drops bit 3 and above, which keeps the lookup within the eight rows.
    return pairs[mode & 7].decode;
}

Kind encodeKind(int mode)
{
    return pairs[mode & 7].encode;
}

int toneIndex(Kind kind, int code)
{
    switch (kind) {
    case Kind::Ctcss:
        return code < CtcssCodes ? code + ToneTable::FirstCtcss : 0;
    case Kind::Dcs:
        return code < DcsCodes ? code + ToneTable::FirstDcs : 0;
    case Kind::None:
        break;
    }
    return 0;
}

int toneCode(int index)
{
    if (index <= 0)
        return 0;
    return ToneTable::isCtcss(index) ? index - ToneTable::FirstCtcss : index - ToneTable::FirstDcs;
}

Choice choose(int d, int e)
{
    const bool dcsDecode = ToneTable::isDcs(d);
    const bool dcsEncode = ToneTable::isDcs(e);
    if (d == 0 && e == 0)
        return {6, false, 0};
    if (d == 0)
        return {dcsEncode ? 2 : 0, false, e};
    // No row of pairs has a decode tone without an encode tone, so a CTCSS encode fills in: mode 4
    // for a DCS decode, 1 for a CTCSS decode.
    if (e == 0)
        return {dcsDecode ? 4 : 1, false, ToneTable::FirstCtcss};
    if (!dcsDecode && !dcsEncode)
        return {1, true, e};
    if (dcsDecode && !dcsEncode)
        return {4, false, e};
    if (!dcsDecode)
        return {5, false, e};
    return {3, false, e};
}

} // namespace ToneMode
