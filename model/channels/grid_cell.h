#pragma once

// A cell of the channel grid: row 1..128 (the channel number), column 0..12 (ChannelColumn).
struct GridCell
{
    int row = 1;
    int column = 1;

    bool operator==(const GridCell &) const = default;
};
