/*
 * Prints the channel grid of one data file, as CSV by default or as JSON with --json. run()
 * registers the option and has CliSupport::openFile handle the arguments and load the file, then
 * hands the workspace's channel table to one of two printers. Both take their cell texts from
 * ChannelTable::text(), so the formats agree on the content, but the CSV printer starts at the
 * header row and the JSON printer skips it. The file is not written back.
 */
#include "cli/command_channels.h"

#include "cli/cli_support.h"
#include "model/channels/channel_table.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <array>

namespace {

// The JSON names of the grid's columns, by ChannelColumn; the same in both languages.
const std::array<QString, ChannelColumn::Count> JsonNames
    = {u"channel"_qs, u"rx"_qs, u"tx"_qs, u"decode"_qs, u"encode"_qs, u"power"_qs, u"bandwidth"_qs,
        u"scan_add"_qs, u"beat_shift"_qs, u"bcl"_qs, u"vox"_qs, u"option"_qs, u"name"_qs};

// Quotes a field that holds a comma, a quote or a line feed and doubles the quotes inside it: a"b
// becomes "a""b", while a plain text passes unchanged.
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    // QString::replace works in place, so a copy is needed to leave the caller's text alone.
    QString quoted = text;
    return u'"' + quoted.replace(u"\""_qs, u"\"\""_qs) + u'"';
}

void printCsv(const ChannelTable &table, QTextStream &out)
{
    // Row 0 holds the column headers, so starting here puts them on the first line.
    for (int row = 0; row < ChannelTable::RowCount; ++row) {
        QStringList fields;
        for (int column = 0; column < ChannelColumn::Count; ++column)
            fields.append(csvField(table.text(row, column)));
        out << fields.join(u',') << u'\n';
    }
}

// {"channels": [{"channel": 1, "rx": "145.12500", ...}, ... 128 of them]}: each text as the
// grid shows it, empty for an empty channel.
void printJson(const ChannelTable &table, QTextStream &out)
{
    QJsonArray channels;
    // Starting after the header row makes the row index equal to the channel number.
    for (int row = 1; row < ChannelTable::RowCount; ++row) {
        // The channel number goes in as a JSON number; the other columns are strings.
        QJsonObject channel {{JsonNames[ChannelColumn::Number], row}};
        for (int column = ChannelColumn::Rx; column < ChannelColumn::Count; ++column)
            channel.insert(JsonNames[column], table.text(row, column));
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
    const ChannelTable &table = opened.workspace->channelTable();
    if (parser.isSet(json))
        printJson(table, out);
    else
        printCsv(table, out);
    return Success;
}
