/*
 * Turns pairs of key and value text into the fields of one BatchSettings, which settings() then
 * hands out. set() compares the key with the fixed names first, next with the step and order keys
 * it builds from a tone prefix, and leaves the rest to setList(), which also answers for unknown
 * keys. Box texts pass through typedInto(), a length check and BatchBoxes::validated(); list words
 * are searched in each language the workspace has. Settings build up over the calls, and a refusal
 * comes back as one line of text.
 */
#include "model/edits/batch_script.h"

#include "model/channels/channel_format.h"
#include "model/channels/frequency.h"
#include "model/edits/workspace.h"
#include "model/texts/text_ids.h"

namespace {

using Box = BatchBoxes::Box;
using OptionList = BatchEdit::OptionList;

// Ties a key to the list its words are looked up in and to the settings field that takes the
// position found. One loop in setList() serves all rows, so a new row is accepted by set() and
// named by keys() without another branch.
struct ListKey
{
    const char16_t *key;
    OptionList list;
    int BatchSettings::*position;
};

// The option lists of the window's lower half, by key.
constexpr ListKey ListKeys[] = {
    {u"power", OptionList::Power, &BatchSettings::power},
    {u"bandwidth", OptionList::Bandwidth, &BatchSettings::bandwidth},
    {u"scan-add", OptionList::ScanAdd, &BatchSettings::scanAdd},
    {u"beat-shift", OptionList::BeatShift, &BatchSettings::beatShift},
    {u"bcl", OptionList::Bcl, &BatchSettings::bcl},
    {u"vox", OptionList::Vox, &BatchSettings::vox},
    {u"option", OptionList::Option, &BatchSettings::option},
};

// The text a box holds after the value is typed into it key by key, or nothing when the box
// drops a key of it.
std::optional<QString> typedInto(Box box, const QString &value)
{
    QString text;
    for (const QChar key : value) {
        // The box judges each key against the text so far and may hand back another character than
        // the one typed, so the returned one is appended. One dropped key refuses the whole value
        // instead of shortening it.
        const QChar taken = BatchBoxes::takenKey(box, key, text, false);
        if (taken.isNull())
            return std::nullopt;
        text.append(taken);
        // The box may rewrite its text after a key; the next key has to be judged against that
        // result.
        text = BatchBoxes::changedText(box, text);
    }
    return text;
}

} // namespace

// Keeps a reference, so the workspace must outlive the script. Both start frequencies begin at the
// workspace's lower limit instead of the BatchSettings default.
BatchScript::BatchScript(const Workspace &workspace)
    : m_workspace(workspace)
{
    const QString lowest = workspace.state().limits.lowText();
    m_settings.rxStart = lowest;
    m_settings.txStart = lowest;
}

// The fixed names repeat the comparisons in set() by hand, so a key added there belongs here too.
// The list keys come from ListKeys.
QStringList BatchScript::keys()
{
    QStringList keys = {u"rx"_qs, u"rx-step"_qs, u"rx-order"_qs, u"tx"_qs, u"offset"_qs,
        u"tx-start"_qs, u"tx-step"_qs, u"tx-order"_qs, u"decode"_qs, u"decode-step"_qs,
        u"decode-order"_qs, u"encode"_qs, u"encode-step"_qs, u"encode-order"_qs};
    for (const ListKey &list : ListKeys)
        keys.append(QString::fromUtf16(list.key));
    keys.append(u"name"_qs);
    return keys;
}

// Stores the numbers unchecked; the batch edit clips the range when it is applied.
void BatchScript::setRange(int first, int last)
{
    m_settings.first = first;
    m_settings.last = last;
}

// Returns nothing when the value was taken. Keys must match exactly, including case.
std::optional<QString> BatchScript::set(const QString &key, const QString &value)
{
    BatchSettings &s = m_settings;
    if (key == u"rx")
        return setBox(Box::Frequency, key, value, s.rxStart);
    if (key == u"rx-step")
        return setBox(Box::Step, key, value, s.rxStepKhz);
    if (key == u"rx-order")
        return setOrder(key, value, s.rxDescending);
    if (key == u"tx") {
        using Mode = BatchSettings::TxMode;
        // The position picks the mode: "same" is 0 and gives Default, "offset" is 1, "own" is 2.
        // The order here and the choice below must agree.
        const QStringList modes = {u"same"_qs, u"offset"_qs, u"own"_qs};
        const qsizetype mode = modes.indexOf(value.toLower());
        if (mode < 0)
            return refused(TextId::NotAValidValue, key, value);
        s.txMode = mode == 0 ? Mode::Default : (mode == 1 ? Mode::Offset : Mode::OwnStart);
        return std::nullopt;
    }
    if (key == u"offset")
        return setBox(Box::Offset, key, value, s.offset, &s.offsetMinus);
    if (key == u"tx-start")
        return setBox(Box::Frequency, key, value, s.txStart);
    if (key == u"tx-step")
        return setBox(Box::Step, key, value, s.txStepKhz);
    if (key == u"tx-order")
        return setOrder(key, value, s.txDescending);
    if (key == u"decode")
        return setTone(key, value, s.decode);
    if (key == u"encode") {
        s.encodeDefault = value.compare(u"same"_qs, Qt::CaseInsensitive) == 0;
        return s.encodeDefault ? std::nullopt : setTone(key, value, s.encode);
    }
    // Covers four keys: the order and the step of each tone. Plain "decode" and "encode" have
    // already returned above.
    for (auto [name, steps] :
        {std::pair {u"decode", &s.decode}, std::pair {u"encode", &s.encode}}) {
        const QString prefix = QString::fromUtf16(name);
        if (key == prefix + u"-order"_qs)
            return setOrder(key, value, steps->descending);
        if (key == prefix + u"-step"_qs) {
            // The field is a number while the box check yields text, so the text lands here first
            // and is converted only once accepted.
            QString interval;
            if (auto why = setBox(Box::Interval, key, value, interval))
                return why;
            steps->interval = BatchBoxes::wholeValue(interval);
            return std::nullopt;
        }
    }
    if (key == u"name")
        return setBox(Box::Name, key, value, s.name);
    return setList(key, value);
}

// `field` is written only after all checks have passed. `minus` is given for the offset alone,
// whose sign is kept apart from its digits: "-0.60000" sets it and types "0.60000".
std::optional<QString> BatchScript::setBox(
    Box box, const QString &key, const QString &value, QString &field, bool *minus)
{
    QString digits = value.trimmed();
    if (minus && (digits.startsWith(u'-') || digits.startsWith(u'+'))) {
        *minus = digits.startsWith(u'-');
        digits.remove(0, 1);
    }
    const std::optional<QString> typed = typedInto(box, digits);
    // typedInto() does not look at the length, so the finished text is measured here. Only a name
    // may be empty, which clears it.
    if (!typed || typed->size() > BatchBoxes::maxLength(box)
        || (box != Box::Name && typed->isEmpty()))
        return refused(TextId::CannotBeTyped, key, value);
    const BatchBoxes::Validated checked = BatchBoxes::validated(box, *typed, m_workspace.state());
    if (checked.outOfRange)
        return key + u": "_qs + m_workspace.loadText(TextId::FrequencyIsOutOfRange);
    field = checked.text;
    return std::nullopt;
}

// "random" sets only the flag and leaves the start tone as it was; a named tone switches the flag
// off again.
std::optional<QString> BatchScript::setTone(
    const QString &key, const QString &value, BatchSettings::ToneSteps &steps)
{
    if (value.compare(u"random"_qs, Qt::CaseInsensitive) == 0) {
        steps.random = true;
        return std::nullopt;
    }
    // The first language with a match wins, and only the position is kept, not the language.
    for (int language = 0; language < m_workspace.texts().languageCount(); ++language) {
        const ChannelFormat format(m_workspace.texts(), language);
        const QStringList names = format.listItems(ChannelColumn::Decode);
        // " none " becomes "NONE" and is swapped for the word of the language being tried, which
        // may differ from it.
        const qsizetype index = names.indexOf(
            value.trimmed().toUpper() == u"NONE" ? format.words().none : value.trimmed().toUpper());
        if (index >= 0) {
            steps.start = int(index);
            steps.random = false;
            return std::nullopt;
        }
    }
    return refused(TextId::NotAListEntry, key, value);
}

std::optional<QString> BatchScript::setList(const QString &key, const QString &value)
{
    for (const ListKey &list : ListKeys) {
        if (key != QString::fromUtf16(list.key))
            continue;
        for (int language = 0; language < m_workspace.texts().languageCount(); ++language) {
            const ChannelFormat format(m_workspace.texts(), language);
            const QStringList items = BatchEdit::optionItems(list.list, format.words());
            for (qsizetype i = 0; i < items.size(); ++i) {
                if (items.at(i).compare(value.trimmed(), Qt::CaseInsensitive) == 0) {
                    // Reads as m_settings.*(list.position): the row's member pointer selects the
                    // field to set.
                    m_settings.*list.position = int(i);
                    return std::nullopt;
                }
            }
        }
        // The key had a row but no language has the word, hence another text than for an unknown
        // key.
        return refused(TextId::NotAListEntry, key, value);
    }
    return refused(TextId::UnknownSettingsKey, key, value);
}

std::optional<QString> BatchScript::setOrder(
    const QString &key, const QString &value, bool &descending)
{
    const QString order = value.toLower();
    if (order != u"up" && order != u"down")
        return refused(TextId::NotAValidValue, key, value);
    descending = order == u"down";
    return std::nullopt;
}

QString BatchScript::refused(int textId, const QString &key, const QString &value) const
{
    const QString text = m_workspace.loadText(textId);
    // Some texts name only the key. With two arguments arg() fills both places in one pass, so a
    // value that itself contains "%2" stays as written.
    return text.contains(u"%2") ? text.arg(key, value) : text.arg(key);
}
