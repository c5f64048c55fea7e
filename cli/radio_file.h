#pragma once

#include "model/image/memory_image.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QTextStream;

// A radio in a file, known by its content: a data file, or a radio text (YAML) read over the
// default image, as a file kept in version control may be either.
struct RadioFile
{
    MemoryImage image;
    bool isText = false;
    bool hasPassword = false; // a text that gives the power-on password digits

    // Nothing after writing why to `err`; "-" reads standard input.
    static std::optional<RadioFile> load(const QString &path, QTextStream &err);
};
