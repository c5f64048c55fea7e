#include "model/image/image_diff.h"

#include <algorithm>
#include <cstring>

namespace {

// The first address at or after `address` where the images differ, or MemoryImage::Size. Whole
// blocks are compared with memcmp first: a commit compares the whole image after every
// command, and most of it is the same.
int firstDifference(const quint8 *a, const quint8 *b, int address)
{
    constexpr int Block = 64;
    while (
        address + Block <= MemoryImage::Size && std::memcmp(a + address, b + address, Block) == 0)
        address += Block;
    while (address < MemoryImage::Size && a[address] == b[address])
        ++address;
    return address;
}

} // namespace

ImageDiff ImageDiff::between(const MemoryImage &before, const MemoryImage &after)
{
    ImageDiff diff;
    const quint8 *a = before.bytes().data();
    const quint8 *b = after.bytes().data();
    int address = firstDifference(a, b, 0);
    while (address < MemoryImage::Size) {
        int stop = address + 1;
        while (stop < MemoryImage::Size && a[stop] != b[stop])
            ++stop;
        diff.m_runs.append(
            {address, before.read(address, stop - address), after.read(address, stop - address)});
        address = firstDifference(a, b, stop);
    }
    return diff;
}

int ImageDiff::byteCount() const
{
    int count = 0;
    for (const Run &run : m_runs)
        count += static_cast<int>(run.after.size());
    return count;
}

bool ImageDiff::touches(const ImageRange &range) const
{
    return std::any_of(m_runs.cbegin(), m_runs.cend(),
        [&range](const Run &run) { return run.range().overlaps(range); });
}

void ImageDiff::applyTo(MemoryImage &image) const
{
    for (const Run &run : m_runs)
        image.write(run.address, run.after);
}

ImageDiff ImageDiff::inverted() const
{
    ImageDiff diff;
    for (const Run &run : m_runs)
        diff.m_runs.append({run.address, run.after, run.before});
    return diff;
}

ImageDiff ImageDiff::restrictedTo(const QList<ImageRange> &ranges) const
{
    ImageDiff diff;
    for (const Run &run : m_runs) {
        for (const ImageRange &range : ranges) {
            const int start = std::max(run.address, range.address);
            const int stop = std::min(run.range().end(), range.end());
            if (start >= stop)
                continue;
            const int offset = start - run.address;
            diff.m_runs.append(
                {start, run.before.mid(offset, stop - start), run.after.mid(offset, stop - start)});
        }
    }
    std::sort(diff.m_runs.begin(), diff.m_runs.end(),
        [](const Run &x, const Run &y) { return x.address < y.address; });
    return diff;
}

// Each run: address and length as two big-endian 16-bit numbers, then the bytes before, then
// the bytes after.
QByteArray ImageDiff::packed() const
{
    QByteArray bytes;
    bytes.reserve(4 * m_runs.size() + 2 * byteCount());
    for (const Run &run : m_runs) {
        const int length = static_cast<int>(run.after.size());
        for (const int number : {run.address, length}) {
            bytes.append(static_cast<char>(number >> 8));
            bytes.append(static_cast<char>(number & 0xFF));
        }
        bytes.append(run.before);
        bytes.append(run.after);
    }
    return bytes;
}

ImageDiff ImageDiff::unpacked(const QByteArray &packed)
{
    ImageDiff diff;
    const auto number = [&packed](qsizetype at) {
        return static_cast<quint8>(packed.at(at)) << 8 | static_cast<quint8>(packed.at(at + 1));
    };
    qsizetype at = 0;
    while (at + 4 <= packed.size()) {
        const int address = number(at);
        const int length = number(at + 2);
        diff.m_runs.append(
            {address, packed.mid(at + 4, length), packed.mid(at + 4 + length, length)});
        at += 4 + 2 * length;
    }
    return diff;
}
