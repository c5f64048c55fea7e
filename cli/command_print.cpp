/*
 * Turns a data file into a PDF. The opened workspace is handed to a ChannelReport, which either
 * returns the PDF as bytes for standard output or writes it to the named file.
 */
#include "cli/command_print.h"

#include "cli/cli_support.h"
#include "model/texts/outside_text.h"
#include "print/channel_report.h"

#include <QTextStream>

int CommandPrint::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"PDF file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    // The output has no default, so a PDF reaches standard output only when "-o -" asks for it.
    const auto accepts = [&output](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 1 && parsed.isSet(output);
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::Option, accepts});
    if (!opened.workspace)
        return opened.exitCode;
    const ChannelReport report(*opened.workspace);
    const QString target = parser.value(output);
    // The stream needs the finished bytes in memory: a report that fails then sends nothing to
    // standard output.
    if (target == CliSupport::StandardStream) {
        const Result<QByteArray> pdf = report.pdf();
        if (!pdf) {
            err << u"standard output: "_qs << pdf.error() << u'\n';
            return Failed;
        }
        return CliSupport::writeStandardOutput(pdf.value(), out, err) ? Success : Failed;
    }
    // Here the report writes the file itself, and its error is shown with the file name.
    if (const Result<void> written = report.writePdf(target); !written) {
        err << OutsideText::name(target) << u": "_qs << written.error() << u'\n';
        return Failed;
    }
    return Success;
}
