/*
 * Takes a command from its raw arguments to a loaded workspace and back to a saved file. openFile
 * drives the first half: it parses the options, settles the language, checks the positional
 * arguments, takes the lock if needed, notes the file's identity and then loads the image. The
 * OpenedFile it returns carries what the matching saveWorkspace needs to notice a change on disk.
 * Verbosity is one process-wide variable that takeVerbosity and parse set, and it decides which
 * stream status and detail hand out, so it must be set before they are called.
 */
#include "cli/cli_support.h"

#include "cli/cli_command.h"
#include "model/formats/data_file.h"
#include "model/image/radio_model.h"
#include "model/preferences/preferences.h"
#include "model/texts/command_line_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

CliSupport::Verbosity g_verbosity = CliSupport::Verbosity::Normal;

// A single stream is shared by all callers. Clearing its string at each call keeps discarded text
// from piling up over a long run.
QTextStream &nowhere()
{
    static QString discarded;
    static QTextStream stream(&discarded);
    discarded.clear();
    return stream;
}

const QCommandLineOption QuietOption({u"q"_qs, u"quiet"_qs}, u"print errors only"_qs);
const QCommandLineOption VerboseOption({u"v"_qs, u"verbose"_qs}, u"print more detail"_qs);
const QCommandLineOption HelpOption({u"h"_qs, u"help"_qs}, u"print this help"_qs);

// The help of one command: its usage line, what it does, and its options as the parser lists
// them.
QString helpText(const QCommandLineParser &parser, const CliCommand &command)
{
    const QString options = parser.helpText();
    // The parser's own help starts with a usage part that would repeat the command's synopsis, so
    // the text is cut at the "Options:" heading. Without that heading no option list is printed.
    const qsizetype listed = options.indexOf(u"Options:"_qs);
    return u"Usage: zr47ctl "_qs + command.synopsis() + u"\n\n"_qs + command.summary() + u"\n\n"_qs
        + (listed < 0 ? QString() : options.mid(listed));
}

} // namespace

void CliSupport::setVerbosity(Verbosity verbosity)
{
    g_verbosity = verbosity;
}

CliSupport::Verbosity CliSupport::verbosity()
{
    return g_verbosity;
}

QTextStream &CliSupport::status(QTextStream &err)
{
    return g_verbosity == Verbosity::Quiet ? nowhere() : err;
}

QTextStream &CliSupport::detail(QTextStream &err)
{
    return g_verbosity == Verbosity::Verbose ? err : nowhere();
}

bool CliSupport::showsProgress()
{
    // Progress goes to standard error, so that is the descriptor tested: redirecting standard
    // output alone does not turn progress off.
    return g_verbosity != Verbosity::Quiet && ::isatty(STDERR_FILENO) == 1;
}

// Stops at the first argument that is not a verbosity option, and the last one taken wins: "-q -v
// export -q" sets Verbose and returns "export -q". The remaining -q is left for parse().
QStringList CliSupport::takeVerbosity(const QStringList &arguments)
{
    qsizetype taken = 0;
    for (const QString &argument : arguments) {
        if (argument == u"-q" || argument == u"--quiet")
            setVerbosity(Verbosity::Quiet);
        else if (argument == u"-v" || argument == u"--verbose")
            setVerbosity(Verbosity::Verbose);
        else
            break;
        ++taken;
    }
    return arguments.mid(taken);
}

// Looks at the raw arguments because the options must be built before the parser can run. "-vh"
// counts, and so does any other single-dash argument with an h in it; the cost of such a false
// alarm is just a longer description.
bool CliSupport::mayAskForHelp(const QStringList &arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
        return argument == u"--help"
            || (argument.startsWith(u'-') && !argument.startsWith(u"--")
                && argument.contains(u'h'));
    });
}

QCommandLineOption CliSupport::languageOption(const QStringList &arguments)
{
    // Naming each language in its own words reads every language's message file, which only
    // the help shows: a command that prints no help names none.
    const QString languages = mayAskForHelp(arguments) ? TextTable().languageList()
                                                       : TextTable().languageCodes().join(u", "_qs);
    return {u"lang"_qs,
        u"The language of the texts: "_qs + languages
            + u"; without it the saved Language setting, else the locale's (LC_ALL, "
              u"LC_MESSAGES, LANG)."_qs,
        u"CODE"_qs};
}

int CliSupport::defaultLanguage()
{
    return Preferences::language(
        QSettings(), Preferences::messagesLocale(QProcessEnvironment::systemEnvironment()));
}

std::optional<int> CliSupport::languageOf(
    const QCommandLineParser &parser, const QCommandLineOption &option, QTextStream &err)
{
    if (!parser.isSet(option))
        return defaultLanguage();
    const TextTable texts;
    const QString code = parser.value(option);
    if (const std::optional<int> language = texts.languageCoded(code))
        return language;
    // The requested language is unknown, so the message itself is given in the default one.
    err << texts.text(TextId::UnknownLanguage, defaultLanguage())
               .arg(OutsideText::field(code), texts.languageList())
        << u'\n';
    return std::nullopt;
}

int CliSupport::usageError(const CliCommand &command, QTextStream &err)
{
    err << u"usage: zr47ctl "_qs << command.synopsis() << u" (zr47ctl "_qs << command.name()
        << u" --help)\n"_qs;
    return CliCommand::UsageError;
}

std::optional<int> CliSupport::parse(QCommandLineParser &parser, const QStringList &arguments,
    const CliCommand &command, QTextStream &out, QTextStream &err)
{
    parser.addOptions({QuietOption, VerboseOption, HelpOption});
    // QCommandLineParser::parse() reports a failure to its caller, whereas process() would print
    // its own message and end the program, bypassing the exit codes used here.
    if (!parser.parse(arguments)) {
        err << OutsideText::name(parser.errorText());
        // A mistyped long option gets the one it most likely meant, from the command's help.
        static const QRegularExpression longOption(QStringLiteral(R"((?<![\w-])--([a-z][\w-]*))"));
        // The candidates are read out of the help text, which lists the options the command added
        // as well as the common ones. The lookbehind keeps a double hyphen inside a word from
        // matching.
        QStringList known;
        for (const QRegularExpressionMatch &match : longOption.globalMatch(parser.helpText()))
            known.append(match.captured(1));
        const QStringList unknown = parser.unknownOptionNames();
        if (const QString meant
            = unknown.isEmpty() ? QString() : nearestName(unknown.first(), known);
            !meant.isEmpty())
            err << u" Did you mean --"_qs << meant << u'?';
        err << u" (usage: zr47ctl "_qs << command.synopsis() << u")\n"_qs;
        return CliCommand::UsageError;
    }
    // Help is answered before the caller checks positional arguments, so it works without a data
    // file.
    if (parser.isSet(HelpOption)) {
        out << helpText(parser, command);
        return CliCommand::Success;
    }
    if (parser.isSet(QuietOption))
        setVerbosity(Verbosity::Quiet);
    // Tested after -q, so -v wins when both are given.
    if (parser.isSet(VerboseOption))
        setVerbosity(Verbosity::Verbose);
    return std::nullopt;
}

QString CliSupport::nearestName(const QString &typed, const QStringList &names)
{
    // Starting one above the limit means that a distance of 3 or more never becomes the nearest.
    // The strict comparison below keeps the earlier name on a tie. Case is ignored, and two
    // swapped letters cost two edits: "lnag" still finds "lang".
    constexpr qsizetype MostEdits = 2;
    QString nearest;
    qsizetype fewest = MostEdits + 1;
    for (const QString &name : names) {
        // The edit distance, one row of the table at a time.
        QList<qsizetype> row(name.size() + 1);
        for (qsizetype j = 0; j <= name.size(); ++j)
            row[j] = j;
        for (qsizetype i = 1; i <= typed.size(); ++i) {
            // With a single row, writing row[j] destroys the previous row's value that the next
            // column needs as its diagonal, so it is carried along here and renewed from `above`
            // at each step.
            qsizetype diagonal = row[0];
            row[0] = i;
            for (qsizetype j = 1; j <= name.size(); ++j) {
                const qsizetype above = row[j];
                const bool same = typed.at(i - 1).toLower() == name.at(j - 1).toLower();
                // The three candidates are dropping a typed letter, adding a letter of the name,
                // and replacing one, which is free when the letters match.
                row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
                diagonal = above;
            }
        }
        // A name no longer than the edits would be "meant" by anything.
        if (row.back() < fewest && name.size() > MostEdits) {
            fewest = row.back();
            nearest = name;
        }
    }
    return nearest;
}

std::optional<QByteArray> CliSupport::readInput(const QString &path, QTextStream &err)
{
    QFile file(path);
    const bool opened = path == StandardStream ? file.open(stdin, QIODevice::ReadOnly)
                                               : file.open(QIODevice::ReadOnly);
    if (!opened) {
        err << OutsideText::name(path) << u": "_qs << file.errorString() << u'\n';
        return std::nullopt;
    }
    return file.readAll();
}

bool CliSupport::writeStandardOutput(const QByteArray &bytes, QTextStream &out, QTextStream &err)
{
    // Text already buffered in `out` must leave first, or the bytes written past the stream would
    // overtake it.
    out.flush();
    // zr47ctl's own standard output says at the program's end why a write failed.
    if (QIODevice *device = out.device())
        return device->write(bytes) == bytes.size();
    // Cleared so that the message below cannot report an error left over from an earlier call.
    errno = 0;
    // fwrite may merely fill the buffer of stdout, so a full disk can show up first in fflush;
    // both have to succeed.
    if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout)
            != static_cast<size_t>(bytes.size())
        || std::fflush(stdout) != 0) {
        err << u"writing standard output failed: "_qs
            << QString::fromLocal8Bit(std::strerror(errno)) << u'\n';
        return false;
    }
    return true;
}

std::optional<MemoryImage> CliSupport::loadImage(const QString &path, QTextStream &err)
{
    QFile input;
    const auto loaded = path == StandardStream && input.open(stdin, QIODevice::ReadOnly)
        ? readDataFile(input)
        : loadDataFile(path);
    if (loaded)
        return loaded.value();
    switch (loaded.error().kind) {
    case DataFileError::Kind::Unreadable:
        err << OutsideText::name(path) << u": "_qs << loaded.error().message << u'\n';
        break;
    // An empty file gets the same message as one of the wrong type.
    case DataFileError::Kind::Empty:
    case DataFileError::Kind::IncorrectType:
        err << OutsideText::name(path) << u": "_qs << TextTable().text(TextId::IncorrectFileType, 0)
            << u'\n';
        break;
    }
    return std::nullopt;
}

bool CliSupport::saveImage(
    const QString &path, const MemoryImage &image, QTextStream &out, QTextStream &err)
{
    if (path == StandardStream) {
        // The image is encoded completely before anything is written, so a failed encoding puts no
        // partial data on standard output.
        const Result<QByteArray> encoded = encodeDataFile(image);
        if (!encoded) {
            err << u"standard output: "_qs << encoded.error() << u'\n';
            return false;
        }
        return writeStandardOutput(encoded.value(), out, err);
    }
    const auto saved = saveDataFile(path, image);
    if (!saved)
        err << OutsideText::name(path) << u": "_qs << saved.error() << u'\n';
    return saved.ok();
}

bool CliSupport::readsStandardInputOnce(const QStringList &paths)
{
    return paths.count(StandardStream) <= 1;
}

void CliSupport::printJson(const QJsonDocument &document, QTextStream &out)
{
    out << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

CliSupport::OpenedFile CliSupport::openFile(QCommandLineParser &parser,
    const QStringList &arguments, const CliCommand &command, QTextStream &out, QTextStream &err,
    const FileOpening &opening)
{
    const QCommandLineOption lang = languageOption(arguments);
    if (opening.language == FileOpening::Language::Option)
        parser.addOption(lang);
    // Help and wrong options end here with the exit code parse() chose, before any file is
    // touched.
    if (const auto ended = parse(parser, arguments, command, out, err))
        return {nullptr, *ended, {}, {}, {}};
    const std::optional<int> language
        = opening.language == FileOpening::Language::Option ? languageOf(parser, lang, err) : 0;
    if (!language)
        return {nullptr, CliCommand::UsageError, {}, {}, {}};
    const bool accepted
        = opening.accepts ? opening.accepts(parser) : parser.positionalArguments().size() == 1;
    // A command's own check may accept an empty list, but first() below needs an element, so
    // emptiness is tested separately.
    if (!accepted || parser.positionalArguments().isEmpty())
        return {nullptr, usageError(command, err), {}, {}, {}};
    const QString path = parser.positionalArguments().first();
    // Another save of the same file waits until this command has saved, or the one that saves
    // last would write back an image without the other's change.
    FileLock lock;
    if (opening.savesBack && path != StandardStream) {
        Result<FileLock> locked = FileLock::acquire(path);
        if (!locked) {
            err << locked.error() << u'\n';
            return {nullptr, CliCommand::Failed, {}, {}, {}};
        }
        lock = std::move(locked).value();
    }
    // Looked at before reading: a change made while it is read counts as a change.
    const std::optional<FileIdentity> file = FileIdentity::of(path);
    const auto image = loadImage(path, err);
    if (!image)
        return {nullptr, opening.loadFailure, {}, {}, {}};
    auto workspace = std::make_unique<Workspace>();
    workspace->setLanguage(*language);
    workspace->replaceImage(*image, Workspace::Replacement::Clean);
    // Without modelOfFile the recorded model is ignored and the workspace keeps the one it started
    // with.
    if (const std::optional<int> model = RadioModel::recordedIn(*image);
        model && opening.modelOfFile)
        workspace->setModel(*model);
    // The path stays empty for standard input, which tells saveWorkspace that there is no input
    // file to compare with.
    if (path == StandardStream)
        return {std::move(workspace), CliCommand::Success, {}, {}, {}};
    const QString absolute = QFileInfo(path).absoluteFilePath();
    workspace->setFileName(absolute);
    return {std::move(workspace), CliCommand::Success, absolute, file, std::move(lock)};
}

bool CliSupport::saveWorkspace(
    const QString &path, Workspace &workspace, QTextStream &out, QTextStream &err)
{
    if (!saveImage(path, workspace.image(), out, err))
        return false;
    // Reached after a successful save alone, so a failed one leaves the workspace's snapshot as it
    // was.
    workspace.takeSnapshot();
    return true;
}

bool CliSupport::saveWorkspace(
    const QString &path, const OpenedFile &opened, QTextStream &out, QTextStream &err)
{
    // Comparing absolute paths catches "a.dat" against "./a.dat" style differences only in part,
    // so isSameFile is asked as well when the texts differ. Saving to another file skips the
    // change check.
    const bool backToInput = !opened.path.isEmpty() && path != StandardStream
        && (QFileInfo(path).absoluteFilePath() == opened.path || isSameFile(path, opened.path));
    if (backToInput && fileChangedSince(opened.path, opened.file)) {
        err << opened.workspace->loadText(TextId::FileChangedMeanwhile).arg(OutsideText::name(path))
            << u'\n';
        return false;
    }
    return saveWorkspace(path, *opened.workspace, out, err);
}

std::optional<int> CliSupport::takeAssignments(const QStringList &assignments,
    const TakeValue &take, const CliCommand &command, QTextStream &err)
{
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(u'=');
        // Covers both a missing "=" (-1) and an empty key (0). The split is at the first "=", so
        // "name=a=b" gives the value "a=b", and "name=" an empty value.
        if (equals <= 0)
            return usageError(command, err);
        // Assignments before the refused one have already gone through `take` and are not undone
        // here, so the caller must not save after an exit code comes back.
        if (const auto refused = take(assignment.left(equals), assignment.mid(equals + 1))) {
            err << *refused << u'\n';
            return CliCommand::UsageError;
        }
    }
    return std::nullopt;
}
