#include "model/image/image_diff.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The first address at or after `address` where the images differ, or MemoryImage::Size. Whole
// blocks are compared with memcmp first: a commit compares the whole image after every
// command, and most of it is the same.
int firstDifference(const quint8 *a, const quint8 *b, int address)
{
    constexpr int Block = 64;
    // Equal blocks are skipped while a whole block still fits in the image. With a first
    // difference at 130, the blocks at 0 and 64 are skipped and the byte loop walks from 128 to
    // 130; it also covers a tail shorter than a block.
    while (
        address + Block <= MemoryImage::Size && std::memcmp(a + address, b + address, Block) == 0)
        address += Block;
    while (address < MemoryImage::Size && a[address] == b[address])
        ++address;
    return address;
}

} // namespace

// The runs are found first, on the stack, and then stored with their bytes, so that the run
// list and each buffer are allocated once, at their size.
ImageDiff ImageDiff::between(const MemoryImage &before, const MemoryImage &after)
{
    const quint8 *a = before.bytes().data();
    const quint8 *b = after.bytes().data();
    QVarLengthArray<Span, 256> spans;
    int length = 0;
    int address = firstDifference(a, b, 0);
    while (address < MemoryImage::Size) {
        int stop = address + 1;
        while (stop < MemoryImage::Size && a[stop] != b[stop])
            ++stop;
        spans.append({address, length, stop - address});
        length += stop - address;
        address = firstDifference(a, b, stop);
    }
    ImageDiff diff;
    diff.m_spans = QList<Span>(spans.cbegin(), spans.cend());
    // Reserved first: a resize alone allocates room to grow, up to twice the bytes, which an
    // undo step would hold for as long as it lives.
    diff.m_before.reserve(length);
    diff.m_after.reserve(length);
    diff.m_before.resize(length);
    diff.m_after.resize(length);
    for (const Span &span : spans) {
        std::memcpy(diff.m_before.data() + span.offset, a + span.address, span.length);
        std::memcpy(diff.m_after.data() + span.offset, b + span.address, span.length);
    }
    return diff;
}

void ImageDiff::append(int address, QByteArrayView before, QByteArrayView after)
{
    // The span must be added first: its offset is the buffer size before the new bytes go in.
    m_spans.append({address, static_cast<int>(m_after.size()), static_cast<int>(after.size())});
    m_before.append(before);
    m_after.append(after);
}

ImageDiff::Run ImageDiff::run(qsizetype index) const
{
    const Span &span = m_spans.at(index);
    return {span.address, QByteArrayView(m_before).sliced(span.offset, span.length),
        QByteArrayView(m_after).sliced(span.offset, span.length)};
}

bool ImageDiff::touches(const ImageRange &range) const
{
    return std::any_of(m_spans.cbegin(), m_spans.cend(), [&range](const Span &span) {
        return ImageRange {span.address, span.length}.overlaps(range);
    });
}

void ImageDiff::applyTo(MemoryImage &image) const
{
    // Only the after bytes are used; the image is not compared with the before bytes.
    for (const Run run : runs())
        image.write(run.address, run.after);
}

ImageDiff ImageDiff::inverted() const
{
    ImageDiff diff = *this;
    // The spans stay as they are, since addresses, offsets and lengths are the same in both
    // directions.
    std::swap(diff.m_before, diff.m_after);
    return diff;
}

ImageDiff ImageDiff::restrictedTo(const QList<ImageRange> &ranges) const
{
    struct Piece
    {
        int start;
        int stop;
        Run run;
    };
    QList<Piece> pieces;
    for (const Run run : runs()) {
        for (const ImageRange &range : ranges) {
            const int start = std::max(run.address, range.address);
            const int stop = std::min(run.range().end(), range.end());
            // A run at 10 with 10 bytes and a range at 15 with 10 bytes give the piece 15 to 20,
            // stop excluded. Ranges should not overlap each other, or a shared byte would appear
            // in two pieces.
            if (start < stop)
                pieces.append({start, stop, run});
        }
    }
    // The ranges come in the caller's order, so the pieces are sorted to keep the runs in address
    // order.
    std::sort(pieces.begin(), pieces.end(),
        [](const Piece &x, const Piece &y) { return x.start < y.start; });
    ImageDiff diff;
    for (const Piece &piece : pieces) {
        const int offset = piece.start - piece.run.address;
        const int length = piece.stop - piece.start;
        diff.append(piece.start, piece.run.before.sliced(offset, length),
            piece.run.after.sliced(offset, length));
    }
    return diff;
}
