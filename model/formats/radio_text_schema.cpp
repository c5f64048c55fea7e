/*
 * Builds a JSON Schema from the same sources the reading and writing use: the choices of the
 * settings script and the key table of the channels. Each setting or column first becomes a small
 * value schema, these are gathered into closed objects, and the objects are joined under one root
 * with the format and model numbers. Entries and captions are taken in language 0. Channel
 * frequency limits come from the workspace's state, so the schema can differ from one workspace to
 * another.
 */
#include "model/formats/radio_text_schema.h"

#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/edits/workspace.h"
#include "model/formats/radio_text.h"
#include "model/formats/radio_text_channels.h"
#include "model/formats/radio_text_settings.h"
#include "model/formats/yaml_scalars.h"
#include "model/settings/settings_captions.h"
#include "model/settings/settings_script.h"
#include "model/texts/text_ids.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace RadioText {
namespace {

// A list's entries as a reader of YAML may give them: each text, a figure also as the number
// it is (`"88.5"` and 88.5), and On/Off or Yes/No also as the booleans true and false.
QJsonArray entriesOf(const QStringList &entries)
{
    // For On and Off the result is "On", "Off", true, false. Both words of a pair must be there: a
    // list of Off and some levels gets no booleans, since true would have no entry to stand for.
    QJsonArray values;
    for (const QString &entry : entries) {
        values.append(entry);
        if (YamlScalars::isPlainDecimal(entry))
            values.append(entry.toDouble());
    }
    const auto has = [&](const char *word) {
        return entries.contains(QLatin1String(word), Qt::CaseInsensitive);
    };
    if ((has("on") && has("off")) || (has("yes") && has("no")))
        values << true << false;
    return values;
}

// In JSON Schema the range applies to numbers only and the pattern to strings only, so a quoted
// figure is checked for its form but not for its range. The pattern takes an empty string, `145`,
// `145.5` and `145,5`, but not `.5`.
QJsonObject frequency(double minimum, double maximum)
{
    return {{u"type"_qs, QJsonArray {u"number"_qs, u"string"_qs}}, {u"minimum"_qs, minimum},
        {u"maximum"_qs, maximum}, {u"pattern"_qs, u"^([0-9]+([.,][0-9]*)?)?$"_qs}};
}

QJsonObject valueOf(const SettingChoice &choice)
{
    using Kind = SettingChoice::Kind;
    switch (choice.kind) {
    case Kind::List:
        return {{u"enum"_qs, entriesOf(choice.entries)}};
    case Kind::Switch:
        return {{u"enum"_qs, QJsonArray {u"on"_qs, u"off"_qs, true, false}}};
    // The characters go between the brackets as they stand, so they must already be written as a
    // regular expression class. With `0-9` and a length of 6 the pattern is `^[0-9]{0,6}$`, which
    // an empty text matches too.
    case Kind::Box:
        return {{u"type"_qs, u"string"_qs},
            {u"pattern"_qs, u"^[%1]{0,%2}$"_qs.arg(choice.characters).arg(choice.maxLength)}};
    case Kind::Frequency:
        return frequency(choice.minimum, choice.maximum);
    // Unlike a frequency, a tone may start with its point, and a comma is not taken.
    case Kind::UserCtcss:
        return {{u"type"_qs, QJsonArray {u"number"_qs, u"string"_qs}},
            {u"minimum"_qs, choice.minimum}, {u"maximum"_qs, choice.maximum},
            {u"pattern"_qs, u"^([0-9]*(\\.[0-9]*)?)?$"_qs}};
    // Only a string of octal digits validates, so a code has to be quoted where YAML would read it
    // as a number.
    case Kind::UserDcs:
        return {
            {u"type"_qs, u"string"_qs}, {u"pattern"_qs, u"^[0-7]{0,%1}$"_qs.arg(choice.maxLength)}};
    }
    // An empty schema accepts any value.
    return {};
}

// An unknown key fails validation, as the readers refuse it too. No key is required here, so a
// text may leave out whatever it does not want to change.
QJsonObject section(const QJsonObject &properties, const QString &title)
{
    return {{u"type"_qs, u"object"_qs}, {u"title"_qs, title}, {u"additionalProperties"_qs, false},
        {u"properties"_qs, properties}};
}

QJsonObject settingsSections(const Workspace &workspace)
{
    // Holds bare properties by section while the choices are read; they are wrapped by section()
    // only once each section is complete.
    QJsonObject sections;
    for (const SettingChoice &choice : SettingsScript(workspace).choices(0)) {
        const auto [name, key] = RadioTextSettings::placementOf(choice.key);
        QJsonObject value = valueOf(choice);
        const QString caption = SettingsCaptions::caption(choice.key, workspace.texts(), 0);
        if (!caption.isEmpty())
            value.insert(u"description"_qs, caption.trimmed());
        // A QJsonObject hands out copies, so the properties are taken out, extended and put back.
        // For a section not seen yet, toObject() gives an empty object.
        QJsonObject properties = sections.value(name).toObject();
        properties.insert(key, value);
        sections.insert(name, properties);
    }
    QJsonObject schemas;
    for (auto at = sections.begin(); at != sections.end(); ++at)
        schemas.insert(at.key(), section(at.value().toObject(), at.key()));
    return schemas;
}

QJsonObject channel(const Workspace &workspace)
{
    const ChannelFormat format(workspace.texts(), 0);
    const FrequencyLimits &limits = workspace.state().limits;
    QJsonObject properties {{u"number"_qs,
        QJsonObject {
            {u"type"_qs, u"integer"_qs}, {u"minimum"_qs, 1}, {u"maximum"_qs, ChannelCount}}}};
    for (const auto &[key, column] : RadioTextChannels::keys()) {
        // A name may be a number as well, because an unquoted name of digits is read as one.
        QJsonObject value;
        if (column == ChannelColumn::Rx || column == ChannelColumn::Tx)
            value = frequency(limits.checkLow, limits.checkHigh);
        else if (column == ChannelColumn::Name)
            value = {{u"type"_qs, QJsonArray {u"string"_qs, u"number"_qs}}};
        else
            value = {{u"enum"_qs, entriesOf(format.listItems(column))}};
        value.insert(u"description"_qs, format.headerText(column).trimmed());
        properties.insert(QLatin1String(key), value);
    }
    // Only the number is required: it says which channel is meant, and a cell that is left out
    // keeps its content.
    QJsonObject entry = section(properties, u"a programmed channel"_qs);
    entry.insert(u"required"_qs, QJsonArray {u"number"_qs});
    return entry;
}

} // namespace

QByteArray schema(const Workspace &workspace)
{
    // The sections lie at the top level beside `format`, `model` and `channels`, so no section may
    // have one of these names: insert() would replace it.
    QJsonObject properties = settingsSections(workspace);
    properties.insert(u"format"_qs,
        QJsonObject {{u"description"_qs, u"the format of the text"_qs}, {u"type"_qs, u"integer"_qs},
            {u"minimum"_qs, 1}, {u"maximum"_qs, Format}});
    properties.insert(u"model"_qs,
        QJsonObject {{u"description"_qs, workspace.loadText(TextId::Model).trimmed()},
            {u"type"_qs, u"integer"_qs}, {u"minimum"_qs, 0}, {u"maximum"_qs, 15}});
    properties.insert(
        u"channels"_qs, QJsonObject {{u"type"_qs, u"array"_qs}, {u"items"_qs, channel(workspace)}});
    QJsonObject root = section(properties, u"ZR47 radio text"_qs);
    root.insert(u"$schema"_qs, u"https://json-schema.org/draft/2020-12/schema"_qs);
    return QJsonDocument(root).toJson();
}

} // namespace RadioText
