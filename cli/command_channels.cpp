#include "cli/command_channels.h"

#include "cli/cli_support.h"
#include "model/channels/channel_table.h"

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
    const ChannelTable &table = opened.workspace->channelTable();
    for (int row = 0; row < ChannelTable::RowCount; ++row) {
        QStringList fields;
        for (int column = 0; column < ChannelColumn::Count; ++column)
            fields.append(csvField(table.text(row, column)));
        out << fields.join(u',') << u'\n';
    }
    return Success;
}
