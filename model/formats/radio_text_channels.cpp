/*
 * Carries the programmed channels between a workspace and a YAML sequence. Writing turns each
 * programmed channel into one map of its number and its grid texts. Reading has two steps: the
 * first checks the shape of the list and gathers its entries in m_entries, the second enters them
 * through a ChannelRowsEdit on a scratch workspace and hands the result back to the caller's
 * image. So the gathering has to come before the storing. Either step ends at the first problem,
 * and a refused cell leaves the image as it was. The Keys table ties text keys to grid columns in
 * both directions.
 */
#include "model/formats/radio_text_channels.h"

#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/edits/channel_rows_edit.h"
#include "model/edits/workspace.h"
#include "model/formats/radio_text_yaml.h"
#include "model/settings/setting_choice.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/switch_word.h"
#include "model/texts/text_ids.h"

#include <QHash>
#include <algorithm>

namespace RadioTextChannels {
namespace {

using RadioText::Problem;
using RadioTextYaml::Event;
using RadioTextYaml::problemAt;
using RadioTextYaml::text;
using RadioTextYaml::utf8;
using RadioTextYaml::writeValue;

// Kept out of Keys because it has no grid column, so code that walks the table has to treat the
// number on its own.
const QString NumberKey = u"number"_qs;

// The grid's columns in the text, in the grid's order. The beat shift is not stored.
constexpr Key Keys[] = {{"rx", ChannelColumn::Rx}, {"tx", ChannelColumn::Tx},
    {"decode", ChannelColumn::Decode}, {"encode", ChannelColumn::Encode},
    {"power", ChannelColumn::Power}, {"bandwidth", ChannelColumn::Bandwidth},
    {"scan-add", ChannelColumn::ScanAdd}, {"bcl", ChannelColumn::Bcl}, {"vox", ChannelColumn::Vox},
    {"option", ChannelColumn::Option}, {"name", ChannelColumn::Name}};

// The match is case-sensitive. -1 comes back for an unknown key and for NumberKey too, so a caller
// has to compare with NumberKey before it calls the key unknown.
int columnOf(const QString &key)
{
    for (const Key &k : Keys) {
        if (key == QLatin1String(k.name))
            return k.column;
    }
    return -1;
}

// The reverse of columnOf(), for naming a cell in a note. A column without a key, such as the beat
// shift, gives an empty string.
QLatin1String keyOf(int column)
{
    for (const Key &k : Keys) {
        if (k.column == column)
            return QLatin1String(k.name);
    }
    return {};
}

int languageOf(const Workspace &workspace)
{
    return workspace.state().language;
}

// The list items of every list column in every language, to take a list item of another
// language, or in other letter case, as the same item in the workspace's; the switch columns
// (scan add, BCL, VOX) take true/false and on/off words too.
class ListItems
{
public:
    // The switch words are loaded in the workspace's language alone, since they are only ever
    // results, while the lists are gathered in every language because they are what a text is
    // matched against.
    explicit ListItems(const Workspace &workspace)
        : m_words(ChannelWords::load(workspace.texts(), languageOf(workspace)))
    {
        // The workspace's language first: its item wins where two languages share a word.
        QList<int> languages = {languageOf(workspace)};
        for (int language = 0; language < workspace.texts().languageCount(); ++language) {
            if (language != languages.first())
                languages.append(language);
        }
        for (const int language : languages) {
            const ChannelFormat format(workspace.texts(), language);
            for (const Key &key : Keys) {
                const int column = key.column;
                // Frequencies and names have no list, so they get no entry in m_items and
                // inLanguage() returns them unchanged.
                if (column != ChannelColumn::Rx && column != ChannelColumn::Tx
                    && column != ChannelColumn::Name)
                    m_items[column].append(format.listItems(column));
            }
        }
    }

    // `text` in the workspace's language: an item of either language's list as the item at
    // its place, any other text as it is.
    QString inLanguage(int column, const QString &text) const
    {
        // An exact item of the workspace's own list is returned at once, before the looser
        // comparison below could match it to something else.
        const auto items = m_items.constFind(column);
        if (items == m_items.cend() || items->first().contains(text))
            return text;
        // Items correspond by position: a text that equals the item at index 2 of another
        // language's list, apart from letter case, becomes the item at index 2 of the first list.
        // This needs the lists of a column to have the same order in each language. Should the
        // first list be shorter, value() gives an empty string.
        for (const QStringList &list : *items) {
            for (qsizetype index = 0; index < list.size(); ++index) {
                if (list[index].compare(text, Qt::CaseInsensitive) == 0)
                    return items->first().value(index);
            }
        }
        // Reached only when no list holds the text, so a real list item wins over a switch word.
        // With `true`, scan add becomes the word for yes, while BCL and VOX become the word for
        // on; other columns keep the text.
        const std::optional<bool> on = switchWord(text);
        if (on && column == ChannelColumn::ScanAdd)
            return *on ? m_words.yes : m_words.no;
        if (on && (column == ChannelColumn::Bcl || column == ChannelColumn::Vox))
            return *on ? m_words.on : m_words.off;
        return text;
    }

private:
    ChannelWords m_words;
    QHash<int, QList<QStringList>> m_items; // by column, the workspace's language first
};

// A refused cell as the grid says it and, for a list column, the entries of its list, for a
// frequency out of range the range.
QString refusal(const Workspace &workspace, const ChannelRowsEdit &edit,
    const ChannelFormat &format, int column)
{
    // Reads the last problem of the edit, so it must be called straight after an enter() that was
    // refused; last() needs a list that is not empty.
    const ChannelRowsEdit::Problem &problem = edit.problems().last();
    QString why = edit.describe(problem);
    const int language = workspace.state().language;
    if (problem.verdict == CellEditRules::Verdict::OutOfRange) {
        const FrequencyLimits &limits = workspace.state().limits;
        return workspace.loadText(TextId::ChoiceAllowed)
            .arg(why,
                workspace.loadText(TextId::ChoiceChannelFrequency)
                    .arg(QString::number(limits.checkLow), QString::number(limits.checkHigh)));
    }
    const QStringList items = format.listItems(column);
    if (items.isEmpty())
        return why;
    return workspace.loadText(TextId::ChoiceAllowed)
        .arg(why, SettingChoice::list({}, items).describe(workspace.texts(), language));
}

} // namespace

QList<Key> keys()
{
    return {std::begin(Keys), std::end(Keys)};
}

void write(RadioTextYaml::Writer &out, const Workspace &workspace)
{
    // The values are written in language 0 whatever the workspace's language is, so the same
    // channels give the same values everywhere. Only the captions, which are comments, follow the
    // workspace.
    const ChannelFormat format(workspace.texts(), 0);
    const ChannelFormat captions(workspace.texts(), languageOf(workspace));
    // The key and the sequence are opened at the first programmed channel. With none programmed,
    // nothing is written, not even an empty list.
    bool open = false;
    for (int number = 1; number <= ChannelCount; ++number) {
        const Channel &channel = workspace.channel(number);
        if (!channel.isProgrammed())
            continue;
        if (!open) {
            out << Event::Key << "channels" << Event::Value << Event::BeginSequence;
            open = true;
        }
        out << Event::BeginMap << Event::Key << utf8(NumberKey) << Event::Value
            << std::to_string(number);
        for (const Key &key : Keys) {
            const bool figure = key.column == ChannelColumn::Rx || key.column == ChannelColumn::Tx;
            out << Event::Key << key.name << Event::Value;
            writeValue(out, format.text(channel, key.column),
                figure ? RadioTextYaml::Kind::Figure : RadioTextYaml::Kind::Text);
            RadioTextYaml::caption(out, captions.headerText(key.column));
        }
        out << Event::EndMap;
    }
    if (open)
        out << Event::EndSequence;
}

std::optional<Problem> Reader::take(const YamlNode &key, const YamlNode &list)
{
    // A `channels` key with nothing after it is accepted and gives no entries.
    if (list.isNull())
        return std::nullopt;
    if (!list.isSequence())
        return problemAt(list, m_base.loadText(TextId::TextNotAList).arg(u"channels"_qs), key);
    for (const YamlNode &entry : list.items) {
        if (auto problem = takeEntry(entry))
            return problem;
    }
    return std::nullopt;
}

std::optional<Problem> Reader::takeEntry(const YamlNode &entry)
{
    if (!entry.isMap())
        return problemAt(entry, m_base.loadText(TextId::TextNotASection).arg(u"channels"_qs));
    // The number 0 stands for "not given yet", which works because valid numbers start at 1. Node
    // lines count from 0, the lines shown to the user from 1.
    Entry taken {0, entry.line + 1, {}};
    QHash<QString, int> lineOf;
    for (const YamlEntry &field : entry.entries) {
        const QString key = text(field.key);
        const QString path = u"channels."_qs + key;
        const int column = columnOf(key);
        if (column < 0 && key != NumberKey) {
            QStringList known {NumberKey};
            for (const Key &k : Keys)
                known.append(QLatin1String(k.name));
            return problemAt(field.key, RadioTextYaml::unknownKey(m_base, path, known));
        }
        if (const auto first = lineOf.constFind(key); first != lineOf.cend())
            return problemAt(field.key,
                m_base.loadText(TextId::TextRepeatedKey)
                    .arg(OutsideText::field(path), QString::number(*first)));
        lineOf.insert(key, field.key.line + 1);
        if (!field.value.isScalar() && !field.value.isNull())
            return problemAt(field.value,
                m_base.loadText(TextId::TextNotAValue).arg(OutsideText::field(path)), field.key);
        // An empty value may have no place of its own. Its key is kept instead, so that a refusal
        // in store(), long after the parsing, can still point into the text.
        const YamlNode place = field.value.isNull() ? field.key : field.value;
        if (column >= 0) {
            taken.fields.push_back({column, text(field.value), place});
            continue;
        }
        // toInt() gives 0 for a text that is no whole number, and 0 itself fails the range check.
        // So after the loop a number of 0 can only mean that the key was missing.
        bool isNumber = false;
        taken.number = text(field.value).toInt(&isNumber);
        if (!isNumber || taken.number < 1 || taken.number > ChannelCount)
            return problemAt(place,
                m_base.loadText(TextId::RecordAndField)
                    .arg(OutsideText::field(path) + u" \""_qs
                            + OutsideText::field(text(field.value)) + u'"',
                        m_base.loadText(TextId::CsvNotAChannel)));
    }
    if (taken.number == 0)
        return problemAt(
            entry, m_base.loadText(TextId::TextNotAValue).arg(u"channels."_qs + NumberKey));
    // front() has an element here, since a valid number was found among the fields.
    for (const Entry &earlier : m_entries) {
        if (earlier.number == taken.number)
            return problemAt(entry.entries.front().key,
                m_base.loadText(TextId::TextRepeatedChannel)
                    .arg(QString::number(taken.number), QString::number(earlier.line)));
    }
    // The cells are later entered from left to right, so the order of the keys in the text does
    // not affect the result.
    std::sort(taken.fields.begin(), taken.fields.end(),
        [](const Field &a, const Field &b) { return a.column < b.column; });
    m_entries.push_back(std::move(taken));
    return std::nullopt;
}

// The channels are entered in a workspace of their own over `image`, so that their checks see
// the user tones and frequency limits the text leaves, and the grid's store writes them.
std::optional<Problem> Reader::store(MemoryImage &image, QList<Problem> *notes) const
{
    if (m_entries.empty())
        return std::nullopt;
    // The image comes from the caller and the model, limits and language from the base. `format`
    // and `items` are both built from the scratch, so the texts they compare are in one language.
    Workspace scratch;
    scratch.setModel(m_base.state().model);
    scratch.setFrequencyLimits(m_base.state().limits);
    scratch.setLanguage(languageOf(m_base));
    scratch.replaceImage(image, Workspace::Replacement::Clean);
    const ChannelFormat format(scratch.texts(), scratch.state().language);
    ChannelRowsEdit edit(scratch);
    const ListItems items(scratch);
    for (const Entry &entry : m_entries) {
        bool started = false;
        for (const Field &field : entry.fields) {
            // Once a row is started, the comparison is with the row as edited so far and no longer
            // with the stored channel, so that changes made by the cells before it count.
            const QString shown = format.text(
                started ? edit.channel() : scratch.channel(entry.number), field.column);
            if (YamlScalars::sameFigure(shown, field.text))
                continue;
            const QString typed = items.inLanguage(field.column, field.text);
            if (shown == typed)
                continue;
            // The row is started at the first cell that differs. A channel whose texts all match
            // never becomes a row of the edit and so is not written.
            if (!started)
                edit.startRow(entry.number, ChannelRowsEdit::Start::Current, entry.line);
            started = true;
            if (edit.enter(field.column, typed) != CellEditRules::Verdict::Accepted)
                return problemAt(field.node, refusal(scratch, edit, format, field.column));
        }
    }
    // The rows must be committed before the image is taken from the scratch. A refusal above
    // returns earlier, so the caller's image receives either all changes or none.
    edit.commit({});
    image = scratch.image();
    if (!notes)
        return std::nullopt;
    // A second pass after the commit, because only now does the scratch show what was really
    // stored. A difference in letter case alone is not worth a note. The note quotes field.text,
    // the words of the user, and not their translation; its key reads like `channel 5 rx`.
    for (const Entry &entry : m_entries) {
        for (const Field &field : entry.fields) {
            const QString shown = format.text(scratch.channel(entry.number), field.column);
            const QString typed = items.inLanguage(field.column, field.text);
            if (YamlScalars::sameFigure(shown, typed)
                || shown.compare(typed, Qt::CaseInsensitive) == 0)
                continue;
            const QString key = u"channel %1 %2"_qs.arg(entry.number).arg(keyOf(field.column));
            notes->append(problemAt(
                field.node, m_base.loadText(TextId::StoredOtherwise).arg(key, field.text, shown)));
        }
    }
    return std::nullopt;
}

} // namespace RadioTextChannels
