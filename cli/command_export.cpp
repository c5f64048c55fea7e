#include "cli/command_export.h"

#include "cli/cli_support.h"
#include "model/formats/channel_csv.h"
#include "model/formats/file_identity.h"
#include "model/formats/file_replacement.h"
#include "model/texts/text_ids.h"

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
    const QString target = parser.value(output);
    if (isSameFile(target, workspace.state().fileName)) {
        err << workspace.loadText(TextId::CsvWouldReplaceDataFile).arg(target) << u'\n';
        return UsageError;
    }
    int count = 0;
    const QByteArray csv = ChannelCsv::exportChannels(workspace.channelTable(), &count);
    if (target == CliSupport::StandardStream) {
        if (!CliSupport::writeStandardOutput(csv, out, err))
            return Failed;
    } else if (const Result<void> saved = replaceFile(target, csv); !saved) {
        // Through a temporary file beside it: a failed export leaves an old CSV as it was.
        err << target << u": "_qs << saved.error() << u'\n';
        return Failed;
    }
    CliSupport::status(err) << workspace.loadText(TextId::CsvExported).arg(count) << u'\n';
    return Success;
}
