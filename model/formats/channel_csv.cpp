#include "model/formats/channel_csv.h"

#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/channels/channel_table.h"
#include "model/channels/channel_words.h"
#include "model/channels/frequency.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/channel_rows_edit.h"
#include "model/edits/workspace.h"
#include "model/formats/csv_records.h"
#include "model/texts/text_ids.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

using namespace ChannelColumn;
using Frequency::F10;

namespace {

// A TX this far from the RX is written as its own frequency ("split"), not as an offset.
constexpr F10 SplitDistance = 100 * Frequency::PerMhz;

// The nominal output of the three power levels, for files that give watts.
constexpr double LowWatts = 1.0;
constexpr double MidWatts = 2.5;
constexpr double HighWatts = 5.0;

// Columns every version of the format has; the others may be missing and read as empty.
const QStringList &requiredColumns()
{
    static const QStringList required
        = {u"Location"_qs, u"Name"_qs, u"Frequency"_qs, u"Duplex"_qs, u"Offset"_qs, u"Tone"_qs,
            u"rToneFreq"_qs, u"cToneFreq"_qs, u"DtcsCode"_qs, u"DtcsPolarity"_qs, u"Mode"_qs};
    return required;
}

// A CTCSS tone field in the tone table's form: the number rounded to a tenth of a hertz
// ("88.50" and "88.46" give "88.5"), or nothing when the field is not a number. from_chars and
// to_chars round correctly, as QString's conversions do, at a fraction of their cost; a CSV
// import reads two tones a line.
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

QString mhz6(F10 f10)
{
    return Frequency::mhzText(f10) + u'0';
}

bool isDecimal(const QString &text)
{
    return !text.isEmpty() && text.count(u'.') <= 1 && text != u"."
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
}

// One side of a channel's tones as the format sees it.
struct ToneSide
{
    enum class Kind { None, Ctcss, Dcs, User } kind = Kind::None;
    QString name; // the tone table's name
    QString code; // DCS: three octal digits
    QChar polarity = u'N'; // DCS: N normal, R inverted
};

ToneSide sideOf(const ToneTable &tones, const QString &name)
{
    const int index = tones.indexOf(name);
    if (index <= 0)
        return {};
    if (UserToneSlots::slotOf(index) != 0)
        return {ToneSide::Kind::User, name, {}, u'N'};
    if (ToneTable::isCtcss(index))
        return {ToneSide::Kind::Ctcss, name, {}, u'N'};
    return {ToneSide::Kind::Dcs, name, name.mid(1, 3), name.endsWith(u'I') ? u'R' : u'N'};
}

// Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode.
QStringList toneFields(const ToneSide &tx, const ToneSide &rx)
{
    using Kind = ToneSide::Kind;
    const auto standard = [](const ToneSide &side) {
        return side.kind == Kind::User ? ToneSide {} : side;
    };
    const ToneSide e = standard(tx);
    const ToneSide d = standard(rx);
    QString mode;
    QString cross = u"Tone->Tone"_qs;
    if (e.kind == Kind::None && d.kind == Kind::None)
        mode = QString();
    else if (e.kind == Kind::Ctcss && d.kind == Kind::None)
        mode = u"Tone"_qs;
    else if (e.kind == Kind::Ctcss && d.kind == Kind::Ctcss && e.name == d.name)
        mode = u"TSQL"_qs;
    else if (e.kind == Kind::Dcs && d.kind == Kind::Dcs && e.code == d.code)
        mode = u"DTCS"_qs;
    else {
        mode = u"Cross"_qs;
        const auto word = [](Kind kind) {
            return kind == Kind::Ctcss ? u"Tone"_qs : (kind == Kind::Dcs ? u"DTCS"_qs : QString());
        };
        cross = word(e.kind) + u"->"_qs + word(d.kind);
    }
    const QString rTone = e.kind == Kind::Ctcss ? e.name : u"88.5"_qs;
    const QString cTone = d.kind == Kind::Ctcss ? d.name : (mode == u"TSQL" ? e.name : u"88.5"_qs);
    const QString txCode = e.kind == Kind::Dcs ? e.code : u"023"_qs;
    const QString rxCode = d.kind == Kind::Dcs ? d.code : txCode;
    const QString polarity = QString(e.polarity) + d.polarity;
    return {mode, rTone, cTone, txCode, polarity, rxCode, cross};
}

QStringList exportRow(const ChannelTable &table, int channel, const ChannelWords &w)
{
    const ChannelRow &row = table.row(channel);
    const ToneTable &tones = table.workspace().tones();
    const F10 rx = Frequency::f10FromText(row[Rx]);
    const F10 tx = row[Tx].isEmpty() ? rx : Frequency::f10FromText(row[Tx]);
    QString duplex;
    F10 offset = 0;
    if (std::llabs(tx - rx) >= SplitDistance) {
        duplex = u"split"_qs;
        offset = tx;
    } else if (tx != rx) {
        duplex = tx > rx ? u"+"_qs : u"-"_qs;
        offset = std::llabs(tx - rx);
    }
    // The encode tone the encoder adds to a lone decode tone is not exported: importing it
    // would set two tones and store another +9 than the channel has.
    const bool addedEncode = ChannelCodec::holdsAddedEncodeTone(
        table.workspace().image(), ChannelRecord::address(channel));
    const ToneSide encode = addedEncode ? ToneSide {} : sideOf(tones, row[Encode]);
    const ToneSide decode = sideOf(tones, row[Decode]);
    QStringList comment;
    if (row[Bcl] == w.on)
        comment.append(u"BCL=ON"_qs);
    if (row[Vox] == w.on)
        comment.append(u"VOX=ON"_qs);
    if (row[Option] == w.compand)
        comment.append(u"OPTION=COMPAND"_qs);
    else if (row[Option] == w.scramble)
        comment.append(u"OPTION=SCRAMBLE"_qs);
    if (decode.kind == ToneSide::Kind::User)
        comment.append(u"DEC="_qs + decode.name);
    if (encode.kind == ToneSide::Kind::User)
        comment.append(u"ENC="_qs + encode.name);
    const QString power
        = row[Power] == w.low ? u"Low"_qs : (row[Power] == w.mid ? u"Mid"_qs : u"High"_qs);
    QStringList fields = {QString::number(channel), row[Name], mhz6(rx), duplex, mhz6(offset)};
    fields += toneFields(encode, decode);
    fields += {row[Bandwidth] == w.narrow ? u"NFM"_qs : u"FM"_qs,
        rx % Frequency::CoarseUnit != 0 ? u"6.25"_qs : u"2.50"_qs,
        row[ScanAdd] == w.no ? u"S"_qs : QString(), power, comment.join(u' '), {}, {}, {}, {}};
    return fields;
}

// Reads one line of a file into the edit, listing what it could not take.
class LineReader
{
public:
    LineReader(ChannelTable &table, ChannelRowsEdit &edit, const QHash<QString, int> &columns,
        QStringList &problems)
        : m_ws(table.workspace())
        , m_words(ChannelWords::load(m_ws.texts(), m_ws.state().language))
        , m_edit(edit)
        , m_columns(columns)
        , m_problems(problems)
    {
    }

    // The channel the line names, or 0 after saying why it names none.
    int location(const CsvRecords::Record &record, const QHash<int, int> &taken)
    {
        m_record = &record;
        bool ok = false;
        const int channel = field(u"Location"_qs).toInt(&ok);
        if (!ok || channel < 1 || channel > ChannelTable::LastRow) {
            refuse(u"Location"_qs, TextId::CsvNotAChannel);
            return 0;
        }
        if (taken.contains(channel)) {
            refuse(u"Location"_qs,
                m_ws.loadText(TextId::CsvRepeatedChannel).arg(taken.value(channel)));
            return 0;
        }
        return channel;
    }

    // True when the line's channel took at least its RX.
    bool read(const CsvRecords::Record &record, int channel)
    {
        m_record = &record;
        m_edit.startRow(channel, ChannelRowsEdit::Start::Empty, record.line);
        if (!enter(Rx, u"Frequency"_qs, field(u"Frequency"_qs))) {
            m_edit.dropRow();
            return false;
        }
        readTx();
        readTones();
        readLists();
        readName();
        return true;
    }

private:
    QString field(const QString &column) const
    {
        const int index = m_columns.value(column, -1);
        return index < 0 ? QString() : m_record->fields.value(index).trimmed();
    }

    void refuse(const QString &column, const QString &why)
    {
        m_problems.append(m_ws.loadText(TextId::CsvLineProblem)
                              .arg(m_record->line)
                              .arg(column, field(column), why));
    }
    void refuse(const QString &column, int whyId) { refuse(column, m_ws.loadText(whyId)); }

    bool enter(int gridColumn, const QString &column, const QString &text)
    {
        const CellEditRules::Verdict verdict = m_edit.enter(gridColumn, text);
        if (verdict != CellEditRules::Verdict::Accepted)
            refuse(column, m_edit.reason(verdict));
        return verdict == CellEditRules::Verdict::Accepted;
    }

    void readTx()
    {
        const QString rx = field(u"Frequency"_qs);
        const QString duplex = field(u"Duplex"_qs).toLower();
        const QString offset = field(u"Offset"_qs);
        if (duplex.isEmpty() || duplex == u"off") {
            if (duplex == u"off")
                refuse(u"Duplex"_qs, TextId::CsvNotOnTheRadio);
            enter(Tx, u"Frequency"_qs, rx);
            return;
        }
        if (duplex != u"+" && duplex != u"-" && duplex != u"split") {
            refuse(u"Duplex"_qs, TextId::CsvUnknownValue);
            return;
        }
        if (!isDecimal(offset)) {
            refuse(u"Offset"_qs, TextId::NotAFrequency);
            return;
        }
        QString tx = offset;
        if (duplex != u"split") {
            const F10 sign = duplex == u"+" ? 1 : -1;
            const F10 value = Frequency::f10FromText(rx) + sign * Frequency::f10FromText(offset);
            tx = value < 0 ? u"0"_qs : Frequency::mhzText(value);
        }
        enter(Tx, u"Offset"_qs, tx);
    }

    // The tone table name of a CTCSS frequency or a DCS code and polarity, empty if none.
    QString ctcssName(const QString &column)
    {
        const std::optional<QString> name = tenthsOfHertz(field(column));
        const int index = name ? m_ws.tones().indexOf(*name) : -1;
        if (!ToneTable::isCtcss(index) || UserToneSlots::slotOf(index) != 0) {
            refuse(column, TextId::CsvUnknownValue);
            return {};
        }
        return *name;
    }
    QString dcsName(const QString &column, int side)
    {
        const QString polarity = field(u"DtcsPolarity"_qs).toUpper();
        const QChar p = polarity.isEmpty() ? u'N' : polarity.at(qMin(side, polarity.size() - 1));
        const QString name
            = u'D' + field(column).rightJustified(3, u'0') + (p == u'R' ? u'I' : u'N');
        const int index = m_ws.tones().indexOf(name);
        if ((p != u'N' && p != u'R') || !ToneTable::isDcs(index)
            || UserToneSlots::slotOf(index) != 0) {
            refuse(p != u'N' && p != u'R' ? u"DtcsPolarity"_qs : column, TextId::CsvUnknownValue);
            return {};
        }
        return name;
    }

    void readTones()
    {
        const QString mode = field(u"Tone"_qs);
        QString encode;
        QString decode;
        if (mode == u"Tone") {
            encode = ctcssName(u"rToneFreq"_qs);
        } else if (mode == u"TSQL") {
            encode = decode = ctcssName(u"cToneFreq"_qs);
        } else if (mode == u"DTCS") {
            encode = dcsName(u"DtcsCode"_qs, 0);
            decode = dcsName(u"DtcsCode"_qs, 1);
        } else if (mode == u"Cross") {
            const QStringList sides = field(u"CrossMode"_qs).split(u"->"_qs);
            if (sides.size() != 2) {
                refuse(u"CrossMode"_qs, TextId::CsvUnknownValue);
                return;
            }
            encode = crossSide(sides[0], u"rToneFreq"_qs, u"DtcsCode"_qs, 0);
            decode = crossSide(sides[1], u"cToneFreq"_qs, u"RxDtcsCode"_qs, 1);
        } else if (!mode.isEmpty()) {
            refuse(u"Tone"_qs, TextId::CsvUnknownValue);
        }
        for (const QString &word : comment()) {
            if (word.startsWith(u"DEC="))
                decode = word.mid(4);
            else if (word.startsWith(u"ENC="))
                encode = word.mid(4);
        }
        if (!decode.isEmpty())
            enter(Decode, u"cToneFreq"_qs, decode);
        if (!encode.isEmpty())
            enter(Encode, u"rToneFreq"_qs, encode);
    }
    QString crossSide(const QString &kind, const QString &ctcss, const QString &dcs, int side)
    {
        if (kind == u"Tone")
            return ctcssName(ctcss);
        if (kind == u"DTCS")
            return dcsName(dcs, side);
        if (!kind.isEmpty())
            refuse(u"CrossMode"_qs, TextId::CsvUnknownValue);
        return {};
    }

    QStringList comment() const
    {
        return field(u"Comment"_qs).toUpper().split(u' ', Qt::SkipEmptyParts);
    }

    void readLists()
    {
        const QString mode = field(u"Mode"_qs).toUpper();
        if (mode == u"NFM")
            enter(Bandwidth, u"Mode"_qs, m_words.narrow);
        else if (!mode.isEmpty() && mode != u"FM")
            refuse(u"Mode"_qs, TextId::CsvNotOnTheRadio);
        const QString skip = field(u"Skip"_qs).toUpper();
        if (skip == u"S" || skip == u"P")
            enter(ScanAdd, u"Skip"_qs, m_words.no);
        else if (!skip.isEmpty())
            refuse(u"Skip"_qs, TextId::CsvUnknownValue);
        readPower();
        for (const QString &word : comment()) {
            if (word == u"BCL=ON")
                enter(Bcl, u"Comment"_qs, m_words.on);
            else if (word == u"VOX=ON")
                enter(Vox, u"Comment"_qs, m_words.on);
            else if (word == u"OPTION=COMPAND")
                enter(Option, u"Comment"_qs, m_words.compand);
            else if (word == u"OPTION=SCRAMBLE")
                enter(Option, u"Comment"_qs, m_words.scramble);
        }
    }

    // A level's word, or watts ("4W", "0.5") taken to the nearest level.
    void readPower()
    {
        QString power = field(u"Power"_qs).toLower();
        if (power.isEmpty())
            return;
        const QHash<QString, QString> words = {{u"high"_qs, m_words.high}, {u"mid"_qs, m_words.mid},
            {u"medium"_qs, m_words.mid}, {u"low"_qs, m_words.low}};
        if (words.contains(power)) {
            enter(Power, u"Power"_qs, words.value(power));
            return;
        }
        if (power.endsWith(u'w'))
            power.chop(1);
        bool ok = false;
        const double watts = power.toDouble(&ok);
        if (!ok || watts < 0) {
            refuse(u"Power"_qs, TextId::CsvUnknownValue);
            return;
        }
        const double low = std::abs(watts - LowWatts);
        const double mid = std::abs(watts - MidWatts);
        const double high = std::abs(watts - HighWatts);
        const QString level
            = low <= mid && low <= high ? m_words.low : (mid <= high ? m_words.mid : m_words.high);
        enter(Power, u"Power"_qs, level);
    }

    void readName()
    {
        const QString name = field(u"Name"_qs);
        if (name.isEmpty())
            return;
        enter(Name, u"Name"_qs, name);
        if (m_edit.text(Name) != name.toUpper())
            refuse(u"Name"_qs, TextId::CsvNameCharacters);
    }

    const Workspace &m_ws;
    const ChannelWords m_words;
    ChannelRowsEdit &m_edit;
    const QHash<QString, int> &m_columns;
    QStringList &m_problems;
    const CsvRecords::Record *m_record = nullptr;
};

Result<QHash<QString, int>> headerColumns(
    const Workspace &ws, const QList<CsvRecords::Record> &records)
{
    if (records.isEmpty() || !records.first().fields.contains(u"Location"_qs)
        || !records.first().fields.contains(u"Frequency"_qs))
        return Failure {ws.loadText(TextId::CsvNoHeader)};
    const QStringList &header = records.first().fields;
    QHash<QString, int> columns;
    for (int i = 0; i < header.size(); ++i) {
        if (columns.contains(header[i]))
            return Failure {ws.loadText(TextId::CsvRepeatedColumn).arg(header[i])};
        columns.insert(header[i], i);
    }
    for (const QString &column : requiredColumns()) {
        if (!columns.contains(column))
            return Failure {ws.loadText(TextId::CsvMissingColumn).arg(column)};
    }
    for (const CsvRecords::Record &record : records) {
        if (record.fields.size() != header.size())
            return Failure {ws.loadText(TextId::CsvWrongFieldCount)
                                .arg(record.line)
                                .arg(record.fields.size())
                                .arg(header.size())};
    }
    return columns;
}

} // namespace

namespace ChannelCsv {

const QStringList &columns()
{
    static const QStringList header = {u"Location"_qs, u"Name"_qs, u"Frequency"_qs, u"Duplex"_qs,
        u"Offset"_qs, u"Tone"_qs, u"rToneFreq"_qs, u"cToneFreq"_qs, u"DtcsCode"_qs,
        u"DtcsPolarity"_qs, u"RxDtcsCode"_qs, u"CrossMode"_qs, u"Mode"_qs, u"TStep"_qs, u"Skip"_qs,
        u"Power"_qs, u"Comment"_qs, u"URCALL"_qs, u"RPT1CALL"_qs, u"RPT2CALL"_qs, u"DVCODE"_qs};
    return header;
}

QByteArray exportRows(const ChannelTable &table, const QList<int> &channels)
{
    const ChannelWords words
        = ChannelWords::load(table.workspace().texts(), table.workspace().state().language);
    QString text = CsvRecords::line(columns());
    for (const int channel : channels) {
        if (table.isProgrammed(channel))
            text += CsvRecords::line(exportRow(table, channel, words));
        else
            text += CsvRecords::line(QStringList(columns().size(), QString()));
    }
    return text.toUtf8();
}

QByteArray exportChannels(const ChannelTable &table, int *channelCount)
{
    const ChannelWords words
        = ChannelWords::load(table.workspace().texts(), table.workspace().state().language);
    QString text = CsvRecords::line(columns());
    int count = 0;
    for (int channel = 1; channel <= ChannelTable::LastRow; ++channel) {
        if (!table.isProgrammed(channel))
            continue;
        text += CsvRecords::line(exportRow(table, channel, words));
        ++count;
    }
    if (channelCount)
        *channelCount = count;
    return text.toUtf8();
}

Result<Imported> importChannels(
    ChannelTable &table, const QByteArray &bytes, const QString &stepName, int firstRow)
{
    const Workspace &ws = table.workspace();
    const auto records = CsvRecords::parse(bytes);
    if (!records) {
        if (records.error().kind == CsvRecords::Error::Kind::NotUtf8)
            return Failure {ws.loadText(TextId::CsvNotUtf8)};
        return Failure {ws.loadText(TextId::CsvBadQuoting).arg(records.error().line)};
    }
    const auto columns = headerColumns(ws, records.value());
    if (!columns)
        return Failure {columns.error()};
    Imported imported;
    ChannelRowsEdit edit(table);
    LineReader reader(table, edit, columns.value(), imported.problems);
    QHash<int, int> taken; // channel -> line
    int next = firstRow;
    for (const CsvRecords::Record &record : records.value().mid(1)) {
        const int channel = firstRow > 0 ? next++ : reader.location(record, taken);
        if (channel < 1 || channel > ChannelTable::LastRow)
            continue;
        if (firstRow > 0 && record.fields.join(QString()).isEmpty()) {
            edit.startRow(channel, ChannelRowsEdit::Start::Empty, record.line);
            continue; // an empty channel copied
        }
        if (reader.read(record, channel))
            taken.insert(channel, record.line);
    }
    edit.commit(stepName);
    imported.channels = static_cast<int>(taken.size());
    return imported;
}

} // namespace ChannelCsv
