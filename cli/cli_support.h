#pragma once

#include "cli/cli_command.h"
#include "model/edits/workspace.h"
#include "model/image/memory_image.h"

#include <QCommandLineParser>
#include <QString>
#include <functional>
#include <memory>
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

// How a command that works on a data file takes its arguments: whether it takes --lang en|zh
// for the texts it prints, its own check of its options and positional arguments (the data
// file first; without one it takes the data file alone), and its exit code when the data file
// cannot be loaded.
struct FileOpening
{
    enum class Language { English, Option };
    using Accepts = std::function<bool(const QCommandLineParser &)>;

    FileOpening(Language language = Language::English, Accepts accepts = {},
        int loadFailure = CliCommand::Failed)
        : language(language)
        , accepts(std::move(accepts))
        , loadFailure(loadFailure)
    {
    }

    Language language;
    Accepts accepts;
    int loadFailure;
};
using Language = FileOpening::Language;

// The data file open in a fresh workspace, or no workspace and the exit code the command
// ends with.
struct OpenedFile
{
    std::unique_ptr<Workspace> workspace;
    int exitCode = CliCommand::Success;
};

// The opening of a command on a data file: parses `arguments` with the command's options in
// `parser` (and --lang when it takes it), checks them, and opens the data file named by the
// first positional argument as the window's Open does: a fresh workspace in the chosen
// language, the image clean, the file name set. A usage error or a file that cannot be loaded
// writes one line to `err` and gives no workspace.
OpenedFile openFile(QCommandLineParser &parser, const QStringList &arguments,
    const QString &synopsis, QTextStream &err, const FileOpening &opening = {});

} // namespace CliSupport
