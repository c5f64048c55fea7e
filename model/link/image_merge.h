#pragma once

#include "model/image/memory_image.h"
#include "model/link/image_differ.h"

#include <QList>

// A three-way merge of two radios changed from a common one, field by field: a channel's
// field or a radio setting changed on one side is taken from that side, the same change on
// both sides once, and different changes of one field are a conflict that keeps ours. The
// fields that depend on each other are merged together: a channel's RX, TX and step (the step
// code fixes the unit of both remainders), its tones with the tone mode, its name, and the
// whole record of a channel one side empties or fills, so that a channel moved or deleted on
// one side and edited on the other is a conflict and never a record of mixed halves.
namespace ImageMerge {

struct Outcome
{
    MemoryImage merged; // ours where the sides conflict
    // The conflicted fields from ours to theirs, named in the language asked for.
    QList<ImageDiffer::Change> conflicts;
};

Outcome merge(
    const MemoryImage &base, const MemoryImage &ours, const MemoryImage &theirs, int language);

} // namespace ImageMerge
