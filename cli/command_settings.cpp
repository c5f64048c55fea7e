/*
 * Prints either the settings of a data file or, with --choices, what every key accepts. run looks
 * for --choices first and hands over to printChoices, which needs no file and builds its own
 * parser and workspace. Otherwise the file is opened and its lines come from SettingsScript. Both
 * paths print tab-separated lines, or one JSON object with --json.
 */
#include "cli/command_settings.h"

#include "cli/cli_support.h"
#include "model/settings/settings_script.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace {

// These names go into the JSON output, so renaming one changes what readers of it see. A kind
// without a case here comes out as an empty string.
QString kindName(SettingChoice::Kind kind)
{
    switch (kind) {
    case SettingChoice::Kind::List:
        return u"list"_qs;
    case SettingChoice::Kind::Switch:
        return u"switch"_qs;
    case SettingChoice::Kind::Box:
        return u"box"_qs;
    case SettingChoice::Kind::Frequency:
        return u"frequency"_qs;
    case SettingChoice::Kind::UserCtcss:
        return u"user-ctcss"_qs;
    case SettingChoice::Kind::UserDcs:
        return u"user-dcs"_qs;
    }
    return {};
}

// {"kind": "list", "entries": [...]}, {"kind": "box", "maxLength": 5, "characters": ...},
// {"kind": "frequency", "minimum": 136, "maximum": 174, "unit": "MHz"} ...
QJsonObject choiceObject(const SettingChoice &choice)
{
    using Kind = SettingChoice::Kind;
    // Fields depend on the kind: UserCtcss gets maxLength, minimum, maximum and the unit "Hz",
    // while UserDcs gets only maxLength.
    QJsonObject object {{u"kind"_qs, kindName(choice.kind)}};
    if (choice.kind == Kind::List)
        object.insert(u"entries"_qs, QJsonArray::fromStringList(choice.entries));
    // A switch lists the fixed words on and off, not choice.entries, so they stay the same in
    // every language.
    if (choice.kind == Kind::Switch)
        object.insert(u"entries"_qs, QJsonArray {u"on"_qs, u"off"_qs});
    if (choice.kind == Kind::Box)
        object.insert(u"characters"_qs, choice.characters);
    if (choice.kind == Kind::Box || choice.kind == Kind::UserCtcss || choice.kind == Kind::UserDcs)
        object.insert(u"maxLength"_qs, choice.maxLength);
    if (choice.kind == Kind::Frequency || choice.kind == Kind::UserCtcss) {
        object.insert(u"minimum"_qs, choice.minimum);
        object.insert(u"maximum"_qs, choice.maximum);
        object.insert(u"unit"_qs, choice.kind == Kind::Frequency ? u"MHz"_qs : u"Hz"_qs);
    }
    return object;
}

} // namespace

// settings --choices [--json] [--lang CODE]: what every key takes, for any data file of the
// default model; list entries in the language asked for.
int CommandSettings::printChoices(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption choices(u"choices"_qs, u"list every key's allowed values"_qs);
    const QCommandLineOption json(u"json"_qs, u"print JSON instead of lines"_qs);
    const QCommandLineOption lang = CliSupport::languageOption(arguments);
    parser.addOptions({choices, json, lang});
    if (const auto ended = CliSupport::parse(parser, arguments, *this, out, err))
        return *ended;
    const std::optional<int> language = CliSupport::languageOf(parser, lang, err);
    if (!language)
        return UsageError;
    // The choices belong to no file, so any positional argument is a usage error.
    if (!parser.positionalArguments().isEmpty())
        return CliSupport::usageError(*this, err);
    // A fresh workspace stands in for a file. Its language must be set before the choices are
    // built, since both the list entries and the descriptions below take it from the workspace
    // state.
    Workspace workspace;
    workspace.setLanguage(*language);
    const QList<SettingChoice> all = SettingsScript(workspace).choices(workspace.state().language);
    if (parser.isSet(json)) {
        QJsonObject keys;
        // QJsonObject sorts its keys, so the JSON does not keep the order of the list; the plain
        // lines further down do.
        for (const SettingChoice &choice : all)
            keys.insert(choice.key, choiceObject(choice));
        CliSupport::printJson(QJsonDocument(QJsonObject {{u"choices"_qs, keys}}), out);
        return Success;
    }
    for (const SettingChoice &choice : all) {
        out << choice.key << u'\t'
            << (choice.kind == SettingChoice::Kind::List
                       ? choice.entries.join(u", "_qs)
                       : choice.describe(workspace.texts(), workspace.state().language))
            << u'\n';
    }
    return Success;
}

int CommandSettings::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // Decided on the raw arguments, before any parsing, because the path below goes through
    // openFile and needs a FILE.
    if (arguments.contains(u"--choices"_qs))
        return printChoices(arguments, out, err);
    QCommandLineParser parser;
    const QCommandLineOption json(u"json"_qs, u"print JSON instead of lines"_qs);
    parser.addOption(json);
    // Declared so that this parser knows the option too; nothing below reads it, as the exact word
    // was handled above.
    parser.addOption(QCommandLineOption(u"choices"_qs, u"list every key's allowed values"_qs));
    const CliSupport::OpenedFile opened
        = CliSupport::openFile(parser, arguments, *this, out, err, {CliSupport::Language::Option});
    if (!opened.workspace)
        return opened.exitCode;
    const QList<SettingsScript::Line> lines = SettingsScript(*opened.workspace).lines();
    if (parser.isSet(json)) {
        // {"settings": {"tot": "5m", ...}}: the same keys and texts as the lines.
        QJsonObject settings;
        for (const auto &[key, text] : lines)
            settings.insert(key, text);
        CliSupport::printJson(QJsonDocument(QJsonObject {{u"settings"_qs, settings}}), out);
        return Success;
    }
    for (const auto &[key, text] : lines)
        out << key << u'\t' << text << u'\n';
    return Success;
}
