#include "cli/command_import.h"

#include "cli/cli_support.h"
#include "model/formats/channel_csv.h"
#include "model/texts/text_ids.h"

#include <QTextStream>

int CommandImport::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_qs, u"the data file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    const auto dataFileAndCsv = [](const QCommandLineParser &parsed) {
        return parsed.positionalArguments().size() == 2
            && CliSupport::readsStandardInputOnce(parsed.positionalArguments());
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::English, dataFileAndCsv});
    if (!opened.workspace)
        return opened.exitCode;
    const QStringList files = parser.positionalArguments();
    const QString csvName = files[1];
    const std::optional<QByteArray> csv = CliSupport::readInput(csvName, err);
    if (!csv)
        return Failed;
    Workspace &workspace = *opened.workspace;
    const auto imported = ChannelCsv::importChannels(
        workspace.channelTable(), *csv, workspace.loadText(TextId::ImportCsvStep));
    if (!imported) {
        err << csvName << u": "_qs << imported.error() << u'\n';
        return Failed;
    }
    const QString target = parser.isSet(output) ? parser.value(output) : files[0];
    if (!CliSupport::saveImage(target, workspace.image(), opened, out, err))
        return Failed;
    CliSupport::status(err)
        << workspace.loadText(TextId::CsvImported).arg(imported.value().channels) << u'\n';
    for (const QString &problem : imported.value().problems)
        err << csvName << u": "_qs << problem << u'\n';
    return imported.value().problems.isEmpty() ? Success : Incomplete;
}
