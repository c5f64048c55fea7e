/*
 * Translates between the flat keys of the settings script and the sections of the text. Writing
 * walks the script's lines and opens a new map whenever the section changes. Reading gathers the
 * values of each section in m_values, then sets those that differ from the base in a
 * SettingsScript, which checks them and writes the image. All sections have to be taken before the
 * values are stored, so that they are checked together. A refused value or a failed check returns
 * before the script stores anything.
 */
#include "model/formats/radio_text_settings.h"

#include "model/edits/workspace.h"
#include "model/formats/radio_text_yaml.h"
#include "model/image/image_map.h"
#include "model/settings/settings_captions.h"
#include "model/settings/settings_script.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QHash>
#include <algorithm>

namespace RadioTextSettings {
namespace {

using RadioText::Problem;
using RadioTextYaml::Event;
using RadioTextYaml::problemAt;
using RadioTextYaml::text;
using RadioTextYaml::utf8;
using RadioTextYaml::writeValue;

const QString PasswordKey = u"password"_qs;

} // namespace

// A `vfo-` key has one letter and a separator after the prefix: of `vfo-a.freq`, left(5) is
// `vfo-a` and mid(6) is `freq`. The tone keys are recognised by their length of 4 as well, so a
// longer key that merely starts with `qt` or `dt` falls through to `options` like any other.
Placement placementOf(const QString &scriptKey)
{
    if (scriptKey.startsWith(u"vfo-"))
        return {scriptKey.left(5), scriptKey.mid(6)};
    if (scriptKey.startsWith(u"key-"))
        return {u"keys"_qs, scriptKey.mid(4)};
    if (scriptKey == u"user-tones")
        return {u"user-tones"_qs, u"enabled"_qs};
    if (scriptKey.size() == 4 && (scriptKey.startsWith(u"qt") || scriptKey.startsWith(u"dt")))
        return {u"user-tones"_qs, scriptKey};
    return {u"options"_qs, scriptKey};
}

namespace {

// "section/key" -> the script's key.
const QHash<QString, QString> &scriptKeys()
{
    // Built once, at the first call, by running placementOf() over every script key, so the two
    // directions cannot drift apart. Looking up an unknown place with value() gives an empty
    // string.
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> byPlace;
        for (const QString &key : SettingsScript::keys()) {
            const Placement place = placementOf(key);
            byPlace.insert(place.section + u'/' + place.key, key);
        }
        return byPlace;
    }();
    return keys;
}

} // namespace

void write(RadioTextYaml::Writer &out, const Workspace &workspace, bool withPassword)
{
    const int language = workspace.state().language;
    QString section;
    for (const auto &[key, value] : SettingsScript(workspace).lines(0)) {
        // Skipped before the section is looked at, so a password left out can neither open nor
        // close a map.
        if (key == PasswordKey && !withPassword)
            continue;
        const Placement place = placementOf(key);
        // This relies on the script giving the keys of a section one after another. A section that
        // came back later would be written as a second map under the same key.
        if (place.section != section) {
            if (!section.isEmpty())
                out << Event::EndMap;
            out << Event::Key << utf8(place.section) << Event::Value << Event::BeginMap;
            section = place.section;
        }
        out << Event::Key << utf8(place.key) << Event::Value;
        writeValue(out, value,
            key.endsWith(u".freq") ? RadioTextYaml::Kind::Figure : RadioTextYaml::Kind::Text);
        const QString caption = SettingsCaptions::caption(key, workspace.texts(), language);
        if (!caption.isEmpty())
            RadioTextYaml::caption(out, caption);
    }
    // The loop closes a map only when the next one starts, so the last one is still open here,
    // unless no line was written.
    if (!section.isEmpty())
        out << Event::EndMap;
}

// These are the section names placementOf() can give. A section added there has to be added here
// too.
bool isSection(const QString &name)
{
    return name == u"options" || name == u"vfo-a" || name == u"vfo-b" || name == u"keys"
        || name == u"user-tones";
}

std::optional<Problem> Reader::take(
    const QString &name, const YamlNode &key, const YamlNode &section)
{
    // A section without content is accepted and changes nothing.
    if (section.isNull())
        return std::nullopt;
    if (!section.isMap())
        return problemAt(
            section, m_base.loadText(TextId::TextNotASection).arg(OutsideText::field(name)), key);
    QHash<QString, int> lineOf;
    for (const YamlEntry &entry : section.entries) {
        const QString path = name + u'.' + text(entry.key);
        if (!entry.key.isScalar())
            return problemAt(
                entry.key, m_base.loadText(TextId::TextNotAValue).arg(OutsideText::field(path)));
        const QString scriptKey = scriptKeys().value(name + u'/' + text(entry.key));
        if (scriptKey.isEmpty()) {
            // The message lists only the keys of this section, under the names they have in the
            // text.
            QStringList known;
            for (const QString &key : SettingsScript::keys()) {
                if (placementOf(key).section == name)
                    known.append(placementOf(key).key);
            }
            return problemAt(entry.key, RadioTextYaml::unknownKey(m_base, path, known));
        }
        if (const auto first = lineOf.constFind(scriptKey); first != lineOf.cend())
            return problemAt(entry.key,
                m_base.loadText(TextId::TextRepeatedKey)
                    .arg(OutsideText::field(path), QString::number(*first)));
        lineOf.insert(scriptKey, entry.key.line + 1);
        if (!entry.value.isScalar() && !entry.value.isNull())
            return problemAt(entry.value,
                m_base.loadText(TextId::TextNotAValue).arg(OutsideText::field(path)), entry.key);
        // An empty value counts as given, with an empty text, and is placed at its key so that a
        // later problem has somewhere to point.
        m_values.push_back(
            {scriptKey, text(entry.value), entry.value.isNull() ? entry.key : entry.value});
    }
    return std::nullopt;
}

std::optional<Problem> Reader::store(MemoryImage &image, QList<Problem> *notes) const
{
    if (m_values.empty())
        return std::nullopt;
    SettingsScript script(m_base);
    // A value that equals what the base shows in any language is not set, so a text written in
    // another language does not count as a change.
    QHash<QString, QStringList> shown; // what the base shows, in every language
    for (int language = 0; language < m_base.texts().languageCount(); ++language) {
        for (const auto &[key, value] : script.lines(language))
            shown[key].append(value);
    }
    // The VFO frequencies go last: a step set after a frequency would round it again.
    std::vector<const Value *> order;
    for (const Value &value : m_values)
        order.push_back(&value);
    // The partition is stable, so within both groups the values keep the order of the text.
    std::stable_partition(order.begin(), order.end(),
        [](const Value *value) { return !value->scriptKey.endsWith(u".freq"); });
    for (const Value *value : order) {
        const QStringList &before = shown.value(value->scriptKey);
        if (std::any_of(before.begin(), before.end(),
                [&](const QString &text) { return YamlScalars::sameFigure(text, value->text); }))
            continue;
        if (const auto refused = script.set(value->scriptKey, value->text))
            return problemAt(value->node, *refused);
    }
    // The check runs after all values are set, so it sees them in combination. Its message is
    // expected to start with the script key and a colon, like `vfo-a.freq:`, which leads back to
    // the value in the text. Without a match the first value serves; there is one, since an empty
    // m_values returned above.
    if (const auto refused = script.check(image)) {
        const auto value = std::find_if(m_values.begin(), m_values.end(),
            [&](const Value &v) { return refused->startsWith(v.scriptKey + u':'); });
        return problemAt(value == m_values.end() ? m_values.front().node : value->node, *refused);
    }
    const bool keepsPassword = std::none_of(m_values.begin(), m_values.end(),
        [](const Value &value) { return value.scriptKey == PasswordKey; });
    // Read before the script stores, because afterwards the old digits could be gone. They are put
    // back when the text names no password, and before the notes are made, so that the notes
    // describe the final image.
    const QByteArray password = image.read(ImageMap::Password.address, ImageMap::Password.count);
    script.store(image);
    if (keepsPassword)
        image.write(ImageMap::Password.address, password);
    if (notes)
        noteStoredOtherwise(script, image, *notes);
    return std::nullopt;
}

// Each note at the value it is about, or at the first value of the text for a value the text
// leaves out.
void Reader::noteStoredOtherwise(
    const SettingsScript &script, const MemoryImage &image, QList<Problem> &notes) const
{
    // The stored image is shown in a workspace with the base's language and limits, so that the
    // comparison reads it under the same conditions. The caller must make sure that m_values is
    // not empty, as front() is used below.
    Workspace stored;
    stored.setLanguage(m_base.state().language);
    stored.setFrequencyLimits(m_base.state().limits);
    stored.replaceImage(image, Workspace::Replacement::Clean);
    for (const SettingsScript::StoredOtherwise &value : script.storedOtherwise(stored)) {
        const auto given = std::find_if(m_values.begin(), m_values.end(),
            [&](const Value &v) { return v.scriptKey == value.key; });
        SettingsScript::StoredOtherwise said = value;
        if (given != m_values.end() && !said.wasGiven) {
            said.given = given->text; // given as the base showed it, so not set
            said.wasGiven = true;
        }
        const YamlNode &node = given != m_values.end() ? given->node : m_values.front().node;
        notes.append(problemAt(node, said.describe(m_base)));
    }
}

} // namespace RadioTextSettings
