#include "cli/command_export.h"

#include "cli/cli_support.h"
#include "model/formats/channel_csv.h"
#include "model/texts/text_ids.h"

#include <QFile>
#include <QTextStream>

int CommandExport::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_qs, u"the CSV file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    const auto accepts = [&output](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 1 && parsed.isSet(output);
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::English, accepts});
    if (!opened.workspace)
        return opened.exitCode;
    const Workspace &workspace = *opened.workspace;
    int count = 0;
    const QByteArray csv = ChannelCsv::exportChannels(workspace.channelTable(), &count);
    if (parser.value(output) == CliSupport::StandardStream) {
        if (!CliSupport::writeStandardOutput(csv, out, err))
            return Failed;
    } else {
        QFile file(parser.value(output));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(csv) != csv.size()) {
            err << file.fileName() << u": "_qs << file.errorString() << u'\n';
            return Failed;
        }
    }
    CliSupport::status(err) << workspace.loadText(TextId::CsvExported).arg(count) << u'\n';
    return Success;
}
