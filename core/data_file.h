#pragma once

#include "core/memory_image.h"
#include "core/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;
class QSaveFile;

// A ".dat" data file: the 16-byte header ("SLQFEO" and ten 0xFF) and the 4096 image bytes,
// compressed as a whole by the byte eliminator. Nothing else is stored; the model byte and
// band bit travel inside the image.

inline constexpr qsizetype DataFileContentSize = 16 + MemoryImage::Size;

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
// are not checked.
Result<MemoryImage, DataFileError> decodeDataFile(QByteArrayView stored);

// Write the stored file to an open device; the error is the device's own description.
Result<void> writeDataFile(QIODevice &device, const MemoryImage &image);
// Read a whole stored file from an open device and decode it.
Result<MemoryImage, DataFileError> readDataFile(QIODevice &device);

// Replace the file atomically: on any failure the old file stays exactly as it was. The
// error is the system's description. The QSaveFile overload takes a file not yet opened.
Result<void> saveDataFile(QSaveFile &file, const MemoryImage &image);
Result<void> saveDataFile(const QString &path, const MemoryImage &image);
Result<MemoryImage, DataFileError> loadDataFile(const QString &path);
