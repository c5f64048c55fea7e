#include "cli/command_import.h"

#include "channels/channel_csv.h"
#include "cli/cli_support.h"
#include "core/text_ids.h"
#include "core/workspace.h"

#include <QFile>
#include <QTextStream>

int CommandImport::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_qs, u"the data file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return CliSupport::usageError(synopsis(), err);
    const auto image = CliSupport::loadImage(files[0], err);
    if (!image)
        return Failed;
    QFile csv(files[1]);
    if (!csv.open(QIODevice::ReadOnly)) {
        err << csv.fileName() << u": "_qs << csv.errorString() << u'\n';
        return Failed;
    }
    Workspace workspace;
    workspace.replaceImage(*image, Workspace::Replacement::Clean);
    const auto imported = ChannelCsv::importChannels(
        workspace.channels(), csv.readAll(), workspace.loadText(TextId::ImportCsvStep));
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
