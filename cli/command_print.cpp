#include "cli/command_print.h"

#include "cli/cli_support.h"
#include "core/workspace.h"
#include "print/channel_report.h"

#include <QFileInfo>
#include <QTextStream>

int CommandPrint::run(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"PDF file to write"_qs, u"OUT"_qs);
    const QCommandLineOption lang(u"lang"_qs, u"en or zh"_qs, u"LANG"_qs, u"en"_qs);
    parser.addOptions({output, lang});
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    const QString language = parser.value(lang);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(output)
        || (language != u"en" && language != u"zh"))
        return CliSupport::usageError(synopsis(), err);
    const QString file = parser.positionalArguments().first();
    const auto image = CliSupport::loadImage(file, err);
    if (!image)
        return Failed;
    Workspace workspace;
    workspace.setLanguage(language == u"zh" ? 1 : 0);
    workspace.replaceImage(*image, Workspace::Replacement::Clean);
    workspace.setFileName(QFileInfo(file).absoluteFilePath());
    const Result<void> written = ChannelReport(workspace).writePdf(parser.value(output));
    if (!written) {
        err << parser.value(output) << u": "_qs << written.error() << u'\n';
        return Failed;
    }
    return Success;
}
