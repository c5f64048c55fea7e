#include "model/formats/channel_csv.h"

#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/channels/frequency.h"
#include "model/edits/channel_rows_edit.h"
#include "model/edits/workspace.h"
#include "model/formats/csv_records.h"
#include "model/formats/ctcss_field.h"
#include "model/texts/text_ids.h"

#include <QHash>
#include <QIODevice>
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
    QString name; // the tone list's name
    QString code; // DCS: three octal digits
    QChar polarity = u'N'; // DCS: N normal, R inverted
};

ToneSide sideOf(Tone tone)
{
    const QString name = tone.name({});
    switch (tone.kind()) {
    case Tone::Kind::None:
        return {};
    case Tone::Kind::UserCtcss:
    case Tone::Kind::UserDcs:
        return {ToneSide::Kind::User, name, {}, u'N'};
    case Tone::Kind::Ctcss:
        return {ToneSide::Kind::Ctcss, name, {}, u'N'};
    case Tone::Kind::Dcs:
        break;
    }
    const bool inverted = tone.polarity() == Tone::Polarity::Inverted;
    return {ToneSide::Kind::Dcs, name, name.mid(1, 3), inverted ? u'R' : u'N'};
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

QString powerWord(Channel::Power power)
{
    switch (power) {
    case Channel::Power::Low:
        return u"Low"_qs;
    case Channel::Power::Mid:
        return u"Mid"_qs;
    case Channel::Power::High:
        break;
    }
    return u"High"_qs;
}

QStringList exportRow(const Channel &channel, int number, const MemoryImage &image)
{
    const F10 rx = *channel.rx;
    const F10 tx = channel.tx;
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
    const bool addedEncode
        = ChannelCodec::holdsAddedEncodeTone(image, ChannelRecord::address(number));
    const ToneSide encode = addedEncode ? ToneSide {} : sideOf(channel.encode);
    const ToneSide decode = sideOf(channel.decode);
    QStringList comment;
    if (channel.bcl)
        comment.append(u"BCL=ON"_qs);
    if (channel.vox)
        comment.append(u"VOX=ON"_qs);
    if (channel.option == Channel::Option::Compand)
        comment.append(u"OPTION=COMPAND"_qs);
    else if (channel.option == Channel::Option::Scramble)
        comment.append(u"OPTION=SCRAMBLE"_qs);
    if (decode.kind == ToneSide::Kind::User)
        comment.append(u"DEC="_qs + decode.name);
    if (encode.kind == ToneSide::Kind::User)
        comment.append(u"ENC="_qs + encode.name);
    QStringList fields = {QString::number(number), channel.name, mhz6(rx), duplex, mhz6(offset)};
    fields += toneFields(encode, decode);
    fields += {channel.bandwidth == Channel::Bandwidth::Narrow ? u"NFM"_qs : u"FM"_qs,
        rx % Frequency::CoarseUnit != 0 ? u"6.25"_qs : u"2.50"_qs,
        channel.scanAdd ? QString() : u"S"_qs, powerWord(channel.power), comment.join(u' '), {}, {},
        {}, {}};
    return fields;
}

// Reads one line of a file into the edit, listing what it could not take.
class LineReader
{
public:
    LineReader(const Workspace &workspace, ChannelRowsEdit &edit,
        const QHash<QString, int> &columns, QStringList &problems)
        : m_ws(workspace)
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
        if (!ok || channel < 1 || channel > ChannelCount) {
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
        if (!enterFrequency(Rx, u"Frequency"_qs, field(u"Frequency"_qs))) {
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

    bool accepted(const QString &column, CellEditRules::Verdict verdict)
    {
        if (verdict != CellEditRules::Verdict::Accepted)
            refuse(column, m_edit.reason(verdict));
        return verdict == CellEditRules::Verdict::Accepted;
    }
    bool enterFrequency(int gridColumn, const QString &column, const QString &text)
    {
        return accepted(column, m_edit.rules().enterFrequency(m_edit.channel(), gridColumn, text));
    }

    void readTx()
    {
        const QString rx = field(u"Frequency"_qs);
        const QString duplex = field(u"Duplex"_qs).toLower();
        const QString offset = field(u"Offset"_qs);
        if (duplex.isEmpty() || duplex == u"off") {
            if (duplex == u"off")
                refuse(u"Duplex"_qs, TextId::CsvNotOnTheRadio);
            enterFrequency(Tx, u"Frequency"_qs, rx);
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
        enterFrequency(Tx, u"Offset"_qs, tx);
    }

    // The standard CTCSS tone of a frequency field, or DCS code and polarity, or nothing.
    std::optional<Tone> ctcssTone(const QString &column)
    {
        const std::optional<int> decihertz = ctcssTenthsOfHertz(field(column));
        const std::optional<Tone> tone = decihertz ? Tone::ctcss(*decihertz) : std::nullopt;
        if (!tone)
            refuse(column, TextId::CsvUnknownValue);
        return tone;
    }
    std::optional<Tone> dcsTone(const QString &column, int side)
    {
        const QString polarity = field(u"DtcsPolarity"_qs).toUpper();
        const QChar p = polarity.isEmpty() ? u'N' : polarity.at(qMin(side, polarity.size() - 1));
        if (p != u'N' && p != u'R') {
            refuse(u"DtcsPolarity"_qs, TextId::CsvUnknownValue);
            return std::nullopt;
        }
        const QString code = field(column);
        bool digits = !code.isEmpty() && code.size() <= 3;
        for (const QChar c : code)
            digits = digits && c >= u'0' && c <= u'7';
        const std::optional<Tone> tone = digits
            ? Tone::dcs(code.toInt(), p == u'R' ? Tone::Polarity::Inverted : Tone::Polarity::Normal)
            : std::nullopt;
        if (!tone)
            refuse(column, TextId::CsvUnknownValue);
        return tone;
    }

    void readTones()
    {
        const QString mode = field(u"Tone"_qs);
        std::optional<Tone> encode;
        std::optional<Tone> decode;
        if (mode == u"Tone") {
            encode = ctcssTone(u"rToneFreq"_qs);
        } else if (mode == u"TSQL") {
            encode = decode = ctcssTone(u"cToneFreq"_qs);
        } else if (mode == u"DTCS") {
            encode = dcsTone(u"DtcsCode"_qs, 0);
            decode = dcsTone(u"DtcsCode"_qs, 1);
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
        bool namedDecode = false;
        bool namedEncode = false;
        for (const QString &word : comment()) {
            if (word.startsWith(u"DEC=")) {
                decode = namedTone(word.mid(4));
                namedDecode = true;
            } else if (word.startsWith(u"ENC=")) {
                encode = namedTone(word.mid(4));
                namedEncode = true;
            }
        }
        enterTone(Decode, u"cToneFreq"_qs, decode, namedDecode);
        enterTone(Encode, u"rToneFreq"_qs, encode, namedEncode);
    }
    // A tone the Comment names by its tone list name ("QT003"); an empty name is no tone.
    static std::optional<Tone> namedTone(const QString &name)
    {
        return Tone::fromName(name, QString());
    }
    // A tone named in the Comment that is no tone list name is refused as not in the list.
    void enterTone(int gridColumn, const QString &column, std::optional<Tone> tone, bool named)
    {
        using Verdict = CellEditRules::Verdict;
        if (!tone) {
            if (named)
                accepted(column, Verdict::NotInList);
            return;
        }
        if (!tone->isNone())
            accepted(column, m_edit.rules().enterTone(m_edit.channel(), gridColumn, *tone));
    }
    std::optional<Tone> crossSide(
        const QString &kind, const QString &ctcss, const QString &dcs, int side)
    {
        if (kind == u"Tone")
            return ctcssTone(ctcss);
        if (kind == u"DTCS")
            return dcsTone(dcs, side);
        if (!kind.isEmpty())
            refuse(u"CrossMode"_qs, TextId::CsvUnknownValue);
        return std::nullopt;
    }

    QStringList comment() const
    {
        return field(u"Comment"_qs).toUpper().split(u' ', Qt::SkipEmptyParts);
    }

    void readLists()
    {
        Channel &channel = m_edit.channel();
        const QString mode = field(u"Mode"_qs).toUpper();
        if (mode == u"NFM")
            channel.bandwidth = Channel::Bandwidth::Narrow;
        else if (!mode.isEmpty() && mode != u"FM")
            refuse(u"Mode"_qs, TextId::CsvNotOnTheRadio);
        const QString skip = field(u"Skip"_qs).toUpper();
        if (skip == u"S" || skip == u"P")
            channel.scanAdd = false;
        else if (!skip.isEmpty())
            refuse(u"Skip"_qs, TextId::CsvUnknownValue);
        readPower();
        for (const QString &word : comment()) {
            if (word == u"BCL=ON")
                channel.bcl = true;
            else if (word == u"VOX=ON")
                channel.vox = true;
            else if (word == u"OPTION=COMPAND")
                channel.option = Channel::Option::Compand;
            else if (word == u"OPTION=SCRAMBLE")
                channel.option = Channel::Option::Scramble;
        }
    }

    // A level's word, or watts ("4W", "0.5") taken to the nearest level.
    void readPower()
    {
        QString power = field(u"Power"_qs).toLower();
        if (power.isEmpty())
            return;
        using Level = Channel::Power;
        const QHash<QString, Level> words = {{u"high"_qs, Level::High}, {u"mid"_qs, Level::Mid},
            {u"medium"_qs, Level::Mid}, {u"low"_qs, Level::Low}};
        if (words.contains(power)) {
            m_edit.channel().power = words.value(power);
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
        m_edit.channel().power
            = low <= mid && low <= high ? Level::Low : (mid <= high ? Level::Mid : Level::High);
    }

    void readName()
    {
        const QString name = field(u"Name"_qs);
        if (name.isEmpty())
            return;
        accepted(u"Name"_qs, m_edit.rules().enterName(m_edit.channel(), name));
        if (m_edit.channel().name != name.toUpper())
            refuse(u"Name"_qs, TextId::CsvNameCharacters);
    }

    const Workspace &m_ws;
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

QByteArray exportRows(const Workspace &workspace, const QList<int> &numbers)
{
    const ChannelList &channels = workspace.channels();
    QString text = CsvRecords::line(columns());
    for (const int number : numbers) {
        const Channel &channel = channels.at(number - 1);
        if (channel.isProgrammed())
            text += CsvRecords::line(exportRow(channel, number, workspace.image()));
        else
            text += CsvRecords::line(QStringList(columns().size(), QString()));
    }
    return text.toUtf8();
}

QByteArray exportChannels(const Workspace &workspace, int *channelCount)
{
    const ChannelList &channels = workspace.channels();
    QString text = CsvRecords::line(columns());
    int count = 0;
    for (int number = 1; number <= ChannelCount; ++number) {
        const Channel &channel = channels.at(number - 1);
        if (!channel.isProgrammed())
            continue;
        text += CsvRecords::line(exportRow(channel, number, workspace.image()));
        ++count;
    }
    if (channelCount)
        *channelCount = count;
    return text.toUtf8();
}

int exportChannels(const Workspace &workspace, QIODevice &out)
{
    int count = 0;
    const QByteArray text = exportChannels(workspace, &count);
    return out.write(text) == text.size() ? count : -1;
}

Result<Imported> importChannels(Workspace &ws, QIODevice &in, const QString &stepName, int firstRow)
{
    return importChannels(ws, in.readAll(), stepName, firstRow);
}

Result<Imported> importChannels(
    Workspace &ws, const QByteArray &bytes, const QString &stepName, int firstRow)
{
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
    ChannelRowsEdit edit(ws);
    LineReader reader(ws, edit, columns.value(), imported.problems);
    QHash<int, int> taken; // channel -> line
    int next = firstRow;
    for (const CsvRecords::Record &record : records.value().mid(1)) {
        const int channel = firstRow > 0 ? next++ : reader.location(record, taken);
        if (channel < 1 || channel > ChannelCount)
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
