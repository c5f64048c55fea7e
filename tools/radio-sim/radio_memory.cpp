/*
 * Loads and saves the memory in one of two formats, chosen by the file name alone, and serves
 * reads and writes by radio address. Each byte's address is mapped on its own, so a block may run
 * across mapped and unmapped addresses.
 */
#include "radio_memory.h"

#include "model/formats/data_file.h"
#include "model/formats/file_replacement.h"
#include "model/link/clone_protocol.h"

#include <QFile>

namespace {

bool isDataFile(const QString &path)
{
    return path.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
}

} // namespace

Result<RadioMemory> RadioMemory::load(const QString &path)
{
    if (isDataFile(path)) {
        Result<MemoryImage, DataFileError> image = loadDataFile(path);
        if (!image)
            return Failure {QStringLiteral("%1: %2").arg(path, image.error().message)};
        return RadioMemory(image.value());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure {QStringLiteral("%1: %2").arg(path, file.errorString())};
    MemoryImage image;
    // The image takes the whole file or the load fails; a file of the wrong size is not padded or
    // cut.
    if (!image.assign(file.readAll()))
        return Failure {QStringLiteral("%1: not a 4096-byte image").arg(path)};
    return RadioMemory(image);
}

Result<void> RadioMemory::save(const QString &path) const
{
    if (isDataFile(path)) {
        if (const Result<void> saved = saveDataFile(path, m_image); !saved)
            return Failure {QStringLiteral("%1: %2").arg(path, saved.error())};
        return {};
    }
    if (const Result<void> saved = replaceFile(path, m_image.toByteArray()); !saved)
        return Failure {QStringLiteral("%1: %2").arg(path, saved.error())};
    return {};
}

// The result has `count` bytes even where addresses are unmapped, so a reply keeps the length that
// was asked for.
QByteArray RadioMemory::read(int radioAddress, int count) const
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const std::optional<int> address = imageAddressOf(radioAddress + i);
        bytes.append(static_cast<char>(address ? m_image.at(*address) : 0xFF));
    }
    return bytes;
}

void RadioMemory::write(int radioAddress, QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const std::optional<int> address = imageAddressOf(radioAddress + static_cast<int>(i));
        if (!address)
            continue;
        const auto value = static_cast<quint8>(bytes[i]);
        // The faulty cell is compared after mapping, so it is an image address, not a radio
        // address. There 0x80 is stored as 0x81, and the writer learns of it only by reading back.
        m_image.set(*address, *address == m_corruptAddress ? value ^ 0x01 : value);
    }
}
