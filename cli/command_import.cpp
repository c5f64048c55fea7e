/*
 * Brings a CSV channel list into a data file. The data file is opened first, because the list is
 * read against its workspace; then the options settle where the rows go, the rows are applied in
 * memory, and the workspace is saved. Counts and problem lines follow only after a successful
 * save. They go to the error stream, as the data file may be written to standard output.
 */
#include "cli/command_import.h"

#include "cli/cli_support.h"
#include "model/formats/channel_import.h"
#include "model/texts/command_line_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QFile>
#include <QTextStream>

namespace {

// The problem lines shown without --verbose, so that the summary fits a terminal.
constexpr int ScreenfulOfProblems = 20;

// The list in a file, or in standard input for "-", bounded in size before it is read.
std::optional<ChannelImport> openList(Workspace &workspace, const QString &name, QTextStream &err)
{
    // Local to this function and closed on return, so the ChannelImport handed back must have
    // taken what it needs from the file while opening.
    QFile file;
    // The comma sets the name first and yields the result of open, so both branches give one bool.
    // A file opened from stdin has no name of its own, which is why the messages use the argument.
    const bool opened = name == CliSupport::StandardStream
        ? file.open(stdin, QIODevice::ReadOnly)
        : (file.setFileName(name), file.open(QIODevice::ReadOnly));
    if (!opened) {
        err << OutsideText::name(name) << u": "_qs << file.errorString() << u'\n';
        return std::nullopt;
    }
    auto import = ChannelImport::open(workspace, file);
    if (!import) {
        err << OutsideText::name(name) << u": "_qs << import.error() << u'\n';
        return std::nullopt;
    }
    return std::move(import).value();
}

} // namespace

int CommandImport::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output(
        {u"o"_qs, u"output"_qs}, u"the data file to write"_qs, u"OUT"_qs);
    const QCommandLineOption byLocation(u"by-location"_qs, u"rows go to their Location"_qs);
    const QCommandLineOption from(u"from"_qs, u"rows go in file order from channel N"_qs, u"N"_qs);
    const QCommandLineOption names(u"names"_qs,
        u"names longer than five characters: shorten (keep them distinct) or cut"_qs,
        u"shorten|cut"_qs, u"shorten"_qs);
    parser.addOptions({output, byLocation, from, names});
    const auto accepts = [&](const QCommandLineParser &parsed) {
        bool ok = parsed.value(names) == u"shorten" || parsed.value(names) == u"cut";
        const int first = parsed.isSet(from) ? parsed.value(from).toInt(&ok) : 1;
        // Channel numbers start at 1 and end at ChannelCount. Without --from, first is 1 and
        // passes the range test. --from and --by-location contradict each other and are refused
        // together.
        return parsed.positionalArguments().size() == 2
            && CliSupport::readsStandardInputOnce(parsed.positionalArguments()) && ok && first >= 1
            && first <= ChannelCount && !(parsed.isSet(from) && parsed.isSet(byLocation));
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, CliSupport::FileOpening::savingBack(accepts, true));
    if (!opened.workspace)
        return opened.exitCode;
    Workspace &workspace = *opened.workspace;
    const QStringList files = parser.positionalArguments();
    const QString &csvName = files[1];
    // The list is opened before anything is changed or saved: if it cannot be read, the data file
    // stays as it was.
    auto opening = openList(workspace, csvName, err);
    if (!opening)
        return Failed;
    ChannelImport import = std::move(*opening);
    ChannelImport::Placement placement;
    // This assigns the whole placement, so it must come before the names mode is set; in the other
    // order "--from 10 --names cut" would lose the cut.
    if (parser.isSet(from))
        placement = {ChannelImport::Placement::Kind::FileOrder, parser.value(from).toInt()};
    if (parser.value(names) == u"cut")
        placement.names = NameShortening::Mode::Cut;
    // With neither option given, the placement the import was opened with stays in force.
    if (parser.isSet(from) || parser.isSet(names))
        import.place(placement);
    // These hints concern only rows placed by Location; with --from the Location column does not
    // decide the channel. The missing column is tested first, as numbering from 0 matters only
    // where there are locations.
    if (import.placement().kind == ChannelImport::Placement::Kind::ByLocation) {
        if (!import.hasLocations())
            CliSupport::status(err) << workspace.loadText(TextId::ImportNoLocation) << u'\n';
        else if (import.zeroBased())
            CliSupport::status(err) << workspace.loadText(TextId::ImportZeroBased) << u'\n';
    }
    // Changes the workspace in memory only; the file is written by the save below, and a failed
    // save returns without reporting an import.
    const int written = import.applyAll(InterfaceText(TextId::ImportCsvStep));
    const QString target = parser.isSet(output) ? parser.value(output) : files[0];
    if (!CliSupport::saveWorkspace(target, opened, out, err))
        return Failed;
    const ChannelImport::Counts counts = import.counts();
    CliSupport::status(err) << workspace.loadText(TextId::CsvImported).arg(written) << u' '
                            << workspace.loadText(TextId::ImportCounts)
                                   .arg(counts.taken)
                                   .arg(counts.changed)
                                   .arg(counts.refused)
                            << u'\n';
    // With -v the summary gets 0 as its limit in place of 20 problem lines.
    const bool all = CliSupport::verbosity() == CliSupport::Verbosity::Verbose;
    for (const QString &line :
        ImportNotes::summary(workspace, import.notes(), all ? 0 : ScreenfulOfProblems))
        err << OutsideText::name(csvName) << u": "_qs << line << u'\n';
    // Refused rows do not stop the save: the other rows are already written by now, and the exit
    // code tells that the list was not taken completely.
    return counts.refused == 0 ? Success : Incomplete;
}
