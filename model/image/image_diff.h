#pragma once

#include "model/image/image_range.h"
#include "model/image/memory_image.h"

#include <QByteArray>
#include <QList>

// The bytes one change of the image changed, as runs of consecutive addresses with the bytes
// before and after. It is what the workspace announces after every change, what an undo step
// keeps (a few bytes, not a copy of the image), and what a view asks to learn whether a change
// concerns it.
class ImageDiff
{
public:
    struct Run
    {
        int address;
        QByteArray before;
        QByteArray after;

        ImageRange range() const { return {address, static_cast<int>(after.size())}; }
        bool operator==(const Run &) const = default;
    };

    ImageDiff() = default;
    // Every byte that differs between two images, in address order.
    static ImageDiff between(const MemoryImage &before, const MemoryImage &after);

    bool isEmpty() const { return m_runs.isEmpty(); }
    const QList<Run> &runs() const { return m_runs; }
    int byteCount() const;
    // True when a changed byte lies in `range`.
    bool touches(const ImageRange &range) const;

    // Writes the after bytes into `image`.
    void applyTo(MemoryImage &image) const;
    // The change that undoes this one: before and after swapped.
    ImageDiff inverted() const;
    // Only the changed bytes that lie inside the ranges.
    ImageDiff restrictedTo(const QList<ImageRange> &ranges) const;

    // The runs in a few bytes (address, length, before, after per run), as the undo history
    // keeps them, and back.
    QByteArray packed() const;
    static ImageDiff unpacked(const QByteArray &packed);

    bool operator==(const ImageDiff &) const = default;

private:
    QList<Run> m_runs;
};
