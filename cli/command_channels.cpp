#include "cli/command_channels.h"

#include "cli/cli_support.h"
#include "model/channels/channel_format.h"
#include "model/edits/workspace.h"

#include <QTextStream>

namespace {

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    return u'"' + quoted.replace(u"\""_qs, u"\"\""_qs) + u'"';
}

} // namespace

int CommandChannels::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const CliSupport::OpenedFile opened
        = CliSupport::openFile(parser, arguments, synopsis(), err, {CliSupport::Language::Option});
    if (!opened.workspace)
        return opened.exitCode;
    const Workspace &workspace = *opened.workspace;
    const ChannelFormat format(workspace.texts(), workspace.state().language);
    QStringList header;
    for (int column = 0; column < ChannelColumn::Count; ++column)
        header.append(csvField(format.headerText(column)));
    out << header.join(u',') << u'\n';
    for (int number = 1; number <= ChannelCount; ++number) {
        QStringList fields;
        for (const QString &text : format.row(workspace.channel(number), number))
            fields.append(csvField(text));
        out << fields.join(u',') << u'\n';
    }
    return Success;
}
