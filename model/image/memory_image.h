#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// The radio's 4096-byte configuration memory as the application keeps it: 256 rows of 16
// bytes, addressed linearly (row * 16 + column). 0xFF is the value of an unprogrammed byte.
// Layouts read and write their fields through the bit helpers so that a store changes only
// its own bits.
class MemoryImage
{
public:
    static constexpr int Size = 4096;
    static constexpr int Rows = 256;
    static constexpr int Columns = 16;

    MemoryImage() { m_bytes.fill(0xFF); }

    quint8 at(int address) const { return m_bytes.at(checked(address)); }
    quint8 at(int row, int column) const { return at(row * Columns + column); }
    void set(int address, quint8 value) { m_bytes.at(checked(address)) = value; }

    // Bits hi..lo of a byte, shifted down to bit 0.
    quint8 bits(int address, int hi, int lo) const
    {
        const unsigned mask = (1U << (hi - lo + 1)) - 1U;
        return static_cast<quint8>((at(address) >> lo) & mask);
    }
    // Store value into bits hi..lo of a byte, keeping the others.
    void setBits(int address, int hi, int lo, unsigned value)
    {
        const unsigned mask = ((1U << (hi - lo + 1)) - 1U) << lo;
        const unsigned kept = at(address) & ~mask;
        set(address, static_cast<quint8>(kept | ((value << lo) & mask)));
    }
    bool bit(int address, int bit) const { return bits(address, bit, bit) != 0; }
    void setBit(int address, int bit, bool on) { setBits(address, bit, bit, on ? 1U : 0U); }

    void fill(quint8 value) { m_bytes.fill(value); }
    // Copy `count` bytes starting at `address` from or into a buffer.
    QByteArray read(int address, int count) const;
    void write(int address, QByteArrayView bytes);

    QByteArray toByteArray() const;
    // Replaces the whole image; `bytes` must hold exactly Size bytes.
    bool assign(QByteArrayView bytes);

    const std::array<quint8, Size> &bytes() const { return m_bytes; }
    bool operator==(const MemoryImage &other) const = default;

private:
    static std::size_t checked(int address)
    {
        Q_ASSERT_X(address >= 0 && address < Size, "MemoryImage", "address outside 0x000..0xFFF");
        return static_cast<std::size_t>(address);
    }

    std::array<quint8, Size> m_bytes;
};

// The image that start-up and the New command build: all 0xFF apart from the two VFO records
// and the default option block.
MemoryImage defaultImage();
