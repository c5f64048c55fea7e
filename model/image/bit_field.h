#pragma once

#include "model/image/memory_image.h"

// A packed field of the image: bits hi..lo of the byte at `address`. Layouts are written as
// tables of named fields; a store changes only the field's own bits. A field inside a record
// is declared with the offset in the record as its address and placed with at(record).
struct BitField
{
    int address;
    int hi;
    int lo;

    constexpr BitField at(int record) const { return {record + address, hi, lo}; }
    constexpr unsigned maximum() const { return (1U << (hi - lo + 1)) - 1U; }

    unsigned read(const MemoryImage &image) const { return image.bits(address, hi, lo); }
    void write(MemoryImage &image, unsigned value) const { image.setBits(address, hi, lo, value); }
    bool isSet(const MemoryImage &image) const { return read(image) != 0; }
    void set(MemoryImage &image, bool on) const { write(image, on ? 1U : 0U); }
};

// A field that stores the position of an entry in a list of `count` entries. A stored value
// without an entry loads as `fallback`, silently.
struct ListField
{
    BitField field;
    int count;
    int fallback = 0;

    constexpr ListField at(int record) const { return {field.at(record), count, fallback}; }

    int read(const MemoryImage &image) const
    {
        const int value = static_cast<int>(field.read(image));
        return value < count ? value : fallback;
    }
    void write(MemoryImage &image, int position) const
    {
        field.write(image, static_cast<unsigned>(position));
    }
};
