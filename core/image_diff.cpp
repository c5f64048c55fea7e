/*
 * Describes the change between two images as runs of differing bytes, each with its address and
 * its old and new bytes. between() builds the runs in ascending order without overlap, applyTo()
 * writes the new bytes into an image, and inverted() swaps old and new so that applying the result
 * undoes the change.
 */
#include "core/image_diff.h"

#include <algorithm>

ImageDiff ImageDiff::between(const MemoryImage &before, const MemoryImage &after)
{
    ImageDiff diff;
    const auto &a = before.bytes();
    const auto &b = after.bytes();
    int address = 0;
    while (address < MemoryImage::Size) {
        const auto first = std::mismatch(a.begin() + address, a.end(), b.begin() + address);
        if (first.first == a.end())
            break;
        const int start = static_cast<int>(first.first - a.begin());
        int stop = start + 1;
        // Bytes differing at 5, 6 and 9 give the runs 5..6 and 9, since the equal byte at 7 ends
        // the first one.
        while (stop < MemoryImage::Size && a[stop] != b[stop])
            ++stop;
        diff.m_runs.append(
            {start, before.read(start, stop - start), after.read(start, stop - start)});
        address = stop;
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
            // For a run over 10..19 and a range over 15..29, start is 15 and stop is 20, so offset
            // 5 picks the last five bytes.
            if (start >= stop)
                continue;
            const int offset = start - run.address;
            diff.m_runs.append(
                {start, run.before.mid(offset, stop - start), run.after.mid(offset, stop - start)});
        }
    }
    // The ranges can come in any order, so the pieces of one run may be out of address order.
    std::sort(diff.m_runs.begin(), diff.m_runs.end(),
        [](const Run &x, const Run &y) { return x.address < y.address; });
    return diff;
}
