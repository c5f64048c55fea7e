#include "model/formats/channel_row_reader.h"

#include "model/channels/cell_edit_rules.h"
#include "model/channels/channel_codec.h"
#include "model/channels/channel_name.h"
#include "model/channels/channel_record.h"
#include "model/channels/channel_table.h"
#include "model/channels/channel_words.h"
#include "model/channels/frequency.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/workspace.h"
#include "model/formats/csv_header.h"
#include "model/formats/csv_table.h"
#include "model/image/radio_model.h"
#include "model/texts/text_ids.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

using Frequency::F10;

namespace {

// The nominal output of the three power levels, for files that give watts.
constexpr double LowWatts = 1.0;
constexpr double MidWatts = 2.5;
constexpr double HighWatts = 5.0;

bool isDecimal(const QString &text)
{
    return !text.isEmpty() && text.count(u'.') <= 1 && text != u"."
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
}

// A decimal without the zeros that do not change its value, so that "145.500000" and
// "145.50000" compare equal and "145.5003" does not.
QString canonicalDecimal(QString text)
{
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    while (text.size() > 1 && text.startsWith(u'0') && text.at(1) != u'.')
        text.remove(0, 1);
    return text;
}

// A CTCSS tone field in the tone table's form: the number rounded to a tenth of a hertz
// ("88.50" and "88.46" give "88.5"), or nothing when the field is not a number.
std::optional<QString> tenthsOfHertz(const QString &field)
{
    const QByteArray latin1 = field.toLatin1();
    const char *begin = latin1.constData();
    const char *end = begin + latin1.size();
    if (begin != end && *begin == '+')
        ++begin;
    double hz = 0;
    const auto parsed = std::from_chars(begin, end, hz);
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(hz))
        return std::nullopt;
    char text[32];
    const auto written
        = std::to_chars(std::begin(text), std::end(text), hz, std::chars_format::fixed, 1);
    if (written.ec != std::errc())
        return std::nullopt;
    return QString::fromLatin1(text, written.ptr - text);
}

// The model's band in whole MHz, from its band text "400 - 470(MHz)".
std::pair<int, int> modelBandMhz(int model)
{
    static const QRegularExpression numbers(u"(\\d+)\\s*-\\s*(\\d+)"_qs);
    const QRegularExpressionMatch match = numbers.match(RadioModel::bandText(model));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace

namespace ListColumn {

const QList<QStringList> &names()
{
    static const QList<QStringList> all = {{u"Location"_qs}, {u"Name"_qs}, {u"Frequency"_qs},
        {u"Duplex"_qs}, {u"Offset"_qs}, {u"Tone"_qs}, {u"rToneFreq"_qs}, {u"cToneFreq"_qs},
        {u"DtcsCode"_qs}, {u"DtcsPolarity"_qs}, {u"RxDtcsCode"_qs}, {u"CrossMode"_qs}, {u"Mode"_qs},
        {u"Skip"_qs}, {u"Power"_qs}, {u"Comment"_qs}};
    return all;
}

} // namespace ListColumn

// The reading of one row: it stops at the first reason to refuse the row.
class ChannelRowReader::Reading
{
public:
    Reading(const ChannelRowReader &reader, int row, int channel)
        : m_reader(reader)
        , m_ws(reader.m_table.workspace())
        , m_words(ChannelWords::load(m_ws))
        , m_rules(reader.m_table)
        , m_row(row)
        , m_channel(channel)
    {
    }

    Outcome run()
    {
        if (shapeFits() && readMode() && readRx() && readTx() && readTones() && readLists()) {
            readName();
            noteStoredChanges();
            m_outcome.fate = Fate::Taken;
            for (const ImportNote &note : std::as_const(m_outcome.notes)) {
                if (note.kind == ImportNote::Kind::Changed)
                    m_outcome.fate = Fate::Changed;
            }
        } else {
            m_outcome.fate = Fate::Refused;
            m_outcome.texts = {};
        }
        return m_outcome;
    }

private:
    QString field(int column) const
    {
        return m_reader.m_file.field(m_row, m_reader.m_header.column(column)).trimmed().toString();
    }
    // A number field; where commas do not separate fields they may be the decimal mark.
    QString number(int column) const
    {
        QString text = field(column);
        if (m_reader.m_file.separator() != u',')
            text.replace(u',', u'.');
        return text;
    }
    QString columnName(int column) const
    {
        const QString &name = m_reader.m_header.name(column);
        return name.isEmpty() ? ListColumn::names().at(column).first() : name;
    }

    void note(ImportNote::Kind kind, int column, const QString &value, const QString &reason)
    {
        note(kind, column < 0 ? QString() : columnName(column), value, reason);
    }
    void note(
        ImportNote::Kind kind, const QString &column, const QString &value, const QString &reason)
    {
        m_outcome.notes.append({kind, m_row, m_reader.m_file.line(m_row), column, value, reason});
    }
    bool refuse(int column, const QString &reason)
    {
        note(ImportNote::Kind::Refused, column, column < 0 ? QString() : field(column), reason);
        return false;
    }
    bool refuse(int column, int reasonId) { return refuse(column, m_ws.loadText(reasonId)); }
    void changed(int column, const QString &value, const QString &reason)
    {
        note(ImportNote::Kind::Changed, column, value, reason);
    }

    bool shapeFits()
    {
        const CsvTable &file = m_reader.m_file;
        const int count = file.fieldCount(m_row);
        const int expected = m_reader.m_header.columnCount();
        bool extraText = false;
        for (int c = expected; c < count; ++c)
            extraText = extraText || !file.field(m_row, c).trimmed().isEmpty();
        if (count < expected || extraText)
            return refuse(-1, m_ws.loadText(TextId::CsvShortRow).arg(count).arg(expected));
        if (file.hasTextAfterQuote(m_row))
            return refuse(-1, TextId::CsvTextAfterQuote);
        return true;
    }

    bool readMode()
    {
        const QString mode = field(ListColumn::Mode).toUpper();
        if (!mode.isEmpty() && mode != u"FM" && mode != u"NFM")
            return refuse(ListColumn::Mode, TextId::ImportModeNotOnRadio);
        return true;
    }

    bool insideBand(const QString &mhz) const
    {
        return Frequency::compareWithMhz(mhz, m_reader.m_lowMhz) >= 0
            && Frequency::compareWithMhz(mhz, m_reader.m_highMhz) <= 0;
    }
    QString bandReason(int id) const
    {
        return m_ws.loadText(id).arg(m_reader.m_lowMhz).arg(m_reader.m_highMhz);
    }

    bool readRx()
    {
        const QString rx = number(ListColumn::Frequency);
        if (rx.isEmpty())
            return refuse(ListColumn::Frequency, TextId::ImportNoFrequency);
        if (!isDecimal(rx))
            return refuse(ListColumn::Frequency, TextId::NotAFrequency);
        if (!insideBand(rx))
            return refuse(ListColumn::Frequency, bandReason(TextId::ImportOutsideModelBand));
        if (m_rules.enterText(m_outcome.texts, {m_channel, ChannelColumn::Rx}, rx)
            != CellEditRules::Verdict::Accepted)
            return refuse(ListColumn::Frequency, TextId::NotAFrequency);
        const QString &stored = m_outcome.texts[ChannelColumn::Rx];
        if (canonicalDecimal(rx) != canonicalDecimal(stored))
            changed(ListColumn::Frequency, rx, m_ws.loadText(TextId::ImportRoundedTo).arg(stored));
        return true;
    }

    bool readTx()
    {
        const QString rx = number(ListColumn::Frequency);
        const QString duplex = field(ListColumn::Duplex).toLower();
        const QString offset = number(ListColumn::Offset);
        if (duplex.isEmpty())
            return true; // the new channel's TX is its RX
        if (duplex == u"off")
            return refuse(ListColumn::Duplex, TextId::ImportReceiveOnly);
        if (duplex != u"+" && duplex != u"-" && duplex != u"split")
            return refuse(ListColumn::Duplex, TextId::ImportUnknownDuplex);
        if (!isDecimal(offset))
            return refuse(ListColumn::Offset, TextId::NotAFrequency);
        QString tx = offset;
        if (duplex != u"split") {
            const F10 sign = duplex == u"+" ? 1 : -1;
            const F10 value = Frequency::f10FromText(rx) + sign * Frequency::f10FromText(offset);
            if (value <= 0)
                return refuse(ListColumn::Offset, bandReason(TextId::ImportTxOutsideBand));
            tx = Frequency::mhzText(value);
        }
        if (!insideBand(tx))
            return refuse(ListColumn::Offset, bandReason(TextId::ImportTxOutsideBand));
        m_rules.enterText(m_outcome.texts, {m_channel, ChannelColumn::Tx}, tx);
        const QString &stored = m_outcome.texts[ChannelColumn::Tx];
        if (canonicalDecimal(tx) != canonicalDecimal(stored))
            changed(
                ListColumn::Offset, offset, m_ws.loadText(TextId::ImportTxRoundedTo).arg(stored));
        return true;
    }

    // The tone table name of a CTCSS frequency or a DCS code and polarity, or nothing after
    // refusing the row.
    std::optional<QString> ctcssName(int column)
    {
        const std::optional<QString> name = tenthsOfHertz(number(column));
        const int index = name ? m_ws.tones().indexOf(*name) : -1;
        if (!ToneTable::isCtcss(index) || UserToneSlots::slotOf(index) != 0) {
            refuse(column, TextId::ImportUnknownTone);
            return std::nullopt;
        }
        return *name;
    }
    std::optional<QString> dcsName(int column, int side)
    {
        const QString polarity = field(ListColumn::DtcsPolarity).toUpper();
        const QChar p = polarity.isEmpty() ? u'N' : polarity.at(qMin(side, polarity.size() - 1));
        if (p != u'N' && p != u'R') {
            refuse(ListColumn::DtcsPolarity, TextId::CsvUnknownValue);
            return std::nullopt;
        }
        const QString name
            = u'D' + field(column).rightJustified(3, u'0') + (p == u'R' ? u'I' : u'N');
        const int index = m_ws.tones().indexOf(name);
        if (!ToneTable::isDcs(index) || UserToneSlots::slotOf(index) != 0) {
            refuse(column, TextId::ImportUnknownTone);
            return std::nullopt;
        }
        return name;
    }
    std::optional<QString> crossSide(QStringView kind, int ctcss, int dcs, int side)
    {
        if (kind.compare(u"Tone", Qt::CaseInsensitive) == 0)
            return ctcssName(ctcss);
        if (kind.compare(u"DTCS", Qt::CaseInsensitive) == 0)
            return dcsName(dcs, side);
        if (!kind.isEmpty()) {
            refuse(ListColumn::CrossMode, TextId::CsvUnknownValue);
            return std::nullopt;
        }
        return QString();
    }

    bool readTones()
    {
        const QString mode = field(ListColumn::Tone).toUpper();
        std::optional<QString> encode = QString();
        std::optional<QString> decode = QString();
        if (mode == u"TONE") {
            encode = ctcssName(ListColumn::RToneFreq);
        } else if (mode == u"TSQL") {
            encode = decode = ctcssName(ListColumn::CToneFreq);
        } else if (mode == u"DTCS") {
            encode = dcsName(ListColumn::DtcsCode, 0);
            decode = encode ? dcsName(ListColumn::DtcsCode, 1) : std::nullopt;
        } else if (mode == u"CROSS") {
            const QStringList sides = field(ListColumn::CrossMode).split(u"->"_qs);
            if (sides.size() != 2)
                return refuse(ListColumn::CrossMode, TextId::CsvUnknownValue);
            encode = crossSide(sides[0], ListColumn::RToneFreq, ListColumn::DtcsCode, 0);
            decode = encode ? crossSide(sides[1], ListColumn::CToneFreq, ListColumn::RxDtcsCode, 1)
                            : std::nullopt;
        } else if (!mode.isEmpty()) {
            return refuse(ListColumn::Tone, TextId::CsvUnknownValue);
        }
        if (!encode || !decode)
            return false;
        for (const QString &word : commentWords()) {
            if (word.startsWith(u"DEC=", Qt::CaseInsensitive))
                decode = word.mid(4).toUpper();
            else if (word.startsWith(u"ENC=", Qt::CaseInsensitive))
                encode = word.mid(4).toUpper();
        }
        return enterTone(ChannelColumn::Decode, u"DEC="_qs, *decode)
            && enterTone(ChannelColumn::Encode, u"ENC="_qs, *encode);
    }
    bool enterTone(int gridColumn, const QString &commentKey, const QString &name)
    {
        if (name.isEmpty())
            return true;
        const auto verdict = m_rules.enterText(m_outcome.texts, {m_channel, gridColumn}, name);
        if (verdict == CellEditRules::Verdict::Accepted)
            return true;
        const bool fromComment = UserToneSlots::slotOf(m_ws.tones().indexOf(name)) != 0
            || m_ws.tones().indexOf(name) < 0;
        const int column = fromComment ? ListColumn::Comment : ListColumn::Tone;
        const int reason = verdict == CellEditRules::Verdict::RefusedUserTone
            ? TextId::UserToneNotSet
            : TextId::ImportUnknownTone;
        note(ImportNote::Kind::Refused, column, fromComment ? commentKey + name : field(column),
            m_ws.loadText(reason));
        return false;
    }

    // The Comment's words, split at any white space (a quoted Comment may hold line breaks).
    QStringList commentWords() const
    {
        QStringList words;
        QString word;
        for (const QChar c : field(ListColumn::Comment) + u' ') {
            if (!c.isSpace()) {
                word += c;
            } else if (!word.isEmpty()) {
                words.append(word);
                word.clear();
            }
        }
        return words;
    }

    bool readLists()
    {
        if (field(ListColumn::Mode).toUpper() == u"NFM")
            enter(ChannelColumn::Bandwidth, m_words.narrow);
        const QString skip = field(ListColumn::Skip).toUpper();
        if (skip == u"S" || skip == u"P")
            enter(ChannelColumn::ScanAdd, m_words.no);
        else if (!skip.isEmpty())
            return refuse(ListColumn::Skip, TextId::CsvUnknownValue);
        return readPower() && readComment();
    }
    void enter(int gridColumn, const QString &text)
    {
        m_rules.enterText(m_outcome.texts, {m_channel, gridColumn}, text);
    }

    // A level's word, or watts ("4W", "0.5") taken to the nearest level.
    bool readPower()
    {
        QString power = number(ListColumn::Power).toLower();
        if (power.isEmpty())
            return true;
        if (power == u"high" || power == u"mid" || power == u"medium" || power == u"low") {
            enter(ChannelColumn::Power,
                power == u"high" ? m_words.high : (power == u"low" ? m_words.low : m_words.mid));
            return true;
        }
        if (power.endsWith(u'w'))
            power.chop(1);
        bool ok = false;
        const double watts = power.toDouble(&ok);
        if (!ok || !(watts >= 0))
            return refuse(ListColumn::Power, TextId::CsvUnknownValue);
        const double low = std::abs(watts - LowWatts);
        const double mid = std::abs(watts - MidWatts);
        const double high = std::abs(watts - HighWatts);
        enter(ChannelColumn::Power,
            low <= mid && low <= high ? m_words.low : (mid <= high ? m_words.mid : m_words.high));
        return true;
    }

    // The radio's settings the format has no column for; other words are listed as not read.
    bool readComment()
    {
        QStringList freeText;
        for (const QString &word : commentWords()) {
            const QString upper = word.toUpper();
            if (upper.startsWith(u"DEC=") || upper.startsWith(u"ENC="))
                continue;
            if (!word.contains(u'=')) {
                freeText.append(word);
                continue;
            }
            if (!readCommentWord(upper))
                note(ImportNote::Kind::NotRead, ListColumn::Comment, word,
                    m_ws.loadText(TextId::ImportUnknownCommentWord));
        }
        if (!freeText.isEmpty())
            note(ImportNote::Kind::NotRead, ListColumn::Comment, freeText.join(u' '),
                m_ws.loadText(TextId::ImportCommentDropped));
        return true;
    }
    bool readCommentWord(const QString &word)
    {
        const QString &on = m_words.on;
        const QString &off = m_words.off;
        const QList<std::pair<QString, std::pair<int, QString>>> words = {
            {u"BCL=ON"_qs, {ChannelColumn::Bcl, on}},
            {u"BCL=OFF"_qs, {ChannelColumn::Bcl, off}},
            {u"VOX=ON"_qs, {ChannelColumn::Vox, on}},
            {u"VOX=OFF"_qs, {ChannelColumn::Vox, off}},
            {u"OPTION=COMPAND"_qs, {ChannelColumn::Option, m_words.compand}},
            {u"OPTION=SCRAMBLE"_qs, {ChannelColumn::Option, m_words.scramble}},
            {u"OPTION=OFF"_qs, {ChannelColumn::Option, off}},
        };
        for (const auto &[text, setting] : words) {
            if (word == text) {
                enter(setting.first, setting.second);
                return true;
            }
        }
        return false;
    }

    void readName()
    {
        const QString name = field(ListColumn::Name);
        if (name.isEmpty())
            return;
        enter(ChannelColumn::Name, name);
        const QString &stored = m_outcome.texts[ChannelColumn::Name];
        if (stored == name)
            return;
        QString shown;
        for (const QChar c : name) {
            if (const QChar taken = CellEditRules::textEditorKey(ChannelColumn::Name, c);
                !taken.isNull())
                shown += taken;
        }
        const int reason = shown.size() > ChannelName::MaxLength ? TextId::ImportNameShortened
                                                                 : TextId::ImportStoredAs;
        changed(ListColumn::Name, name, m_ws.loadText(reason).arg(stored));
    }

    // What the record stores may differ from the texts entered (the radio keeps an encode tone
    // with every decode tone): the channel is encoded and decoded again, and each difference
    // is listed with the value the channel will show.
    void noteStoredChanges()
    {
        const ChannelCodec &codec = m_reader.codec();
        MemoryImage &scratch = m_reader.scratch();
        const int record = ChannelRecord::address(m_channel);
        codec.encodeChannelRecord(scratch, record, m_outcome.texts);
        ChannelRow stored = m_outcome.texts;
        codec.decodeChannelRecord(scratch, record, stored);
        const ChannelTable &table = m_reader.m_table;
        for (int c = ChannelColumn::Tx; c < ChannelColumn::Count; ++c) {
            if (c == ChannelColumn::BeatShift || stored[c] == m_outcome.texts[c])
                continue;
            const bool encodeAdded
                = c == ChannelColumn::Encode && m_outcome.texts[c] == m_words.none;
            const QString reason = encodeAdded
                ? m_ws.loadText(TextId::ImportEncodeToneAdded).arg(stored[c])
                : m_ws.loadText(TextId::ImportStoredAs).arg(stored[c]);
            note(ImportNote::Kind::Changed, table.text(0, c), m_outcome.texts[c], reason);
        }
        m_outcome.shown = stored;
    }

    const ChannelRowReader &m_reader;
    const Workspace &m_ws;
    const ChannelWords m_words;
    const CellEditRules m_rules;
    const int m_row;
    const int m_channel;
    Outcome m_outcome;
};

ChannelRowReader::ChannelRowReader(
    ChannelTable &table, const CsvTable &file, const CsvHeader &header)
    : m_table(table)
    , m_file(file)
    , m_header(header)
    , m_codec(table.workspace())
    , m_scratch(table.workspace().image())
{
    const AppState &state = table.workspace().state();
    const auto [low, high] = modelBandMhz(state.model);
    m_lowMhz = std::max(low, state.freqCheckLow);
    m_highMhz = std::min(high, state.freqCheckHigh);
}

ChannelRowReader::Outcome ChannelRowReader::read(int row, int channel) const
{
    return Reading(*this, row, channel).run();
}
