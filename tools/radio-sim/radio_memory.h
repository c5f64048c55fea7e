#pragma once

#include "core/memory_image.h"
#include "core/result.h"

#include <QByteArray>
#include <QString>

// The simulated radio's configuration memory, kept in image layout: radio addresses
// 0xA000..0xAEFF are memory 0x000..0xEFF, and the user tone table at radio 0xB210..0xB26F is
// memory 0xF00..0xF5F. Other radio addresses hold nothing: they read as 0xFF and keep no write.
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

private:
    // The memory address of a radio address, or -1 when there is none.
    static int memoryAddress(int radioAddress);

    MemoryImage m_image = defaultImage();
};
