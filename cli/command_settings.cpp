/*
 * Prints the radio settings of a data file as key and text pairs, either tab-separated lines or
 * one JSON object. Both forms are built from the same SettingsScript lines.
 */
#include "cli/command_settings.h"

#include "cli/cli_support.h"
#include "model/settings/settings_script.h"

#include <QJsonObject>
#include <QTextStream>

int CommandSettings::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption json(u"json"_qs, u"print JSON instead of lines"_qs);
    parser.addOption(json);
    const CliSupport::OpenedFile opened
        = CliSupport::openFile(parser, arguments, *this, out, err, {CliSupport::Language::Option});
    if (!opened.workspace)
        return opened.exitCode;
    const QList<SettingsScript::Line> lines = SettingsScript(*opened.workspace).lines();
    if (parser.isSet(json)) {
        // {"settings": {"tot": "5m", ...}}: the same keys and texts as the lines.
        QJsonObject settings;
        // QJsonObject keeps its keys sorted, so the JSON order can differ from that of the lines;
        // scripts should look settings up by key.
        for (const auto &[key, text] : lines)
            settings.insert(key, text);
        CliSupport::printJson(QJsonDocument(QJsonObject {{u"settings"_qs, settings}}), out);
        return Success;
    }
    // The tab separates key from text, so a text with spaces in it can still be split off in one
    // piece.
    for (const auto &[key, text] : lines)
        out << key << u'\t' << text << u'\n';
    return Success;
}
