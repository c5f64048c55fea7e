#include "cli/command_export.h"

#include "channels/channel_csv.h"
#include "cli/cli_support.h"
#include "core/text_ids.h"
#include "core/workspace.h"

#include <QFile>
#include <QTextStream>

int CommandExport::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption output(u"o"_qs, u"the CSV file to write"_qs, u"OUT"_qs);
    parser.addOption(output);
    if (!CliSupport::parse(parser, arguments, synopsis(), err))
        return UsageError;
    if (!parser.isSet(output) || parser.positionalArguments().size() != 1)
        return CliSupport::usageError(synopsis(), err);
    const auto image = CliSupport::loadImage(parser.positionalArguments().first(), err);
    if (!image)
        return Failed;
    Workspace workspace;
    workspace.replaceImage(*image, Workspace::Replacement::Clean);
    int count = 0;
    const QByteArray csv = ChannelCsv::exportChannels(workspace.channels(), &count);
    QFile file(parser.value(output));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(csv) != csv.size()) {
        err << file.fileName() << u": "_qs << file.errorString() << u'\n';
        return Failed;
    }
    out << workspace.loadText(TextId::CsvExported).arg(count) << u'\n';
    return Success;
}
