#pragma once

#include "model/common/result.h"
#include "model/image/memory_image.h"

#include <QByteArray>
#include <QString>

// The simulated radio's configuration memory, kept in image layout and reached through the
// clone protocol's address map (imageAddressOf). Radio addresses outside the map hold nothing:
// they read as 0xFF and keep no write.
class RadioMemory
{
public:
    RadioMemory() = default;
    explicit RadioMemory(const MemoryImage &image)
        : m_image(image)
    {
    }

    // A raw 4096-byte image, or a data file when the name ends in ".dat".
    static Result<RadioMemory> load(const QString &path);
    Result<void> save(const QString &path) const;

    QByteArray read(int radioAddress, int count) const;
    void write(int radioAddress, QByteArrayView bytes);
    const MemoryImage &image() const { return m_image; }
    // A faulty cell: every write that reaches this memory address stores its value with the
    // lowest bit flipped (-1: none).
    void setCorruptAddress(int memoryAddress) { m_corruptAddress = memoryAddress; }

private:
    MemoryImage m_image = defaultImage();
    int m_corruptAddress = -1;
};
