#include "cli/command_channels.h"

#include "cli/cli_support.h"
#include "model/channels/channel_format.h"
#include "model/edits/workspace.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <array>

namespace {

// The JSON names of the grid's columns, by ChannelColumn; the same in both languages.
const std::array<QString, ChannelColumn::Count> JsonNames
    = {u"channel"_qs, u"rx"_qs, u"tx"_qs, u"decode"_qs, u"encode"_qs, u"power"_qs, u"bandwidth"_qs,
        u"scan_add"_qs, u"beat_shift"_qs, u"bcl"_qs, u"vox"_qs, u"option"_qs, u"name"_qs};

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    return u'"' + quoted.replace(u"\""_qs, u"\"\""_qs) + u'"';
}

// The header line and the 128 channels, formatted as the grid formats them.
void printCsv(const Workspace &workspace, const ChannelFormat &format, QTextStream &out)
{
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
}

// {"channels": [{"channel": 1, "rx": "145.12500", ...}, ... 128 of them]}: each text as the
// grid shows it, empty for an empty channel.
void printJson(const Workspace &workspace, const ChannelFormat &format, QTextStream &out)
{
    QJsonArray channels;
    for (int number = 1; number <= ChannelCount; ++number) {
        QJsonObject channel {{JsonNames[ChannelColumn::Number], number}};
        for (int column = ChannelColumn::Rx; column < ChannelColumn::Count; ++column)
            channel.insert(JsonNames[column], format.text(workspace.channel(number), column));
        channels.append(channel);
    }
    CliSupport::printJson(QJsonDocument(QJsonObject {{u"channels"_qs, channels}}), out);
}

} // namespace

int CommandChannels::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption json(u"json"_qs, u"print JSON instead of CSV"_qs);
    parser.addOption(json);
    const CliSupport::OpenedFile opened
        = CliSupport::openFile(parser, arguments, *this, out, err, {CliSupport::Language::Option});
    if (!opened.workspace)
        return opened.exitCode;
    const Workspace &workspace = *opened.workspace;
    const ChannelFormat format(workspace.texts(), workspace.state().language);
    if (parser.isSet(json))
        printJson(workspace, format, out);
    else
        printCsv(workspace, format, out);
    return Success;
}
