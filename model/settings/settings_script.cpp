/*
 * Reads the radio-wide settings out of an image as key and value texts, takes new texts for them
 * and writes the result back. The constructor loads working copies and their texts in every
 * language; set() checks one value and changes only these copies. check() then tests the VFO
 * tones, store() writes the groups that were marked, and storedOtherwise() compares the outcome
 * with what was given. keys(), lines() and choices() follow one common order and have to be
 * changed together.
 */
#include "model/settings/settings_script.h"

#include "model/channels/frequency.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/workspace.h"
#include "model/settings/box_characters.h"
#include "model/settings/option_layout.h"
#include "model/texts/outside_text.h"
#include "model/texts/settings_text_ids.h"
#include "model/texts/switch_word.h"
#include "model/texts/text_ids.h"

#include <algorithm>

namespace {

using OptionLists::GeneralList;
using OptionLists::generalLists;
using OptionLists::List;

// The script's own words for a check box, the same in every language; setList() also looks for
// them as list entries.
const QString On = u"on"_qs;
const QString Off = u"off"_qs;

struct VfoList
{
    QString field;
    List list;
    int VfoValues::*position;
};

// choices() walks these rows and puts the two tone lists in after the power, so their order has to
// agree with vfoFields.
const VfoList vfoLists[] = {
    {u"step"_qs, List::Step, &VfoValues::step},
    {u"power"_qs, List::Power, &VfoValues::power},
    {u"bandwidth"_qs, List::Bandwidth, &VfoValues::bandwidth},
    {u"squelch"_qs, List::Squelch, &VfoValues::squelch},
};

// The field names set() accepts behind a VFO prefix. The frequency and the tones have no row in
// vfoLists because setVfo() treats them separately.
const QStringList vfoFields = {u"freq"_qs, u"step"_qs, u"power"_qs, u"rx-tone"_qs, u"tx-tone"_qs,
    u"bandwidth"_qs, u"squelch"_qs};

// Both prefixes are six characters long; set() relies on that when it cuts off the field name with
// mid(6).
QString vfoPrefix(int vfo)
{
    return vfo == 0 ? u"vfo-a."_qs : u"vfo-b."_qs;
}

// Slots count from 0 but are written from 1 in two digits: slot 4 of "qt" is "qt05".
QString slotKey(const char *prefix, int slot)
{
    return QLatin1String(prefix) + QString::number(slot + 1).rightJustified(2, u'0');
}

// The slot (0..15) of a key "qt01".."qt16" or "dt01".."dt16", or -1.
int slotOfKey(const QString &key, QStringView prefix)
{
    if (!key.startsWith(prefix) || key.size() != 4)
        return -1;
    bool ok = false;
    const int number = key.mid(2).toInt(&ok);
    // "qt00" gives the number 0 and is turned down here, as is a number above SlotCount.
    return ok && number >= 1 && number <= UserToneTable::SlotCount ? number - 1 : -1;
}

qsizetype entryIndex(const QStringList &entries, const QString &value, Qt::CaseSensitivity case_)
{
    for (qsizetype index = 0; index < entries.size(); ++index) {
        if (entries[index].compare(value, case_) == 0)
            return index;
    }
    return -1;
}

} // namespace

SettingsScript::SettingsScript(const Workspace &workspace)
    : m_workspace(workspace)
{
    const MemoryImage &image = workspace.image();
    m_options = OptionLayout::read(image);
    // A tone that points at an empty user slot is loaded as no tone, so that check() does not
    // refuse a script for a choice it did not make. The 0 is then part of what store() writes once
    // an option is set.
    for (VfoValues &vfo : m_options.vfo) {
        for (int *tone : {&vfo.rxTone, &vfo.txTone}) {
            if (UserToneSlots::slotEmpty(image, *tone))
                *tone = 0;
        }
    }
    m_keys = KeyLayout::readKeys(image);
    m_tones = UserToneTable::read(image);
    const int languages = workspace.texts().languageCount();
    for (int language = 0; language < languages; ++language) {
        m_toneNames.append(ToneTable(workspace.texts().text(TextId::NoneTone, language)).names());
        m_keyNames.append(KeyLayout::functionNames(workspace.texts(), language));
    }
    // Has to come last, because lines() reads the options, keys, tones and name lists filled
    // above.
    for (int language = 0; language < languages; ++language) {
        for (const auto &[key, text] : lines(language))
            m_loaded.insert(key, text);
    }
}

QStringList SettingsScript::keys()
{
    QStringList keys;
    for (const GeneralList &list : generalLists)
        keys.append(list.key);
    keys << u"vox-inhibit"_qs << u"poweron-display"_qs << u"message"_qs << u"password-on"_qs
         << u"password"_qs;
    for (int vfo = 0; vfo < OptionLayout::VfoCount; ++vfo) {
        for (const QString &field : vfoFields)
            keys.append(vfoPrefix(vfo) + field);
    }
    for (int key = 1; key <= KeyLayout::KeyCount; ++key)
        keys.append(u"key-p"_qs + QString::number(key));
    keys.append(u"user-tones"_qs);
    for (const char *prefix : {"qt", "dt"}) {
        for (int slot = 0; slot < UserToneTable::SlotCount; ++slot)
            keys.append(slotKey(prefix, slot));
    }
    return keys;
}

QList<SettingChoice> SettingsScript::choices(int language) const
{
    using Kind = SettingChoice::Kind;
    const FrequencyLimits &limits = m_workspace.state().limits;
    QList<SettingChoice> choices;
    for (const GeneralList &general : generalLists)
        choices.append(SettingChoice::list(general.key, lists(general.list)[language]));
    choices.append(SettingChoice::onOff(u"vox-inhibit"_qs));
    choices.append(
        SettingChoice::list(u"poweron-display"_qs, lists(List::PowerOnDisplay)[language]));
    choices.append(SettingChoice::box(u"message"_qs, OptionLayout::MessageLength, u"0-9A-Z_ -"_qs));
    choices.append(SettingChoice::onOff(u"password-on"_qs));
    choices.append(SettingChoice::box(u"password"_qs, OptionLayout::PasswordLength, u"0-9"_qs));
    for (int vfo = 0; vfo < OptionLayout::VfoCount; ++vfo) {
        const QString prefix = vfoPrefix(vfo);
        choices.append(SettingChoice::range(
            prefix + u"freq"_qs, Kind::Frequency, limits.checkLow, limits.checkHigh));
        for (const VfoList &field : vfoLists) {
            choices.append(SettingChoice::list(prefix + field.field, lists(field.list)[language]));
            if (field.list == List::Power) { // the tones follow the power, as in lines()
                choices.append(SettingChoice::list(prefix + u"rx-tone"_qs, m_toneNames[language]));
                choices.append(SettingChoice::list(prefix + u"tx-tone"_qs, m_toneNames[language]));
            }
        }
    }
    for (int key = 1; key <= KeyLayout::KeyCount; ++key) {
        choices.append(
            SettingChoice::list(u"key-p"_qs + QString::number(key), m_keyNames[language]));
    }
    choices.append(SettingChoice::onOff(u"user-tones"_qs));
    for (int slot = 0; slot < UserToneTable::SlotCount; ++slot) {
        choices.append(
            SettingChoice::range(slotKey("qt", slot), Kind::UserCtcss, UserToneTable::LowestCtcss,
                UserToneTable::HighestCtcss, UserToneTable::CtcssMaxLength));
    }
    for (int slot = 0; slot < UserToneTable::SlotCount; ++slot) {
        choices.append(SettingChoice::range(
            slotKey("dt", slot), Kind::UserDcs, 0, 0, UserToneTable::DcsMaxLength));
    }
    return choices;
}

QList<SettingsScript::Line> SettingsScript::lines() const
{
    return lines(m_workspace.state().language);
}

// Turns the working copies into text, with the changes set() has made so far. A list position
// without an entry, such as -1 for no selection, gives an empty text.
QList<SettingsScript::Line> SettingsScript::lines(int language) const
{
    const auto onOff = [](bool on) {
        return on ? On : Off;
    };
    QList<Line> lines;
    for (const GeneralList &list : generalLists)
        lines.append({list.key, listText(list.list, m_options.*list.position, language)});
    lines.append({u"vox-inhibit"_qs, onOff(m_options.voxInhibit)});
    lines.append({u"poweron-display"_qs,
        listText(List::PowerOnDisplay, m_options.powerOnDisplay, language)});
    lines.append({u"message"_qs, m_options.message});
    lines.append({u"password-on"_qs, onOff(m_options.passwordOn)});
    lines.append({u"password"_qs, m_options.password});
    for (int vfo = 0; vfo < OptionLayout::VfoCount; ++vfo) {
        const VfoValues &v = m_options.vfo[vfo];
        const QString prefix = vfoPrefix(vfo);
        lines.append({prefix + u"freq"_qs, v.frequency});
        lines.append({prefix + u"step"_qs, listText(List::Step, v.step, language)});
        lines.append({prefix + u"power"_qs, listText(List::Power, v.power, language)});
        lines.append({prefix + u"rx-tone"_qs, m_toneNames[language].value(v.rxTone)});
        lines.append({prefix + u"tx-tone"_qs, m_toneNames[language].value(v.txTone)});
        lines.append({prefix + u"bandwidth"_qs, listText(List::Bandwidth, v.bandwidth, language)});
        lines.append({prefix + u"squelch"_qs, listText(List::Squelch, v.squelch, language)});
    }
    for (int key = 0; key < KeyLayout::KeyCount; ++key)
        lines.append(
            {u"key-p"_qs + QString::number(key + 1), m_keyNames[language].value(m_keys[key])});
    lines.append({u"user-tones"_qs, onOff(m_tones.enabled)});
    for (int slot = 0; slot < UserToneTable::SlotCount; ++slot)
        lines.append({slotKey("qt", slot), m_tones.ctcss[slot]});
    for (int slot = 0; slot < UserToneTable::SlotCount; ++slot)
        lines.append({slotKey("dt", slot), m_tones.dcs[slot]});
    return lines;
}

// Passes the value to the setter for its key and marks the group it belongs to: options, keys or
// user tones. Returns nothing on success, else the message to show. Keys not matched here go to
// setUserTone(), which also reports the unknown ones, so a new key needs its branch before that
// call.
std::optional<QString> SettingsScript::set(const QString &key, const QString &value)
{
    // Recorded as the caller spelled it, because storedOtherwise() later compares it with what the
    // image holds.
    m_given.insert(key, value);
    // A text the script was loaded with, in any language, is accepted without calling a setter or
    // marking a group. A printed script can thus be read back even where the setter would refuse
    // the text, such as the empty one of a list without a selection.
    if (m_loaded.contains(key, value))
        return std::nullopt;
    for (const GeneralList &list : generalLists) {
        if (key == list.key) {
            m_optionsSet = true;
            return setList(key, value, lists(list.list), m_options.*list.position);
        }
    }
    for (int vfo = 0; vfo < OptionLayout::VfoCount; ++vfo) {
        if (key.startsWith(vfoPrefix(vfo)) && vfoFields.contains(key.mid(6))) {
            m_optionsSet = true;
            return setVfo(vfo, key.mid(6), key, value);
        }
    }
    if (key == u"vox-inhibit" || key == u"password-on") {
        m_optionsSet = true;
        return setCheck(
            key, value, key == u"vox-inhibit" ? m_options.voxInhibit : m_options.passwordOn);
    }
    if (key == u"poweron-display") {
        m_optionsSet = true;
        return setList(key, value, lists(List::PowerOnDisplay), m_options.powerOnDisplay);
    }
    if (key == u"message" || key == u"password") {
        m_optionsSet = true;
        return setBoxText(key, value);
    }
    // "key-p3" has its digit at index 5 and lands in m_keys[2]; the test on the digit keeps the
    // index within 0 to 3.
    if (key.startsWith(u"key-p") && key.size() == 6 && key.at(5) >= u'1' && key.at(5) <= u'4') {
        m_keysSet = true;
        return setList(key, value, m_keyNames, m_keys[key.at(5).digitValue() - 1]);
    }
    return setUserTone(key, value);
}

std::optional<QString> SettingsScript::setUserTone(const QString &key, const QString &value)
{
    if (key == u"user-tones") {
        m_tonesSet = true;
        return setCheck(key, value, m_tones.enabled);
    }
    const int ctcss = slotOfKey(key, u"qt");
    const int dcs = slotOfKey(key, u"dt");
    if (ctcss < 0 && dcs < 0)
        return error(TextId::UnknownSettingsKey, key);
    m_tonesSet = true;
    const bool isCtcss = ctcss >= 0;
    const int maxLength = isCtcss ? UserToneTable::CtcssMaxLength : UserToneTable::DcsMaxLength;
    const auto rule = isCtcss ? BoxCharacters::ctcss : BoxCharacters::dcs;
    // Refuses text the box would not let in, by length or by character; the refusal after it is
    // for text that can be typed but gives no valid cell.
    if (value.size() > maxLength || !BoxCharacters::takenWhole(value, rule))
        return refusal(TextId::CannotBeTyped, key, value);
    const auto cell = isCtcss ? UserToneTable::ctcssCell(value) : UserToneTable::dcsCell(value);
    if (!cell)
        return refusal(TextId::NotAValidValue, key, value);
    (isCtcss ? m_tones.ctcss[ctcss] : m_tones.dcs[dcs]) = *cell;
    return std::nullopt;
}

// The frequency box takes digits, "." and ","; leaving it checks the text against the limits
// and rounds it to the selected step. A new step rounds the box's frequency to its unit.
std::optional<QString> SettingsScript::setVfo(
    int vfo, const QString &field, const QString &key, const QString &value)
{
    VfoValues &v = m_options.vfo[vfo];
    if (field == u"freq") {
        if (value.size() > OptionLayout::FrequencyTextLength
            || !BoxCharacters::takenWhole(value, BoxCharacters::frequency))
            return refusal(TextId::CannotBeTyped, key, value);
        // Rounds to the step selected at this moment. A frequency given before a new step is
        // rounded here for the old step and again below for the new one, so the order of the two
        // calls can change the result.
        v.frequency = OptionLayout::checkedFrequency(
            value, OptionLayout::unitOfStep(v.step), m_workspace.state());
        return std::nullopt;
    }
    if (field == u"rx-tone" || field == u"tx-tone")
        return setList(key, value, m_toneNames, field == u"rx-tone" ? v.rxTone : v.txTone);
    for (const VfoList &list : vfoLists) {
        if (field != list.field)
            continue;
        if (auto refused = setList(key, value, lists(list.list), v.*list.position))
            return refused;
        // An empty frequency means the VFO has none, and a new step leaves it so.
        if (list.list == List::Step && !v.frequency.isEmpty())
            v.frequency = Frequency::roundToUnit(v.frequency, OptionLayout::unitOfStep(v.step));
        return std::nullopt;
    }
    return error(TextId::UnknownSettingsKey, key);
}

// The message box takes digits, letters (as capitals), space, "-" and "_", at most five; the
// password box at most four digits, padded to four.
std::optional<QString> SettingsScript::setBoxText(const QString &key, const QString &value)
{
    const bool message = key == u"message";
    const std::optional<QString> text = BoxCharacters::takenWhole(
        value, message ? BoxCharacters::message : BoxCharacters::password);
    if (!text
        || text->size() > (message ? OptionLayout::MessageLength : OptionLayout::PasswordLength))
        return refusal(TextId::CannotBeTyped, key, value);
    if (message)
        m_options.message = *text;
    else
        m_options.password = OptionLayout::paddedPassword(*text);
    return std::nullopt;
}

// An entry is taken as the list shows it, else in other letter case; a list of On and Off (or
// Yes and No) also takes the words of a check box, as YAML readers write them (true, false).
std::optional<QString> SettingsScript::setList(
    const QString &key, const QString &value, const Lists &lists, int &position) const
{
    // Caught first, as an empty entry in a list would otherwise match.
    if (value.isEmpty())
        return refusal(TextId::NotAListEntry, key, value);
    // The exact spelling is tried in every language before letter case is ignored, so a loose
    // match in one language cannot win over an exact one in another. A position means the same in
    // each language, so the one that matched need not be kept.
    for (Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QStringList &entries : lists) {
            const qsizetype index = entryIndex(entries, value, sensitivity);
            if (index >= 0) {
                position = static_cast<int>(index);
                return std::nullopt;
            }
        }
    }
    if (const std::optional<bool> on = switchWord(value)) {
        const QStringList &english = lists[0];
        for (const auto &[yes, no] : {std::pair {On, Off}, std::pair {u"yes"_qs, u"no"_qs}}) {
            const qsizetype onAt = entryIndex(english, yes, Qt::CaseInsensitive);
            const qsizetype offAt = entryIndex(english, no, Qt::CaseInsensitive);
            // Both words have to be entries. The beep list has Off and On, so "true" gives
            // position 1 and "false" position 0; the time-out list has Off but no On, so it
            // refuses both words.
            if (onAt >= 0 && offAt >= 0) {
                position = static_cast<int>(*on ? onAt : offAt);
                return std::nullopt;
            }
        }
    }
    return refusal(TextId::NotAListEntry, key, value);
}

// A check box takes on and off in any letter case, and true/false or yes/no.
std::optional<QString> SettingsScript::setCheck(
    const QString &key, const QString &value, bool &state) const
{
    const std::optional<bool> on = switchWord(value);
    if (!on)
        return error(TextId::NotOnOrOff, key, value);
    state = *on;
    return std::nullopt;
}

// Tests whether a VFO tone would point at an empty user tone slot once the script is stored, and
// returns a message for the first such field. A tone the script chooses and a slot it empties can
// both cause this, so the test runs whichever group was marked.
std::optional<QString> SettingsScript::check(const MemoryImage &image) const
{
    // A copy, so that the new user tones can be put in place for the test while the caller's image
    // stays as it is.
    MemoryImage table = image;
    if (m_tonesSet)
        UserToneTable::store(table, m_tones);
    for (int vfo = 0; vfo < OptionLayout::VfoCount; ++vfo) {
        const VfoValues &v = m_options.vfo[vfo];
        for (const auto &[field, tone] :
            {std::pair {u"rx-tone"_qs, v.rxTone}, {u"tx-tone"_qs, v.txTone}}) {
            if (UserToneSlots::slotEmpty(table, tone))
                return vfoPrefix(vfo) + field + u": "_qs
                    + m_workspace.loadText(TextId::NonstandardToneInvalid);
        }
    }
    return std::nullopt;
}

// Writes whole groups: a single option given stores the full set with both VFOs, the rest as
// loaded. A group that set() did not mark is not written.
void SettingsScript::store(MemoryImage &image) const
{
    if (m_tonesSet)
        UserToneTable::store(image, m_tones);
    if (m_optionsSet)
        OptionLayout::store(image, m_options);
    if (m_keysSet)
        KeyLayout::storeKeys(image, m_keys);
}

InterfaceText SettingsScript::stepName() const
{
    // With no group marked the sum is 0, with several it is 2 or 3; both cases get the general
    // name.
    const int dialogs = int(m_tonesSet) + int(m_optionsSet) + int(m_keysSet);
    if (dialogs != 1)
        return InterfaceText(TextId::EditStep);
    if (m_tonesSet)
        return InterfaceText(TextId::NonstandardTone);
    return InterfaceText(
        m_optionsSet ? TextId::OptionalFeaturesCaption : TextId::KeyAssignmentCaption);
}

namespace {

// Whether two texts of a value say the same: the same text in other letter case, the same
// figure, or the same on/off word.
bool sameValue(const QString &given, const QString &shown)
{
    if (given.compare(shown, Qt::CaseInsensitive) == 0)
        return true;
    // Compared as numbers, "145.5" and "145.50000" count as the same; each text has to be a number
    // as a whole.
    bool givenNumber = false;
    bool shownNumber = false;
    const double a = given.toDouble(&givenNumber);
    const double b = shown.toDouble(&shownNumber);
    if (givenNumber && shownNumber && a == b)
        return true;
    // `on` has to hold a value first, since two texts that are no switch words would compare equal
    // as empty optionals.
    const std::optional<bool> on = switchWord(given);
    return on && on == switchWord(shown);
}

bool showsAs(const QStringList &shown, const QString &given)
{
    return std::any_of(
        shown.begin(), shown.end(), [&](const QString &text) { return sameValue(given, text); });
}

} // namespace

// Loads the settings of `stored` anew and lists the values that read differently: a given one that
// was changed on the way, such as a frequency rounded to the step, and one not given whose text is
// no longer the loaded one.
QList<SettingsScript::StoredOtherwise> SettingsScript::storedOtherwise(
    const Workspace &stored) const
{
    const SettingsScript after(stored);
    QHash<QString, QStringList> shown; // in every language
    for (int language = 0; language < stored.texts().languageCount(); ++language) {
        for (const auto &[key, value] : after.lines(language))
            shown[key].append(value);
    }
    QList<StoredOtherwise> otherwise;
    for (const auto &[line, value] : after.lines()) {
        const QString &key = line; // clang does not capture a structured binding in a lambda
        const QStringList before = m_loaded.values(key);
        const auto given = m_given.constFind(key);
        const bool wasGiven = given != m_given.cend();
        // A given value is compared loosely through sameValue(); a value not given needs one of
        // its loaded texts to appear again exactly. m_loaded is filled in the constructor and
        // set() does not change it, so it still shows the state before the edit.
        const bool same = wasGiven
            ? showsAs(shown.value(key), *given)
            : std::any_of(before.begin(), before.end(),
                [&](const QString &text) { return shown.value(key).contains(text); });
        if (!same) {
            // values() gives the Chinese text first, then the English one
            const bool english = m_workspace.state().language != 1;
            otherwise.append({key, wasGiven ? *given : QString(), wasGiven, value,
                before.isEmpty() ? QString() : (english ? before.last() : before.first())});
        }
    }
    return otherwise;
}

QString SettingsScript::StoredOtherwise::describe(const Workspace &workspace) const
{
    if (wasGiven)
        return workspace.loadText(TextId::StoredOtherwise).arg(key, given, stored);
    return workspace.loadText(TextId::StoredWithoutBeingGiven).arg(key, stored, before);
}

// The outer index is the language and the inner one the list position; setList() depends on both,
// taking lists[0] as the English entries.
SettingsScript::Lists SettingsScript::lists(List list) const
{
    const TextTable &texts = m_workspace.texts();
    Lists lists;
    for (int language = 0; language < texts.languageCount(); ++language)
        lists.append(OptionLists::entries(texts, language, list));
    return lists;
}

QString SettingsScript::listText(List list, int position, int language) const
{
    // value() and not [], because the position can be -1 and then yields an empty text.
    return OptionLists::entries(m_workspace.texts(), language, list).value(position);
}

// Adds what the key accepts to the plain error, in the interface language; a key without a choice
// gets the error alone.
QString SettingsScript::refusal(int textId, const QString &key, const QString &value) const
{
    const int language = m_workspace.state().language;
    for (const SettingChoice &choice : choices(language)) {
        if (choice.key == key) {
            return m_workspace.loadText(TextId::ChoiceAllowed)
                .arg(error(textId, key, value), choice.describe(m_workspace.texts(), language));
        }
    }
    return error(textId, key, value);
}

QString SettingsScript::error(int textId, const QString &key, const QString &value) const
{
    const QString text = m_workspace.loadText(textId);
    // The key and the value may come from a radio text or the command line.
    const QString shownKey = OutsideText::field(key);
    // Both texts go in with one arg() call, so a "%2" inside the key is not taken for the place of
    // the value. A message without "%2" gets the key only, since arg() warns about an argument it
    // cannot place.
    return text.contains(u"%2") ? text.arg(shownKey, OutsideText::field(value))
                                : text.arg(shownKey);
}
