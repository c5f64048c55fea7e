#pragma once

#include "model/edits/workspace.h"
#include "model/image/memory_image.h"

// Images for tests, fuzz seeds and benchmarks, and the short ways tests change a workspace's
// image (through its door, as the windows do).

// Every byte `value`.
inline MemoryImage filled(quint8 value)
{
    MemoryImage image;
    image.fill(value);
    return image;
}

// Every byte tells its address apart from its neighbours.
inline MemoryImage patternImage(int seed = 0)
{
    MemoryImage image;
    for (int a = 0; a < MemoryImage::Size; ++a)
        image.set(a, static_cast<quint8>(a * 7 + a / 256 + seed));
    return image;
}

inline void setByte(Workspace &workspace, int address, quint8 value)
{
    workspace.edit({}, [=](MemoryImage &image) { image.set(address, value); });
}

// An image as a dealer would program it, for tests, fuzz seeds and benchmarks: all 128
// channels on a 12.5 kHz raster from 136 MHz, TX equal to RX, CTCSS tones, options varied
// from channel to channel, and the names "CH001" to "CH128". The bytes are written straight
// in the channel record layout so that nothing here depends on the channel codec.
inline MemoryImage programmedImage()
{
    MemoryImage image = defaultImage();
    for (int n = 1; n <= 128; ++n) {
        const int base = ((n - 1) / 18) * 0x200 + ((n - 1) % 18) * 14;
        const int f10 = 13600000 + (n - 1) * 1250;
        const int whole = f10 / 10000;
        image.set(base + 0, quint8(whole >> 8));
        image.set(base + 1, quint8(whole & 0xFF));
        image.set(base + 2, quint8(0xC0 | (f10 % 10000) / 250)); // VOX off, wide, 2.5 kHz units
        image.set(base + 3, 0x00); // TX offset 0x000A with "TX equals RX"
        image.set(base + 4, 0x0A);
        image.set(base + 5, 0xC0);
        image.set(base + 6, quint8(n % 50)); // CTCSS decode and encode tones
        image.set(base + 7, quint8((n * 7) % 50));
        image.set(base + 8, quint8(0xC0 | 0x10 | (n % 2) << 3 | n % 3)); // scan add, power vary
        image.set(base + 9, 0x61); // step code 3 (2.5 kHz unit), tone mode 1
        const unsigned codes[5]
            = {12, 17, unsigned(n / 100), unsigned(n / 10 % 10), unsigned(n % 10)};
        unsigned packed = 0;
        for (unsigned code : codes)
            packed = packed << 6 | code;
        packed <<= 2;
        for (int k = 0; k < 4; ++k)
            image.set(base + 10 + k, quint8(packed >> (24 - 8 * k)));
    }
    return image;
}
