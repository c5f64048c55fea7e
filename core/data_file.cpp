/*
 * Turns a memory image into a compressed file and back, adding a fixed header on the way out and
 * checking it on the way in. Saving runs through saveDataFile, writeDataFile, encodeDataFile and
 * dataFileContent; loading runs through loadDataFile, readDataFile and decodeDataFile. Errors
 * travel back in the Result values, and loading sorts them by kind so that a caller can tell a
 * wrong file from an unreadable one.
 */
#include "core/data_file.h"

#include "core/eliminator.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr QByteArrayView Letters = "SLQFEO";
// 4112 - 4096 = 16 bytes, of which the letters take 6, so dataFileContent() fills 10 with 0xFF.
constexpr qsizetype HeaderSize = DataFileContentSize - MemoryImage::Size;

Failure<DataFileError> incorrectType(const QString &detail)
{
    return Failure {DataFileError {DataFileError::Kind::IncorrectType, detail}};
}

} // namespace

QByteArray dataFileContent(const MemoryImage &image)
{
    QByteArray content;
    content.reserve(DataFileContentSize);
    content.append(Letters);
    content.append(HeaderSize - Letters.size(), '\xFF');
    content.append(image.toByteArray());
    return content;
}

Result<QByteArray> encodeDataFile(const MemoryImage &image)
{
    return compressData(dataFileContent(image));
}

Result<MemoryImage, DataFileError> decodeDataFile(QByteArrayView stored)
{
    // Checked before decompression, so that an empty file is reported as Empty rather than
    // IncorrectType.
    if (stored.isEmpty())
        return Failure {DataFileError {DataFileError::Kind::Empty, u"the file is empty"_qs}};
    const Result<QByteArray> content = decompressData(stored);
    if (!content)
        return incorrectType(content.error());
    const QByteArray &bytes = content.value();
    // The exact length is settled before sliced() below, which needs at least HeaderSize bytes and
    // then leaves exactly the 4096 bytes of the image.
    if (bytes.size() != DataFileContentSize)
        return incorrectType(
            u"content is %1 bytes, not %2"_qs.arg(bytes.size()).arg(DataFileContentSize));
    if (!bytes.startsWith(Letters))
        return incorrectType(u"header does not begin with SLQFEO"_qs);
    MemoryImage image;
    image.assign(QByteArrayView(bytes).sliced(HeaderSize));
    return image;
}

Result<void> writeDataFile(QIODevice &device, const MemoryImage &image)
{
    const Result<QByteArray> stored = encodeDataFile(image);
    if (!stored)
        return Failure {stored.error()};
    // A short write counts as a failure too, not only the -1 of a device error.
    if (device.write(stored.value()) != stored.value().size())
        return Failure {device.errorString()};
    return {};
}

Result<MemoryImage, DataFileError> readDataFile(QIODevice &device)
{
    QByteArray stored;
    char chunk[4096];
    for (;;) {
        const qint64 count = device.read(chunk, sizeof chunk);
        if (count < 0)
            return Failure {DataFileError {DataFileError::Kind::Unreadable, device.errorString()}};
        // Zero ends the loop; what was gathered is then decoded, even when it is nothing.
        if (count == 0)
            break;
        stored.append(chunk, count);
        // Nothing longer can be decompressed, so stop reading instead of filling memory.
        if (stored.size() > EliminatorMaxSize + 1)
            return incorrectType(u"too large to be a data file"_qs);
    }
    return decodeDataFile(stored);
}

Result<void> saveDataFile(QSaveFile &file, const MemoryImage &image)
{
    if (!file.open(QIODevice::WriteOnly))
        return Failure {file.errorString()};
    if (Result<void> written = writeDataFile(file, image); !written) {
        // The new content goes nowhere; the old file is never touched.
        file.cancelWriting();
        return written;
    }
    // QSaveFile collects the content in a temporary file, and only commit() puts it in place of
    // the old one.
    if (!file.commit())
        return Failure {file.errorString()};
    return {};
}

Result<void> saveDataFile(const QString &path, const MemoryImage &image)
{
    QSaveFile file(path);
    return saveDataFile(file, image);
}

Result<MemoryImage, DataFileError> loadDataFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure {DataFileError {DataFileError::Kind::Unreadable, file.errorString()}};
    return readDataFile(file);
}
