#pragma once

// A cell of the channel grid: row 0..128 (0 is the header row), column 0..12.
struct GridCell
{
    int row = 1;
    int column = 1;

    bool operator==(const GridCell &) const = default;
};
