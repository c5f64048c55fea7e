#pragma once

#include "model/image/image_diff.h"
#include "model/image/memory_image.h"
#include "model/link/band_limits.h"

#include <QString>
#include <QStringList>
#include <optional>

class Workspace;

// What a person is told about a write before and after it: the changes it makes against what
// the radio holds, and what the read-back after it found. Both speak through the image differ.
namespace WriteReview {

// A sentence and the lines it introduces, every one of them: the window lists them in a list
// that scrolls, however many there are.
struct Review
{
    QString heading;
    QStringList lines;
};

// What the radio's bytes in a preview are: the read of the radio on the cable just before the
// write, or the last read or verified write of this run.
enum class Against { JustRead, LastRead };

// The bytes a write of `toWrite` changes in a radio that holds `radioHolds`: only bytes a read
// brings back and a write sends can be compared.
ImageDiff changes(const MemoryImage &radioHolds, const MemoryImage &toWrite);
// The preview of the write confirmation: what writing the workspace's image changes in a
// radio that holds `radioHolds` (as just read, or its last read or verified write: the heading
// says which), each value as old -> new ("Channel 5 Rx Freq: 145.50000 -> 146.52000"). It says
// so when that is not known. The new values are those the write sends: its write buffer with the
// option bytes it repairs and, when the radio's `bands` are known, the channels it sends empty or
// transmitting on RX.
Review preview(const Workspace &workspace, const std::optional<MemoryImage> &radioHolds,
    const std::optional<BandLimits> &bands = std::nullopt, Against against = Against::LastRead);
// The verify result: clean, or the names of the bytes the radio holds otherwise.
Review verifyReport(const Workspace &workspace, const ImageDiff &mismatches);

} // namespace WriteReview
