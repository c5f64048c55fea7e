/*
 * Writes the contents of a data file in one of two outside formats. Both branches of run build the
 * complete bytes in memory first and then hand them to writeOutput, which alone decides between a
 * file and standard output. The data file itself is only read, and run refuses an output that
 * would replace it.
 */
#include "cli/command_export.h"

#include "cli/cli_support.h"
#include "model/formats/channel_csv.h"
#include "model/formats/file_identity.h"
#include "model/formats/file_replacement.h"
#include "model/formats/radio_text.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QTextStream>

namespace {

// Writes `bytes` to the file `path`, or to standard output for "-". A file goes through a
// temporary file beside it: a failed export leaves an old file as it was.
bool writeOutput(const QString &path, const QByteArray &bytes, QTextStream &out, QTextStream &err)
{
    // Tested first, because "-" stands for the stream here and must not become the name of a file.
    if (path == CliSupport::StandardStream)
        return CliSupport::writeStandardOutput(bytes, out, err);
    if (const Result<void> saved = replaceFile(path, bytes); !saved) {
        err << OutsideText::name(path) << u": "_qs << saved.error() << u'\n';
        return false;
    }
    return true;
}

} // namespace

int CommandExport::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"the file to write"_qs, u"OUT"_qs);
    const QCommandLineOption format(u"format"_qs, u"csv or yaml"_qs, u"FORMAT"_qs, u"csv"_qs);
    const QCommandLineOption withPassword(u"with-password"_qs, u"write the password"_qs);
    parser.addOptions({output, format, withPassword});
    // The password option goes with yaml only. As the format defaults to csv, "export FILE -o OUT
    // --with-password" without --format is a usage error.
    const auto accepts = [&](const QCommandLineParser &parsed) {
        const QString chosen = parsed.value(format);
        return parsed.positionalArguments().size() == 1 && parsed.isSet(output)
            && (chosen == u"csv" || chosen == u"yaml")
            && (chosen == u"yaml" || !parsed.isSet(withPassword));
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::Option, accepts});
    if (!opened.workspace)
        return opened.exitCode;
    const Workspace &workspace = *opened.workspace;
    // Checked before the formats part, so it guards both: replaceFile would put the export in
    // place of the radio data it was made from.
    if (isSameFile(parser.value(output), workspace.state().fileName)) {
        err << workspace.loadText(TextId::CsvWouldReplaceDataFile)
                   .arg(OutsideText::name(parser.value(output)))
            << u'\n';
        return UsageError;
    }
    if (parser.value(format) == u"yaml") {
        const auto text = RadioText::write(workspace, {.withPassword = parser.isSet(withPassword)});
        // A text that cannot be made ends here, before the output is touched.
        if (!text) {
            err << text.error() << u'\n';
            return Failed;
        }
        return writeOutput(parser.value(output), text.value(), out, err) ? Success : Failed;
    }
    int count = 0;
    const QByteArray csv = ChannelCsv::exportChannels(workspace, &count);
    if (!writeOutput(parser.value(output), csv, out, err))
        return Failed;
    // The count goes to the error stream, since with "-o -" standard output carries the list
    // itself and an extra line would end up in the CSV. It is told only after the write succeeded.
    CliSupport::status(err) << workspace.loadText(TextId::CsvExported).arg(count) << u'\n';
    return Success;
}
