/*
 * Merges three versions of a radio's data, each given as a data file or a radio text. All three
 * are read into images before anything is written, the images are merged, the result is written in
 * the format of the second input, and the conflicts are listed last. Conflicts do not prevent the
 * output: it is written either way, and the exit code tells the cases apart.
 */
#include "cli/command_merge.h"

#include "cli/cli_support.h"
#include "model/formats/file_replacement.h"
#include "model/formats/radio_file.h"
#include "model/formats/radio_text.h"
#include "model/link/image_merge.h"
#include "model/texts/link_text_ids.h"

#include <QTextStream>

namespace {

// OUT in the format of OURS: a radio text stays a text, with the password if ours gave it.
bool writeMerged(const QString &path, const RadioFile &ours, const MemoryImage &merged,
    int language, QTextStream &out, QTextStream &err)
{
    if (!ours.isText)
        return CliSupport::saveImage(path, merged, out, err);
    // RadioText writes from a workspace, so the merged image is put into a temporary one. Its
    // language is the one chosen for the command.
    Workspace workspace;
    workspace.setLanguage(language);
    workspace.replaceImage(merged, Workspace::Replacement::Clean);
    const auto text = RadioText::write(workspace, {.withPassword = ours.hasPassword});
    // The text is complete before the target is opened or replaced, so a failure here leaves an
    // old file alone.
    if (!text) {
        err << text.error() << u'\n';
        return false;
    }
    if (path == CliSupport::StandardStream)
        return CliSupport::writeStandardOutput(text.value(), out, err);
    if (const Result<void> saved = replaceFile(path, text.value()); !saved) {
        err << path << u": "_qs << saved.error() << u'\n';
        return false;
    }
    return true;
}

} // namespace

int CommandMerge::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"the merged file"_qs, u"OUT"_qs);
    const QCommandLineOption lang = CliSupport::languageOption(arguments);
    parser.addOptions({output, lang});
    if (const auto ended = CliSupport::parse(parser, arguments, *this, out, err))
        return *ended;
    const std::optional<int> language = CliSupport::languageOf(parser, lang, err);
    if (!language)
        return UsageError;
    const QStringList paths = parser.positionalArguments();
    // Exactly three inputs, in the order base, ours, theirs, and an output, which has no default
    // here.
    if (paths.size() != 3 || !parser.isSet(output) || !CliSupport::readsStandardInputOnce(paths))
        return CliSupport::usageError(*this, err);
    Workspace named; // names the problems of a file in the language asked for
    named.setLanguage(*language);
    // Filled one by one; every failure in the loop returns, so after it all three hold a value and
    // are dereferenced without a check. Index 0 is the base, 1 ours, 2 theirs.
    std::optional<RadioFile> files[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<QByteArray> bytes = CliSupport::readInput(paths.at(i), err);
        // Trouble ends with UsageError throughout this command, not Failed, because Failed is the
        // answer for conflicts and a calling script must be able to tell the two apart.
        if (!bytes)
            return UsageError;
        Result<RadioFile> read = RadioFile::read(*bytes, named);
        if (!read) {
            err << paths.at(i) << u": "_qs << read.error() << u'\n';
            return UsageError;
        }
        files[i] = read.value();
    }
    const ImageMerge::Outcome outcome
        = ImageMerge::merge(files[0]->image, files[1]->image, files[2]->image, *language);
    // Our side, files[1], decides the format and whether the password is written.
    if (!writeMerged(parser.value(output), *files[1], outcome.merged, *language, out, err))
        return UsageError;
    // The merged file may be standard output; the conflicts then go with the errors.
    QTextStream &list = parser.value(output) == CliSupport::StandardStream ? err : out;
    // The arg call with three strings fills all places in one pass, so a "%2" inside a channel
    // name or value is not mistaken for a place marker.
    for (const ImageDiffer::Change &change : outcome.conflicts)
        list << named.loadText(TextId::MergeConflictLine)
                    .arg(ImageDiffer::changeName(change), change.before, change.after)
             << u'\n';
    out.flush();
    return outcome.conflicts.isEmpty() ? Success : Failed;
}
