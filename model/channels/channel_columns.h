#pragma once

#include <QString>
#include <array>

// The thirteen columns of the channel grid. The beat shift and OPTION columns exist, are filled
// and edited like the others, but have no width on screen; beat shift is never stored.
namespace ChannelColumn {

enum : int {
    Number = 0,
    Rx = 1,
    Tx = 2,
    Decode = 3,
    Encode = 4,
    Power = 5,
    Bandwidth = 6,
    ScanAdd = 7,
    BeatShift = 8,
    Bcl = 9,
    Vox = 10,
    Option = 11,
    Name = 12,
};

constexpr int Count = 13;

constexpr bool isHidden(int column)
{
    return column == BeatShift || column == Option;
}

} // namespace ChannelColumn

// The texts of one grid row, indexed by ChannelColumn.
using ChannelRow = std::array<QString, ChannelColumn::Count>;
