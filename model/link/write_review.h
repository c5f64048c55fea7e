#pragma once

#include "model/image/image_diff.h"
#include "model/image/memory_image.h"

#include <QString>
#include <optional>

class Workspace;

// What a person is told about a write before and after it: the changes it makes against the
// image last read from the radio, and what the read-back after it found. Both name the
// changed bytes through the image differ and show at most `limit` names.
namespace WriteReview {

constexpr int ScreenfulOfNames = 20;

// The bytes a write of `toWrite` changes in a radio that held `lastRead`: only bytes a read
// brings back and a write sends can be compared.
ImageDiff changes(const MemoryImage &lastRead, const MemoryImage &toWrite);
// The preview paragraph of the write confirmation; it says so when nothing was read yet.
QString preview(const Workspace &workspace, const std::optional<MemoryImage> &lastRead,
    const MemoryImage &toWrite, int limit = ScreenfulOfNames);
// The verify result: clean, or the names of the bytes the radio holds otherwise.
QString verifyReport(
    const Workspace &workspace, const ImageDiff &mismatches, int limit = ScreenfulOfNames);

} // namespace WriteReview
