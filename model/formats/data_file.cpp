#include "model/formats/data_file.h"

#include "model/formats/eliminator.h"
#include "model/formats/file_replacement.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView Letters = "SLQFEO";
constexpr qsizetype HeaderSize = DataFileContentSize - MemoryImage::Size;

Failure<DataFileError> incorrectType(const QString &detail)
{
    return Failure {DataFileError {DataFileError::Kind::IncorrectType, detail}};
}

Failure<DataFileError> unreadable(const QString &reason)
{
    return Failure {DataFileError {DataFileError::Kind::Unreadable, reason}};
}

// A folder is unreadable in the system's words; a device, a FIFO or a socket is no data file.
std::optional<Failure<DataFileError>> notRegular(mode_t mode)
{
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return unreadable(qt_error_string(EISDIR));
    return incorrectType(u"not a regular file"_qs);
}

// Opens `path` for reading only if it is a regular file. A FIFO with no writer would block
// the open itself, a device node could block or never end, so the path is looked at first,
// and opened without blocking and without becoming a controlling terminal; the check is made
// again on what was opened, in case the path changed in between.
Result<void, DataFileError> openRegularFile(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return unreadable(qt_error_string(errno));
    if (auto refused = notRegular(status.st_mode))
        return *refused;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(qt_error_string(errno));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return incorrectType(u"not a regular file"_qs);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(file.errorString());
    }
    return {};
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
    if (stored.isEmpty())
        return Failure {DataFileError {DataFileError::Kind::Empty, u"the file is empty"_qs}};
    const Result<QByteArray> content = decompressData(stored, DataFileLongestPass);
    if (!content)
        return incorrectType(content.error());
    const QByteArray &bytes = content.value();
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
            return unreadable(device.errorString());
        if (count == 0)
            break;
        stored.append(chunk, count);
        // No data file is longer, so stop reading instead of filling memory.
        if (stored.size() > DataFileLongestPass + 1)
            return incorrectType(u"too large to be a data file"_qs);
    }
    return decodeDataFile(stored);
}

Result<void> saveDataFile(QSaveFile &file, const MemoryImage &image)
{
    const Result<QByteArray> stored = encodeDataFile(image);
    if (!stored)
        return Failure {stored.error()};
    return commitSaveFile(file, stored.value());
}

Result<void> saveDataFile(const QString &path, const MemoryImage &image, int language)
{
    const Result<QByteArray> stored = encodeDataFile(image);
    if (!stored)
        return Failure {stored.error()};
    return replaceFile(path, stored.value(), language);
}

Result<MemoryImage, DataFileError> loadDataFile(const QString &path)
{
    QFile file;
    if (const Result<void, DataFileError> opened = openRegularFile(file, path); !opened)
        return Failure {opened.error()};
    return readDataFile(file);
}
