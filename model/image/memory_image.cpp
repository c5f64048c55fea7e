#include "model/image/memory_image.h"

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
    // VFO A and B records, the radio-wide option block and the 16 bytes the option read
    // brings back with it.
    static const Run runs[] = {
        {0xE1C, "\x0F\xA0\xCA"},
        {0xE22, QByteArrayView("\x00\x00\xFE\x6E", 4)},
        {0xE2A, "\x0F\xA0\xCA"},
        {0xE30, QByteArrayView("\x00\x00\xFE\x6E", 4)},
        {0xE90, QByteArrayView("\x52\x00\x00\x47\x14\x55\x05\xCE\x30\x12\xE9", 11)},
        {0xEB0, QByteArrayView("\x20\xAE\xB0\x47\xFF\x02\x02\x4E\x30\x12\x5F", 11)},
        {0xEC0,
            QByteArrayView("\x5C\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16)},
    };
    MemoryImage image;
    for (const Run &run : runs)
        image.write(run.address, run.bytes);
    return image;
}
