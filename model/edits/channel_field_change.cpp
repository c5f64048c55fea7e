/*
 * Plans and stores changes to chosen fields of many channels. Request collects the typed texts;
 * plan() runs one Planning per channel, which edits a copy through CellEditRules, tests the result
 * against the model's band, and encodes and decodes it in a scratch image to learn what the record
 * would hold. Nothing in the workspace changes until apply() takes the outcomes marked Changed and
 * hands the whole channel list to ChannelEdits. Outcomes carry complete channel values, so a plan
 * should be applied before the channels are edited in another way, or those edits are overwritten.
 */
#include "model/edits/channel_field_change.h"

#include "model/channels/channel_codec.h"
#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_record.h"
#include "model/channels/frequency.h"
#include "model/edits/cell_edit_rules.h"
#include "model/edits/channel_edits.h"
#include "model/edits/frequency_limits.h"
#include "model/edits/workspace.h"
#include "model/image/memory_image.h"
#include "model/image/radio_model.h"
#include "model/texts/edit_text_ids.h"
#include "model/texts/text_ids.h"

#include <algorithm>
#include <cmath>

using namespace ChannelColumn;
using Frequency::F10;

namespace {

// 10 Hz units in a kHz and in a MHz.
constexpr F10 UnitsPerKhz = 100;
constexpr F10 UnitsPerMhz = 100'000;

// A signed decimal ("-0.6", "+5", "12.5"), or nothing for any other text.
std::optional<double> signedNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// "CH01" -> "CH" and the digits "01".
std::pair<QString, QString> sequenceParts(const QString &start)
{
    // Counts back over trailing digits only: "CH01" stops at 2, giving "CH" and "01", while "A1B"
    // stays at 3 and gives no digits.
    qsizetype digits = start.size();
    while (digits > 0 && start.at(digits - 1).isDigit())
        --digits;
    return {start.left(digits), start.mid(digits)};
}

} // namespace

bool ChannelFieldChange::Request::set(const QString &key, const QString &value)
{
    static const QMap<QString, int> columns
        = {{u"rx"_qs, Rx}, {u"tx"_qs, Tx}, {u"decode"_qs, Decode}, {u"encode"_qs, Encode},
            {u"power"_qs, Power}, {u"bandwidth"_qs, Bandwidth}, {u"scan-add"_qs, ScanAdd},
            {u"bcl"_qs, Bcl}, {u"vox"_qs, Vox}, {u"option"_qs, Option}, {u"name"_qs, Name}};
    // Setting a key again replaces its value. The four derived changes have optionals of their
    // own, so an empty text still counts as given.
    if (const auto column = columns.constFind(key); column != columns.cend())
        values.insert(*column, value);
    else if (key == u"offset")
        txOffsetMhz = value;
    else if (key == u"shift")
        shiftKhz = value;
    else if (key == u"name-prefix")
        namePrefix = value;
    else if (key == u"name-sequence")
        nameSequence = value;
    else
        return false;
    return true;
}

bool ChannelFieldChange::Request::isEmpty() const
{
    return values.isEmpty() && !txOffsetMhz && !shiftKhz && !namePrefix && !nameSequence;
}

QList<int> ChannelFieldChange::Request::columns() const
{
    QList<int> columns = values.keys();
    if (shiftKhz)
        columns += {Rx, Tx};
    if (txOffsetMhz)
        columns += Tx;
    if (namePrefix || nameSequence)
        columns += Name;
    // std::unique drops only neighbouring duplicates, hence the sort first. An RX value with a
    // shift collects Rx, Rx, Tx and leaves Rx, Tx; stepName() relies on each column being counted
    // once.
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return columns;
}

// Works out one channel: its value changed field by field through the cell rules, then
// checked against the band and compared with what its record would store.
class ChannelFieldChange::Planning
{
public:
    Planning(const ChannelFieldChange &change, int number, int sequenceIndex)
        : m_workspace(change.m_workspace)
        , m_request(change.m_request)
        , m_rules(change.m_workspace)
        , m_number(number)
        , m_sequenceIndex(sequenceIndex)
    {
        m_outcome.number = number;
        m_outcome.before = m_workspace.channel(number);
        m_channel = m_outcome.before;
    }

    Outcome run()
    {
        // Later steps read *m_channel.rx, so a channel without an RX goes on only when the request
        // brings one, which changeFrequencies() enters first.
        if (!m_channel.isProgrammed() && !m_request.values.contains(Rx)) {
            m_outcome.fate = Fate::Skipped;
            m_outcome.notes.append(
                {true, Number, {}, m_workspace.loadText(TextId::FieldChangeNotProgrammed)});
            return m_outcome;
        }
        // The order matters: the RX must be in place before cells that need a programmed channel,
        // and the band test needs the final frequencies. The chain stops at the first step that
        // fails, and a refused outcome keeps a default after, which apply() does not store.
        if (!(changeFrequencies() && changeLists() && changeName() && insideBand())) {
            m_outcome.fate = Fate::Refused;
            return m_outcome;
        }
        noteStoredOtherwise();
        // Here after is the decoded record, not the typed value, so a value rounded back to what
        // the channel already held counts as Unchanged, though its note stays.
        m_outcome.fate = m_outcome.after == m_outcome.before ? Fate::Unchanged : Fate::Changed;
        return m_outcome;
    }

private:
    // `text` into the cell of `column`; a refusal names the value as it was asked for.
    bool enter(int column, const QString &text, const QString &asked = {})
    {
        const CellEditRules::Verdict verdict
            = m_rules.enterText(m_channel, {m_number, column}, text);
        if (verdict == CellEditRules::Verdict::Accepted)
            return true;
        // A null asked means that text is what the user gave; changeLists() passes the original
        // word, so the note does not show the translated one.
        return refuse(column, asked.isNull() ? text : asked, m_rules.reason(verdict));
    }
    bool refuse(int column, const QString &given, const QString &reason)
    {
        m_outcome.notes.append({true, column, given, reason});
        return false;
    }
    // The frequency a signed MHz or kHz text moves `from` to, or a refusal of `column`.
    std::optional<F10> moved(F10 from, const QString &text, F10 unitsPerStep, int column)
    {
        const std::optional<double> steps = signedNumber(text);
        if (!steps)
            return refuse(column, text, m_workspace.loadText(TextId::NotAFrequency)), std::nullopt;
        // Rounds to the nearest 10 Hz unit, since a cast alone would cut a product lying just
        // below a whole number. "-0.6" MHz is -60000 units, so 43890000 (438.9 MHz) becomes
        // 43830000.
        return from + static_cast<F10>(std::llround(*steps * double(unitsPerStep)));
    }

    bool changeFrequencies()
    {
        // Each stage builds on the one before: a typed RX, then the shift, then TX from the
        // resulting RX, then a typed TX, which wins over both. RX 145.000 with shift "12.5" and
        // offset "-0.6" gives RX 145.0125 and TX 144.4125 before any rounding.
        if (m_request.values.contains(Rx) && !enter(Rx, m_request.values.value(Rx)))
            return false;
        if (m_request.shiftKhz) {
            // Both targets are worked out before either cell is entered, so entering the new RX
            // cannot influence the TX being shifted. An unreadable shift therefore leaves two
            // notes, one for RX and one for TX.
            const std::optional<F10> rx
                = moved(*m_channel.rx, *m_request.shiftKhz, UnitsPerKhz, Rx);
            const std::optional<F10> tx = moved(m_channel.tx, *m_request.shiftKhz, UnitsPerKhz, Tx);
            if (!rx || !tx || !enter(Rx, Frequency::mhzText(*rx))
                || !enter(Tx, Frequency::mhzText(*tx)))
                return false;
        }
        if (m_request.txOffsetMhz) {
            const std::optional<F10> tx
                = moved(*m_channel.rx, *m_request.txOffsetMhz, UnitsPerMhz, Tx);
            if (!tx || !enter(Tx, Frequency::mhzText(*tx)))
                return false;
        }
        return !m_request.values.contains(Tx) || enter(Tx, m_request.values.value(Tx));
    }

    bool changeLists()
    {
        for (const int column : {Decode, Encode, Power, Bandwidth, ScanAdd, Bcl, Vox, Option}) {
            if (!m_request.values.contains(column))
                continue;
            const QString given = m_request.values.value(column);
            if (!enter(column, currentWord(m_workspace, column, given), given))
                return false;
        }
        return true;
    }

    bool changeName()
    {
        QString name;
        // Only one naming applies: a full name wins over a sequence, and a sequence over a prefix.
        if (m_request.values.contains(Name))
            name = m_request.values.value(Name);
        else if (m_request.nameSequence)
            name = sequenceName();
        else if (m_request.namePrefix)
            name = *m_request.namePrefix + m_channel.name;
        else
            return true;
        // Kept in full because entering may shorten the name in m_channel; noteStoredOtherwise()
        // compares this text with the stored one.
        m_askedName = name;
        return enter(Name, name);
    }

    QString sequenceName() const
    {
        const auto [prefix, digits] = sequenceParts(*m_request.nameSequence);
        // "CH08" at index 2 gives 8 + 2 = 10, so "CH10"; "CH01" at index 1 is padded to "CH02".
        // Padding never cuts, so "CH9" goes on to "CH10", and "CH" without digits counts from 1:
        // "CH1", "CH2".
        const int first = digits.isEmpty() ? 1 : digits.toInt();
        const QString number = QString::number(first + m_sequenceIndex);
        return prefix + number.rightJustified(digits.size(), u'0');
    }

    bool insideBand()
    {
        // Runs whatever fields were asked for: a channel whose frequency already lies outside the
        // model's band is refused even when only its power changes. RX is tested first, so one
        // note is given when both are outside.
        const auto [low, high] = RadioModel::bandMhz(m_workspace.state().model);
        const auto outside = [&](F10 f) {
            return !insideModelBand(m_workspace.state().model, f);
        };
        if (outside(*m_channel.rx))
            return refuse(Rx, Frequency::mhzText(*m_channel.rx),
                m_workspace.loadText(TextId::ImportOutsideModelBand).arg(low).arg(high));
        if (outside(m_channel.tx))
            return refuse(Tx, Frequency::mhzText(m_channel.tx),
                m_workspace.loadText(TextId::ImportTxOutsideBand).arg(low).arg(high));
        return true;
    }

    // What the record stores of the changed fields, where it differs from what was asked:
    // a frequency on the raster, a shortened name, the encode tone the radio adds.
    void noteStoredOtherwise()
    {
        MemoryImage scratch = m_workspace.image();
        const int record = ChannelRecord::address(m_number);
        ChannelCodec::encode(scratch, record, m_channel);
        m_outcome.after = ChannelCodec::decode(scratch, record);
        m_outcome.after.beatShift = m_channel.beatShift;
        const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
        const QList<int> asked = m_request.columns();
        // Columns not asked for are compared too, because storing can alter a field the request
        // did not name, such as an encode tone added where the channel had none.
        for (int column = Rx; column < ChannelColumn::Count; ++column) {
            const QString held = format.text(m_outcome.after, column);
            const QString wanted = !asked.contains(column) ? format.text(m_channel, column)
                : column == Name                           ? m_askedName
                                                           : askedText(column);
            // A field not asked for is in the current language on both sides.
            const bool same
                = asked.contains(column) ? sameValue(column, wanted, held) : wanted == held;
            if (column == BeatShift || wanted.isNull() || same)
                continue;
            const bool encodeAdded = column == Encode && m_channel.encode.isNone();
            const int reason = encodeAdded ? TextId::ImportEncodeToneAdded
                : column == Name           ? TextId::ImportNameShortened
                                           : TextId::ImportStoredAs;
            m_outcome.notes.append({false, column, wanted, m_workspace.loadText(reason).arg(held)});
        }
    }
    QString askedText(int column) const
    {
        if (m_request.values.contains(column))
            return m_request.values.value(column);
        const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
        return column == Tx && !m_request.txOffsetMhz && !m_request.shiftKhz
            ? QString()
            : format.text(m_channel, column);
    }
    bool sameValue(int column, const QString &asked, const QString &held) const
    {
        if (column == Rx || column == Tx)
            return Frequency::sameDecimal(asked, held);
        if (column == Name)
            return asked == held;
        return currentWord(m_workspace, column, asked).compare(held, Qt::CaseInsensitive) == 0;
    }

    Workspace &m_workspace;
    // A reference into the ChannelFieldChange, which must outlive this object; plan() uses each
    // Planning as a temporary.
    const Request &m_request;
    CellEditRules m_rules;
    const int m_number;
    const int m_sequenceIndex;
    Channel m_channel;
    QString m_askedName;
    Outcome m_outcome;
};

ChannelFieldChange::ChannelFieldChange(Workspace &workspace, Request request)
    : m_workspace(workspace)
    , m_request(std::move(request))
{
}

QList<ChannelFieldChange::Outcome> ChannelFieldChange::plan(const QList<int> &numbers) const
{
    QList<Outcome> outcomes;
    // Skipped channels use up no sequence number, refused ones do. With "CH01" and three channels,
    // a skipped second one gives CH01 and CH02, a refused second one CH01 and CH03.
    int sequenceIndex = 0;
    for (const int number : numbers) {
        Outcome outcome = Planning(*this, number, sequenceIndex).run();
        if (outcome.fate != Fate::Skipped)
            ++sequenceIndex;
        outcomes.append(std::move(outcome));
    }
    return outcomes;
}

int ChannelFieldChange::apply(const QList<Outcome> &plan) const
{
    ChannelList channels = m_workspace.channels();
    int stored = 0;
    for (const Outcome &outcome : plan) {
        if (outcome.fate == Fate::Changed) {
            channels.at(outcome.number - 1) = outcome.after;
            ++stored;
        }
    }
    if (stored > 0)
        ChannelEdits(m_workspace).replaceAll(channels, stepName(stored));
    return stored;
}

InterfaceText ChannelFieldChange::stepName(int channelCount) const
{
    const QList<int> columns = m_request.columns();
    // A shift alone changes two columns, RX and TX, so it takes the form that gives the number of
    // fields instead of a name.
    if (columns.size() == 1)
        return InterfaceText(TextId::ChangeChannelsStep)
            .arg(channelCount)
            .argText(ChannelFormat::headerTextId(columns.first()));
    return InterfaceText(TextId::ChangeChannelsFieldsStep)
        .arg(channelCount)
        .arg(static_cast<int>(columns.size()));
}

QString ChannelFieldChange::currentWord(const Workspace &workspace, int column, const QString &text)
{
    const int current = workspace.state().language;
    // Tone names are the same in every language but the word for no tone, and written in
    // capitals; the tone lists are not built for them, as this runs for every channel.
    if (column == Decode || column == Encode) {
        const qsizetype languages = workspace.texts().languageCodes().size();
        for (int language = 0; language < languages; ++language) {
            if (workspace.texts()
                    .text(TextId::NoneTone, language)
                    .compare(text.trimmed(), Qt::CaseInsensitive)
                == 0)
                return workspace.texts().text(TextId::NoneTone, current);
        }
        return text.trimmed().toUpper(); // "d023n" as D023N
    }
    const ChannelFormat words(workspace.texts(), current);
    const QStringList items = words.listItems(column);
    const qsizetype languages = workspace.texts().languageCodes().size();
    for (int language = 0; language < languages; ++language) {
        // Relies on listItems() giving the same order in every language: the index of the match
        // picks the current word. Languages are tried in order, so a word found in two of them is
        // read as in the first.
        const QStringList theirs = ChannelFormat(workspace.texts(), language).listItems(column);
        for (qsizetype i = 0; i < theirs.size() && i < items.size(); ++i) {
            if (theirs.at(i).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
                return items.at(i);
        }
    }
    // An unknown word goes on unchanged, for the cell rules to judge.
    return text;
}

QString ChannelFieldChange::describe(const Workspace &workspace, int number, const Note &note)
{
    const QString where = workspace.loadText(TextId::PasteChannel).arg(number);
    if (note.column == Number)
        return workspace.loadText(TextId::ImportRangeProblem).arg(where, note.reason);
    const ChannelFormat format(workspace.texts(), workspace.state().language);
    // The several-argument arg() fills the places in one pass, so a "%1" inside the typed text is
    // not taken for a place.
    return workspace.loadText(TextId::ImportFieldProblem)
        .arg(where, format.headerText(note.column), note.given, note.reason);
}
