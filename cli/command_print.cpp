#include "cli/command_print.h"

#include "cli/cli_support.h"
#include "print/channel_report.h"

#include <QTextStream>

int CommandPrint::run(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"PDF file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    const auto accepts = [&output](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 1 && parsed.isSet(output);
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, synopsis(), err, {CliSupport::Language::Option, accepts});
    if (!opened.workspace)
        return opened.exitCode;
    const Result<void> written = ChannelReport(*opened.workspace).writePdf(parser.value(output));
    if (!written) {
        err << parser.value(output) << u": "_qs << written.error() << u'\n';
        return Failed;
    }
    return Success;
}
