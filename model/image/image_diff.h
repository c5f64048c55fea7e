#pragma once

#include "model/image/image_range.h"
#include "model/image/memory_image.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The bytes one change of the image changed, as runs of consecutive addresses with the bytes
// before and after. It is what the workspace announces after every change, what an undo step
// keeps (a few bytes, not a copy of the image), and what a view asks to learn whether a change
// concerns it. The bytes of all runs lie in two shared buffers, so a diff of 128 changed
// records costs a handful of allocations and a copy costs none.
class ImageDiff
{
public:
    // One run, viewing the diff's buffers: valid while the diff it came from lives.
    struct Run
    {
        int address;
        QByteArrayView before;
        QByteArrayView after;

        ImageRange range() const { return {address, static_cast<int>(after.size())}; }
    };

    // The runs in address order, for range-for and indexing.
    class Runs
    {
    public:
        class Iterator
        {
        public:
            Iterator(const ImageDiff *diff, qsizetype index)
                : m_diff(diff)
                , m_index(index)
            {
            }
            Run operator*() const { return m_diff->run(m_index); }
            Iterator &operator++()
            {
                ++m_index;
                return *this;
            }
            bool operator==(const Iterator &) const = default;

        private:
            const ImageDiff *m_diff;
            qsizetype m_index;
        };

        explicit Runs(const ImageDiff *diff)
            : m_diff(diff)
        {
        }
        Iterator begin() const { return {m_diff, 0}; }
        Iterator end() const { return {m_diff, size()}; }
        qsizetype size() const { return m_diff->m_spans.size(); }
        Run operator[](qsizetype index) const { return m_diff->run(index); }

    private:
        const ImageDiff *m_diff;
    };

    ImageDiff() = default;
    // Every byte that differs between two images, in address order.
    static ImageDiff between(const MemoryImage &before, const MemoryImage &after);

    bool isEmpty() const { return m_spans.isEmpty(); }
    Runs runs() const { return Runs(this); }
    int byteCount() const { return static_cast<int>(m_after.size()); }
    // The memory the diff's buffers and run list hold, in bytes.
    qsizetype heldBytes() const
    {
        return m_before.capacity() + m_after.capacity()
            + m_spans.capacity() * qsizetype(sizeof(Span));
    }
    // True when a changed byte lies in `range`.
    bool touches(const ImageRange &range) const;

    // Writes the after bytes into `image`.
    void applyTo(MemoryImage &image) const;
    // The change that undoes this one: before and after swapped.
    ImageDiff inverted() const;
    // Only the changed bytes that lie inside the ranges.
    ImageDiff restrictedTo(const QList<ImageRange> &ranges) const;

    bool operator==(const ImageDiff &) const = default;

private:
    // Where a run's bytes lie: `offset` into both buffers, `length` bytes.
    struct Span
    {
        int address;
        int offset;
        int length;
        bool operator==(const Span &) const = default;
    };

    Run run(qsizetype index) const;
    void append(int address, QByteArrayView before, QByteArrayView after);

    QList<Span> m_spans;
    QByteArray m_before;
    QByteArray m_after;
};
