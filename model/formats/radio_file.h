#pragma once

#include "model/common/result.h"
#include "model/image/memory_image.h"

#include <QByteArray>
#include <QString>

class Workspace;

// A radio in a file, known by its content: a data file, or a radio text (YAML) read over the
// default image, as a file kept in version control or chosen to compare with may be either.
struct RadioFile
{
    MemoryImage image;
    bool isText = false;
    bool hasPassword = false; // a text that gives the power-on password digits

    // The radio the bytes hold, or why not in the workspace's language.
    static Result<RadioFile> read(const QByteArray &bytes, const Workspace &workspace);
};
