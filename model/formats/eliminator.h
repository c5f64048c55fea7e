#pragma once

#include "model/common/result.h"

#include <QByteArray>
#include <QByteArrayView>

// The byte eliminator, the lossless compression of the data files. A pass removes every
// occurrence of the most frequent byte value and records where they were in a code section;
// passes repeat on their own output while they pay off, and a trailer byte counts them.
// Existing data files are read with it, so the format is kept byte for byte.
//
// A pass stores its lengths and counts as three-byte numbers, so no data either direction
// handles (input, output or any pass in between) may be longer than this.
inline constexpr qsizetype EliminatorMaxSize = 0xFFFFFF;

// The container for `data`: the data after P passes, then P as one byte. Fails when the data
// is too long or would need a 256th pass (P must fit in the trailer byte).
Result<QByteArray> compressData(QByteArrayView data);

// The data a container holds. Every field is checked against the bytes actually there, so a
// damaged or foreign file fails here instead of reading past its end. `longest` bounds the
// data: a container whose data, or whose pass output, would be longer fails before that pass
// is restored, so a small container cannot make the work grow toward the format's limit.
Result<QByteArray> decompressData(QByteArrayView container, qsizetype longest = EliminatorMaxSize);
