#pragma once

#include "core/memory_image.h"

#include <QCommandLineParser>
#include <QString>
#include <optional>

class QTextStream;

// Helpers every command shares: parsing its options with a one-line usage error, and
// loading a data file with the messages the windows show.
namespace CliSupport {

// Writes the command's usage line to `err` and gives the exit code of a usage error.
int usageError(const QString &synopsis, QTextStream &err);
// Parses `arguments`; on a usage error writes one line to `err` and returns false.
bool parse(QCommandLineParser &parser, const QStringList &arguments, const QString &synopsis,
    QTextStream &err);
// The image in a data file, or nothing after writing the reason to `err`.
std::optional<MemoryImage> loadImage(const QString &path, QTextStream &err);
// Writes the image to a data file; false after writing the reason to `err`.
bool saveImage(const QString &path, const MemoryImage &image, QTextStream &err);

} // namespace CliSupport
