#pragma once

#include "cli/cli_command.h"
#include "model/edits/workspace.h"
#include "model/formats/file_identity.h"
#include "model/formats/file_lock.h"
#include "model/image/memory_image.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QTextStream;

// Helpers every command shares: parsing its options (with -q, -v and --help) and a one-line
// usage error, how much it says on standard error, "-" for standard input and output, loading
// a data file with the messages the windows show, and printing JSON.
namespace CliSupport {

// The file name that stands for standard input where a file is read and for standard output
// where one is written.
inline const QString StandardStream = QStringLiteral("-");

// How much goes to standard error besides errors: -q leaves only errors, -v adds details.
enum class Verbosity { Quiet, Normal, Verbose };
void setVerbosity(Verbosity verbosity);
Verbosity verbosity();
// Where a status line ("13 channels exported.") goes: `err`, or nowhere with -q.
QTextStream &status(QTextStream &err);
// Where a detail goes: `err` with -v, else nowhere.
QTextStream &detail(QTextStream &err);
// Whether progress is drawn: only on a terminal, and not with -q.
bool showsProgress();
// Takes -q/--quiet and -v/--verbose at the front of `arguments` (before the command's name)
// off and sets the verbosity from them.
QStringList takeVerbosity(const QStringList &arguments);

// Writes the command's usage line to `err` and gives the exit code of a usage error.
// Whether `arguments` may hold -h or --help (alone or among short options run together): the
// help is then built in full, a few false alarms aside.
bool mayAskForHelp(const QStringList &arguments);
// The --lang option of the commands that take one: any language present, by its locale name
// (en, zh ...). Its description names each language in its own words only when `arguments`
// may ask for the help that shows it.
QCommandLineOption languageOption(const QStringList &arguments);
// The language without --lang: the saved Language setting the application keeps, else the
// language of the locale a C program takes its messages from, else English.
int defaultLanguage();
// The language the option names, or defaultLanguage() when it is not given; nothing after a
// line to `err` naming the languages present when no such language is.
std::optional<int> languageOf(
    const QCommandLineParser &parser, const QCommandLineOption &option, QTextStream &err);

int usageError(const CliCommand &command, QTextStream &err);
// Parses `arguments` with the command's options and the common -q, -v and -h/--help. Nothing
// when the command goes on; else the exit code it ends with: 0 after writing the command's
// help to `out`, 2 after writing a one-line usage error to `err`.
std::optional<int> parse(QCommandLineParser &parser, const QStringList &arguments,
    const CliCommand &command, QTextStream &out, QTextStream &err);

// The bytes of a file, or of standard input for "-"; nothing after writing the reason to
// `err`.
std::optional<QByteArray> readInput(const QString &path, QTextStream &err);
// Writes `bytes` to standard output after what `out` holds; false when that failed (the reason
// goes to `err`, or at the program's end when `out` is zr47ctl's own standard output).
// The name among `names` that `typed` was most likely meant to be: at most two letters left
// out, added or changed (the fewest wins); empty when none is that close.
QString nearestName(const QString &typed, const QStringList &names);
bool writeStandardOutput(const QByteArray &bytes, QTextStream &out, QTextStream &err);
// The image in a data file (standard input for "-"), or nothing after writing the reason to
// `err`.
std::optional<MemoryImage> loadImage(const QString &path, QTextStream &err);
// Writes the image to a data file, replacing it atomically (standard output for "-"); false
// after writing the reason to `err`.
bool saveImage(const QString &path, const MemoryImage &image, QTextStream &out, QTextStream &err);
// Writes the workspace's image as saveImage does; after it is saved, the image counts as saved.
bool saveWorkspace(const QString &path, Workspace &workspace, QTextStream &out, QTextStream &err);
// A usage error when more than one of `paths` is "-": standard input can be read only once.
bool readsStandardInputOnce(const QStringList &paths);

// Prints a JSON document, indented, to `out`. The shapes are listed in the README.
void printJson(const QJsonDocument &document, QTextStream &out);

// How a command that works on a data file takes its arguments: whether it takes --lang CODE
// for the texts it prints, its own check of its options and positional arguments (the data
// file first; without one it takes the data file alone), and its exit code when the data file
// cannot be loaded; and whether it may save the data file back, so that the file is locked
// from its reading to its saving.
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

    // A command that saves what it read back into the data file; with `modelOfFile`, one
    // that checks channels against the band of the file's model.
    static FileOpening savingBack(Accepts accepts, bool modelOfFile = false)
    {
        FileOpening opening(Language::English, std::move(accepts));
        opening.savesBack = true;
        opening.modelOfFile = modelOfFile;
        return opening;
    }

    Language language;
    Accepts accepts;
    int loadFailure;
    bool savesBack = false;
    // The workspace takes the model the image records (when it records one), so that a
    // command checking channels against the radio's band checks the file's band.
    bool modelOfFile = false;
};
using Language = FileOpening::Language;

// The data file open in a fresh workspace, or no workspace and the exit code the command
// ends with.
struct OpenedFile
{
    std::unique_ptr<Workspace> workspace;
    int exitCode = CliCommand::Success;
    QString path; // absolute; empty for standard input
    std::optional<FileIdentity> file; // the data file as it was before it was read
    FileLock lock; // held from the reading to the end of the command when it saves back
};

// The opening of a command on a data file: parses `arguments` with the command's options in
// `parser` (and --lang when it takes it), checks them, and opens the data file named by the
// first positional argument ("-": standard input) as the window's Open does: a fresh workspace
// in the chosen language, the image clean, the file name set. After --help, a usage error or
// a file that cannot be loaded (or locked, for a command that saves back) there is no
// workspace; the help went to `out`, the error line to `err`.
OpenedFile openFile(QCommandLineParser &parser, const QStringList &arguments,
    const CliCommand &command, QTextStream &out, QTextStream &err, const FileOpening &opening = {});
// Writes the image of the opened workspace to `path` as saveWorkspace does. When `path` is the
// data file the command opened, only while that file is as it was read: one that another
// program changed or replaced meanwhile is left as it is, after one line to `err`.
bool saveWorkspace(
    const QString &path, const OpenedFile &opened, QTextStream &out, QTextStream &err);

// Takes the KEY=VALUE arguments of set and batch in order, each through `take`, which gives the
// one-line reason ("key: why") when it refuses a value. Nothing when all were taken; else the
// exit code of a usage error, after the usage line (an argument without a key and "=") or the
// reason to `err`.
using TakeValue = std::function<std::optional<QString>(const QString &key, const QString &value)>;
std::optional<int> takeAssignments(const QStringList &assignments, const TakeValue &take,
    const CliCommand &command, QTextStream &err);

} // namespace CliSupport
