#include "cli/command_import.h"

#include "cli/cli_support.h"
#include "model/formats/channel_csv.h"
#include "model/texts/text_ids.h"

#include <QFile>
#include <QTextStream>

int CommandImport::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_qs, u"the data file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    const auto dataFileAndCsv = [](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 2;
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, synopsis(), err, {CliSupport::Language::English, dataFileAndCsv});
    if (!opened.workspace)
        return opened.exitCode;
    const QStringList files = parser.positionalArguments();
    QFile csv(files[1]);
    if (!csv.open(QIODevice::ReadOnly)) {
        err << csv.fileName() << u": "_qs << csv.errorString() << u'\n';
        return Failed;
    }
    Workspace &workspace = *opened.workspace;
    const auto imported = ChannelCsv::importChannels(
        workspace.channelTable(), csv.readAll(), workspace.loadText(TextId::ImportCsvStep));
    if (!imported) {
        err << csv.fileName() << u": "_qs << imported.error() << u'\n';
        return Failed;
    }
    const QString target = parser.isSet(output) ? parser.value(output) : files[0];
    if (!CliSupport::saveImage(target, workspace.image(), err))
        return Failed;
    out << workspace.loadText(TextId::CsvImported).arg(imported.value().channels) << u'\n';
    for (const QString &problem : imported.value().problems)
        err << csv.fileName() << u": "_qs << problem << u'\n';
    return imported.value().problems.isEmpty() ? Success : Incomplete;
}
