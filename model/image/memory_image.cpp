/*
 * Copies blocks of bytes in and out of the image and builds the image a new program state can
 * start from. Block writes, assign() and defaultImage() all go through write(), which stores byte
 * by byte with set().
 */
#include "model/image/memory_image.h"

#include "model/image/image_map.h"

#include <QtGlobal>

QByteArray MemoryImage::read(int address, int count) const
{
    Q_ASSERT(count >= 0 && address + count <= Size);
    checked(address);
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()) + address, count);
}

void MemoryImage::write(int address, QByteArrayView bytes)
{
    Q_ASSERT(address + bytes.size() <= Size);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        set(address + static_cast<int>(i), static_cast<quint8>(bytes[i]));
}

QByteArray MemoryImage::toByteArray() const
{
    return read(0, Size);
}

bool MemoryImage::assign(QByteArrayView bytes)
{
    // A wrong size is refused before anything is written, so the image keeps its bytes.
    if (bytes.size() != Size)
        return false;
    write(0, bytes);
    return true;
}

MemoryImage defaultImage()
{
    struct Run
    {
        int address;
        QByteArrayView bytes;
    };
    // VFO A and B records (bytes 3..5 stay 0xFF), the radio-wide option block and the 16
    // bytes the option read brings back with it.
    const QByteArrayView vfo("\x0F\xA0\xCA\xFF\xFF\xFF\x00\x00\xFE\x6E", 10);
    // The reference to an array of exactly three stops the build if the number of option rows
    // changes.
    const ImageRange(&rowsRead)[3] = ImageMap::OptionRowsRead;
    // Lengths are given explicitly because the bytes contain zeros; taken as a C string, the VFO
    // record would end after 6 of its 10 bytes.
    const Run runs[] = {
        {ImageMap::VfoRecord[0], vfo},
        {ImageMap::VfoRecord[1], vfo},
        {rowsRead[0].address, QByteArrayView("\x52\x00\x00\x47\x14\x55\x05\xCE\x30\x12\xE9", 11)},
        {rowsRead[2].address,
            QByteArrayView("\x20\xAE\xB0\x47\xFF\x02\x02\x4E\x30\x12\x5F\xFF\xFF\xFF\xFF"
                           "\xFF\x5C\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                32)},
    };
    MemoryImage image;
    for (const Run &run : runs)
        image.write(run.address, run.bytes);
    return image;
}
