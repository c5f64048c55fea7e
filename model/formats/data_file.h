#pragma once

#include "model/common/result.h"
#include "model/image/memory_image.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;
class QSaveFile;

// A ".dat" data file: the 16-byte header ("SLQFEO" and ten 0xFF) and the 4096 image bytes,
// compressed as a whole by the byte eliminator. Nothing else is stored; the model byte and
// band bit travel inside the image.

inline constexpr qsizetype DataFileContentSize = 16 + MemoryImage::Size;

// The longest data any compression pass of a data file can produce, and so the longest data
// the loader ever restores: 4112 + 255 = 4367 bytes.
//
// A pass over N bytes that removes the K bytes of one value writes 7 + C - K bytes more than
// it reads, C being its code bytes. It is kept only when that is at most 1, or when K >= 1100.
// Every code covers at least 7 positions of the input (the last one at least 1) and places at
// least one removed byte, except the 0xFF run, which covers 134 and places none. With R such
// runs, growing by 2 or more takes C >= K - 5, so at least K - 5 - R placing codes and an input
// of N >= 7 (K - 6 - R) + 1 + 134 R >= 7 K - 41 bytes: 7659 or more when K >= 1100. Starting
// from the 4112-byte content, each of the at most 255 passes (the count is one byte) thus adds
// at most one byte, and no pass input comes near 7659.
//
// Every file that follows the format stays within this; the loader refuses a container that
// would restore more before doing the work.
inline constexpr qsizetype DataFileLongestPass = DataFileContentSize + 255;

// Why a data file could not be opened. Unreadable carries the system's description, the
// other kinds a short technical detail; the window shows its own text for IncorrectType.
struct DataFileError
{
    enum class Kind {
        Unreadable, // the file or device could not be read
        Empty, // there was nothing to open
        IncorrectType, // not a data file: no valid container, wrong length or header
    };
    Kind kind;
    QString message;
};

// The 4112 bytes the file holds before compression.
QByteArray dataFileContent(const MemoryImage &image);

// The stored file of an image. Fails only if compression does (a 256th pass).
Result<QByteArray> encodeDataFile(const MemoryImage &image);
// The image in a stored file. The header's letters must match exactly; its ten 0xFF bytes
// are not checked. A container longer than DataFileLongestPass + 1 bytes, or with a pass
// that would restore more than DataFileLongestPass bytes, is refused at once.
Result<MemoryImage, DataFileError> decodeDataFile(QByteArrayView stored);

// Write the stored file to an open device; the error is the device's own description.
Result<void> writeDataFile(QIODevice &device, const MemoryImage &image);
// Read a whole stored file from an open device and decode it. Reading stops as soon as the
// device holds more than a data file can.
Result<MemoryImage, DataFileError> readDataFile(QIODevice &device);

// Replace the file atomically: on any failure (a full disk included) the old file stays
// exactly as it was. The error is the system's description; a path that is not a regular file
// is refused with a sentence in `language` (see replaceFile). The QSaveFile overload takes a
// file not yet opened.
Result<void> saveDataFile(QSaveFile &file, const MemoryImage &image);
Result<void> saveDataFile(const QString &path, const MemoryImage &image, int language = 0);
// A path that is not a regular file is refused without reading from it, so a FIFO or a device
// can never block the caller: a folder as Unreadable with the system's words, anything else
// (a device, a FIFO, a socket) as IncorrectType.
Result<MemoryImage, DataFileError> loadDataFile(const QString &path);
