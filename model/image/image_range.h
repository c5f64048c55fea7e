#pragma once

// A span of image addresses: `count` bytes from `address`.
struct ImageRange
{
    int address = 0;
    int count = 0;

    constexpr int end() const { return address + count; }
    constexpr int last() const { return end() - 1; }
    constexpr bool contains(int at) const { return at >= address && at < end(); }
    constexpr bool overlaps(const ImageRange &other) const
    {
        return address < other.end() && other.address < end();
    }
};
