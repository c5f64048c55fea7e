/*
 * Reads one row of a channel list into a channel, or refuses the row whole with a note of the
 * reason. The reader keeps what is common to a table: its header, the band in MHz, the name mode
 * and a scratch image. For each row a fresh Reading runs its steps in a fixed order, and they all
 * fill one Outcome with the channel, the notes and the fate. A row that passes is then encoded
 * into the scratch image and decoded again, so that differences between what was asked and what
 * the record holds become notes. The grid paste uses that last step and the name check for its own
 * rows as well.
 */
#include "model/formats/channel_row_reader.h"

#include "model/channels/channel_codec.h"
#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_name.h"
#include "model/channels/channel_record.h"
#include "model/channels/frequency.h"
#include "model/channels/name_shortening.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/workspace.h"
#include "model/formats/csv_header.h"
#include "model/formats/csv_table.h"
#include "model/formats/ctcss_field.h"
#include "model/image/radio_model.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/text_ids.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

using Frequency::F10;

namespace {

// The nominal output of the three power levels, for files that give watts.
constexpr double LowWatts = 1.0;
constexpr double MidWatts = 2.5;
constexpr double HighWatts = 5.0;

// Digits with at most one point: "446", "446.5" and ".5" pass, while an empty text, a lone point,
// a sign, an exponent or a unit does not. The steps below check with it before they convert a text
// to a number.
bool isDecimal(const QString &text)
{
    return !text.isEmpty() && text.count(u'.') <= 1 && text != u"."
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
}

} // namespace

namespace ListColumn {

const QList<QStringList> &names()
{
    // The order is the numbering of ListColumn, since the list is indexed by column; a caption
    // moved here would be taken for another column. The first caption of an entry is also the one
    // shown in notes when the header gives none.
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
        , m_workspace(reader.m_workspace)
        , m_row(row)
        , m_channel(channel)
    {
    }

    Outcome run()
    {
        // The order matters. readRx replaces the whole channel, so nothing may be set before it;
        // readTx needs the stored RX; the later steps fill in the rest. The first step to return
        // false has already noted its reason, and the steps after it do not run.
        if (shapeFits() && readMode() && readRx() && readTx() && readTones() && readLists()) {
            // From here on nothing can refuse the row. The name has to be in place before the
            // stored form is worked out, as that compares the finished channel.
            readName();
            noteStoredChanges();
            m_outcome.fate = Fate::Taken;
            // Only a Changed note alters the fate; a row whose notes are all NotRead, such as a
            // dropped comment, still counts as Taken.
            for (const ImportNote &note : std::as_const(m_outcome.notes)) {
                if (note.kind == ImportNote::Kind::Changed)
                    m_outcome.fate = Fate::Changed;
            }
        } else {
            m_outcome.fate = Fate::Refused;
            // The steps before the refusal may have filled part of the channel, so it is emptied;
            // the notes stay to say why.
            m_outcome.channel = {};
        }
        return m_outcome;
    }

private:
    Channel &channel() { return m_outcome.channel; }

    QString field(int column) const
    {
        return m_reader.m_file.field(m_row, m_reader.m_header.column(column)).trimmed().toString();
    }
    // A number field; where commas do not separate fields they may be the decimal mark.
    QString number(int column) const
    {
        QString text = field(column);
        // In a table separated by semicolons "446,00625" becomes "446.00625". A number with both
        // marks, "1,446.5", ends up with two points and fails isDecimal.
        if (m_reader.m_file.separator() != u',')
            text.replace(u',', u'.');
        return text;
    }
    QString columnName(int column) const
    {
        const QString &name = m_reader.m_header.name(column);
        return name.isEmpty() ? ListColumn::names().at(column).first() : name;
    }

    void note(
        ImportNote::Kind kind, const QString &column, const QString &value, const QString &reason)
    {
        m_outcome.notes.append({kind, m_row, m_reader.m_file.line(m_row), column, value, reason});
    }
    // Notes the reason and returns false, so that a step can end with `return refuse(...)`. A
    // negative column means that the row as a whole is at fault, and the note then names no column
    // and no value.
    bool refuse(int column, const QString &reason)
    {
        note(ImportNote::Kind::Refused, column < 0 ? QString() : columnName(column),
            column < 0 ? QString() : field(column), reason);
        return false;
    }
    bool refuse(int column, int reasonId) { return refuse(column, m_workspace.loadText(reasonId)); }
    // Unlike refuse, this lets the reading go on; the note is what later turns the row's fate to
    // Changed.
    void changed(int column, const QString &value, const QString &reason)
    {
        note(ImportNote::Kind::Changed, columnName(column), value, reason);
    }

    bool shapeFits()
    {
        const CsvTable &file = m_reader.m_file;
        const int count = file.fieldCount(m_row);
        const int expected = m_reader.m_header.columnCount();
        bool extraText = false;
        // Blank cells past the header are let through, as with separators left at the end of a
        // line: under a header of 16 columns, a row of 18 whose last two are blank passes, and one
        // with text in either is refused.
        for (int c = expected; c < count; ++c)
            extraText = extraText || !file.field(m_row, c).trimmed().isEmpty();
        if (count < expected || extraText)
            return refuse(-1, m_workspace.loadText(TextId::CsvShortRow).arg(count).arg(expected));
        if (file.hasTextAfterQuote(m_row))
            return refuse(-1, TextId::CsvTextAfterQuote);
        return true;
    }

    bool readMode()
    {
        // Only checked here. The bandwidth is set in readLists, because readRx would overwrite it.
        // An empty mode passes as well.
        const QString mode = field(ListColumn::Mode).toUpper();
        if (!mode.isEmpty() && mode != u"FM" && mode != u"NFM")
            return refuse(ListColumn::Mode, TextId::ImportModeNotOnRadio);
        return true;
    }

    // Both limits belong to the band.
    bool insideBand(const QString &mhz) const
    {
        return Frequency::compareWithMhz(mhz, m_reader.m_lowMhz) >= 0
            && Frequency::compareWithMhz(mhz, m_reader.m_highMhz) <= 0;
    }
    QString bandReason(int id) const
    {
        return m_workspace.loadText(id).arg(m_reader.m_lowMhz).arg(m_reader.m_highMhz);
    }

    // RX on the nearer of the two rasters, as typing it would store it.
    bool readRx()
    {
        const QString rx = number(ListColumn::Frequency);
        if (rx.isEmpty())
            return refuse(ListColumn::Frequency, TextId::ImportNoFrequency);
        if (!isDecimal(rx))
            return refuse(ListColumn::Frequency, TextId::NotAFrequency);
        // The band is checked on the frequency as given, before rounding, so a value just past the
        // limit is refused and not rounded back inside.
        if (!insideBand(rx))
            return refuse(ListColumn::Frequency, bandReason(TextId::ImportOutsideModelBand));
        const QString stored = Frequency::roundFrequency(rx, ChannelColumn::Rx, {});
        // Starts the channel afresh from its RX: the TX equals the RX, and the other fields have
        // the values of a new channel until a later step sets them.
        channel() = Channel::programmedAt(Frequency::f10FromText(stored));
        if (!Frequency::sameDecimal(rx, stored))
            changed(ListColumn::Frequency, rx,
                m_workspace.loadText(TextId::ImportRoundedTo).arg(stored));
        return true;
    }

    bool readTx()
    {
        const QString rx = number(ListColumn::Frequency);
        const QString duplex = field(ListColumn::Duplex).toLower();
        const QString offset = number(ListColumn::Offset);
        // Without a duplex the Offset field is ignored, whatever it holds.
        if (duplex.isEmpty())
            return true; // the new channel's TX is its RX
        if (duplex == u"off")
            return refuse(ListColumn::Duplex, TextId::ImportReceiveOnly);
        if (duplex != u"+" && duplex != u"-" && duplex != u"split")
            return refuse(ListColumn::Duplex, TextId::ImportUnknownDuplex);
        if (!isDecimal(offset))
            return refuse(ListColumn::Offset, TextId::NotAFrequency);
        // For "split" the Offset field holds the TX frequency itself; for "+" and "-" it is the
        // distance from the RX.
        QString tx = offset;
        if (duplex != u"split") {
            const F10 sign = duplex == u"+" ? 1 : -1;
            // Worked out from the RX as given, not from the rounded one, so that rounding happens
            // once, on the result. 145.600 with "-" and 0.600 gives 145.000.
            const F10 value = Frequency::f10FromText(rx) + sign * Frequency::f10FromText(offset);
            // An offset as large as the RX or larger leaves no frequency to turn back into text,
            // so it is refused before the band check.
            if (value <= 0)
                return refuse(ListColumn::Offset, bandReason(TextId::ImportTxOutsideBand));
            tx = Frequency::mhzText(value);
        }
        if (!insideBand(tx))
            return refuse(ListColumn::Offset, bandReason(TextId::ImportTxOutsideBand));
        // The TX raster follows the RX, so the rounding is given the RX as stored in the channel.
        const QString stored
            = Frequency::roundFrequency(tx, ChannelColumn::Tx, Frequency::mhzText(*channel().rx));
        channel().tx = Frequency::f10FromText(stored);
        if (!Frequency::sameDecimal(tx, stored))
            changed(ListColumn::Offset, offset,
                m_workspace.loadText(TextId::ImportTxRoundedTo).arg(stored));
        return true;
    }

    // A standard CTCSS tone of a frequency field, or nothing after refusing the row.
    std::optional<Tone> ctcss(int column)
    {
        // The tone is looked up in tenths of a hertz, so 88.5 is asked for as 885. A number that
        // yields no tone of the Ctcss kind refuses the row.
        const std::optional<int> tenths = ctcssTenthsOfHertz(number(column));
        std::optional<Tone> tone = tenths ? Tone::ctcss(*tenths) : std::nullopt;
        if (!tone || tone->kind() != Tone::Kind::Ctcss) {
            refuse(column, TextId::ImportUnknownTone);
            return std::nullopt;
        }
        return tone;
    }
    // A standard DCS code of a code field with its side of DtcsPolarity ("NR": encode normal,
    // decode inverted).
    std::optional<Tone> dcs(int column, int side)
    {
        const QString polarity = field(ListColumn::DtcsPolarity).toUpper();
        // Side 0 is the encode letter and side 1 the decode letter. A single letter serves both
        // sides, since the index is held to the last one: "R" inverts both, "NR" only the decode.
        // An empty field means normal.
        const QChar p = polarity.isEmpty() ? u'N' : polarity.at(qMin(side, polarity.size() - 1));
        if (p != u'N' && p != u'R') {
            refuse(ListColumn::DtcsPolarity, TextId::CsvUnknownValue);
            return std::nullopt;
        }
        bool ok = false;
        // Read in base ten, so a code written with a leading zero keeps its digits: "023" gives
        // 23.
        const int code = field(column).toInt(&ok);
        const std::optional<Tone> tone = ok
            ? Tone::dcs(code, p == u'R' ? Tone::Polarity::Inverted : Tone::Polarity::Normal)
            : std::nullopt;
        if (!tone) {
            refuse(column, TextId::ImportUnknownTone);
            return std::nullopt;
        }
        return tone;
    }
    // One side of a CrossMode such as "Tone->DTCS": the word picks the column to read. An empty
    // side, as the first in "->DTCS", means no tone, which is not the same as the empty optional
    // returned after a refusal.
    std::optional<Tone> crossSide(QStringView kind, int ctcssColumn, int dcsColumn, int side)
    {
        if (kind.compare(u"Tone", Qt::CaseInsensitive) == 0)
            return ctcss(ctcssColumn);
        if (kind.compare(u"DTCS", Qt::CaseInsensitive) == 0)
            return dcs(dcsColumn, side);
        if (!kind.isEmpty()) {
            refuse(ListColumn::CrossMode, TextId::CsvUnknownValue);
            return std::nullopt;
        }
        return Tone::none();
    }

    bool readTones()
    {
        const QString mode = field(ListColumn::Tone).toUpper();
        // Tone::none() is a valid result, no tone; an empty optional means that the row has been
        // refused and the note is written.
        std::optional<Tone> encode = Tone::none();
        std::optional<Tone> decode = Tone::none();
        if (mode == u"TONE") {
            encode = ctcss(ListColumn::RToneFreq);
        } else if (mode == u"TSQL") {
            // TSQL uses the one tone of cToneFreq on both sides; rToneFreq is not read.
            encode = decode = ctcss(ListColumn::CToneFreq);
        } else if (mode == u"DTCS") {
            encode = dcs(ListColumn::DtcsCode, 0);
            // Both sides share the code and differ only in their polarity letter. The decode is
            // skipped after a failed encode, so that the row gets one refusal and not two.
            decode = encode ? dcs(ListColumn::DtcsCode, 1) : std::nullopt;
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
        // The reason was noted where the reading failed, so none is added here.
        if (!encode || !decode)
            return false;
        channel().encode = *encode;
        channel().decode = *decode;
        // The Comment's tones come after the tone columns and replace what these gave. They are
        // read here and not in readComment because a bad one refuses the row.
        for (const QString &word : commentWords()) {
            const QString upper = word.toUpper();
            if (upper.startsWith(u"DEC=") && !readUserTone(upper, channel().decode))
                return false;
            if (upper.startsWith(u"ENC=") && !readUserTone(upper, channel().encode))
                return false;
        }
        return true;
    }
    // DEC=QT003: a user tone slot, taken only while it is set.
    bool readUserTone(const QString &word, Tone &tone)
    {
        // Drops the four characters of "DEC=" or "ENC=", so "DEC=QT003" is looked up as "QT003". A
        // name that is known but is not a user slot is refused too.
        const std::optional<Tone> user = Tone::fromName(word.mid(4), {});
        if (!user || !user->isUserSlot()) {
            note(ImportNote::Kind::Refused, columnName(ListColumn::Comment), word,
                m_workspace.loadText(TextId::ImportUnknownTone));
            return false;
        }
        const MemoryImage &image = m_workspace.image();
        // The slot is looked up in the workspace's current image: user tones must be switched on
        // and this slot filled. `tone` is changed only after both checks.
        if (!UserToneSlots::functionEnabled(image)
            || UserToneSlots::slotEmpty(image, user->index())) {
            note(ImportNote::Kind::Refused, columnName(ListColumn::Comment), word,
                m_workspace.loadText(TextId::UserToneNotSet));
            return false;
        }
        tone = *user;
        return true;
    }

    // The Comment's words, split at any white space (a quoted Comment may hold line breaks).
    QStringList commentWords() const
    {
        QStringList words;
        QString word;
        // The space added at the end closes the last word, which would otherwise be lost.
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
            channel().bandwidth = Channel::Bandwidth::Narrow;
        const QString skip = field(ListColumn::Skip).toUpper();
        // Either letter takes the channel out of scanning; an empty field leaves the new channel's
        // setting.
        if (skip == u"S" || skip == u"P")
            channel().scanAdd = false;
        else if (!skip.isEmpty())
            return refuse(ListColumn::Skip, TextId::CsvUnknownValue);
        return readPower() && readComment();
    }

    // A level's word, or watts ("4W", "0.5") taken to the nearest level.
    bool readPower()
    {
        using Power = Channel::Power;
        // Read as a number field, so "2,5W" works where commas do not separate fields. An empty
        // field leaves the new channel's power.
        QString power = number(ListColumn::Power).toLower();
        if (power.isEmpty())
            return true;
        if (power == u"high" || power == u"mid" || power == u"medium" || power == u"low") {
            channel().power
                = power == u"high" ? Power::High : (power == u"low" ? Power::Low : Power::Mid);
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
        // A tie goes to the lower level. "4W" is 3, 1.5 and 1 away from the three levels and
        // becomes High; 3.75 lies 1.25 from both Mid and High and becomes Mid.
        channel().power
            = low <= mid && low <= high ? Power::Low : (mid <= high ? Power::Mid : Power::High);
        return true;
    }

    // The radio's settings the format has no column for; other words are listed as not read.
    bool readComment()
    {
        QStringList freeText;
        for (const QString &word : commentWords()) {
            const QString upper = word.toUpper();
            // Already taken by readTones, so they must not be listed as unread.
            if (upper.startsWith(u"DEC=") || upper.startsWith(u"ENC="))
                continue;
            // Words without "=" are gathered into a single note, while each unknown setting gets a
            // note of its own.
            if (!word.contains(u'=')) {
                freeText.append(word);
                continue;
            }
            if (!readCommentWord(upper))
                note(ImportNote::Kind::NotRead, columnName(ListColumn::Comment), word,
                    m_workspace.loadText(TextId::ImportUnknownCommentWord));
        }
        if (!freeText.isEmpty())
            note(ImportNote::Kind::NotRead, columnName(ListColumn::Comment), freeText.join(u' '),
                m_workspace.loadText(TextId::ImportCommentDropped));
        // A comment does not refuse the row here; the result is there for the chain in readLists.
        return true;
    }
    // Expects the word in upper case, as readComment passes it. False means that the word is
    // unknown and nothing was set; of two words for the same setting the later one wins.
    bool readCommentWord(const QString &word)
    {
        using Option = Channel::Option;
        Channel &c = channel();
        if (word == u"BCL=ON" || word == u"BCL=OFF")
            c.bcl = word.endsWith(u"=ON");
        else if (word == u"VOX=ON" || word == u"VOX=OFF")
            c.vox = word.endsWith(u"=ON");
        else if (word == u"OPTION=COMPAND")
            c.option = Option::Compand;
        else if (word == u"OPTION=SCRAMBLE")
            c.option = Option::Scramble;
        else if (word == u"OPTION=OFF")
            c.option = Option::Off;
        else
            return false;
        return true;
    }

    // The characters the radio can show, upper-cased, shortened to five by the names' rule.
    void readName()
    {
        const QString name = field(ListColumn::Name);
        const NameShortening::Shortened shortened
            = NameShortening::shorten(name, m_reader.m_nameMode);
        channel().name = shortened.name;
        // Given the count of showable characters before shortening, so that nameChange can tell a
        // shortened name from one merely altered.
        const QString reason = nameChange(
            m_workspace, name, static_cast<int>(shortened.showable.size()), channel().name);
        if (reason.isEmpty())
            return;
        changed(ListColumn::Name, name, reason);
        // The note just appended by changed, completed with the stored name and the group of its
        // change. "AB C" kept as "ABC" goes to SpacesDropped; a name altered in some other way
        // gets no group here.
        ImportNote &note = m_outcome.notes.last();
        note.stored = channel().name;
        if (shortened.shortened && !channel().name.isEmpty())
            note.nameGroup = ImportNote::NameGroup::Shortened;
        else if (QString(name).remove(u' ') == channel().name)
            note.nameGroup = ImportNote::NameGroup::SpacesDropped;
    }

    void noteStoredChanges()
    {
        m_outcome.stored = storedAs(m_workspace, m_reader.scratch(), m_channel, channel(),
            {ImportNote::Kind::Changed, m_row, m_reader.m_file.line(m_row), {}, {}, {}},
            m_outcome.notes);
    }

    const ChannelRowReader &m_reader;
    const Workspace &m_workspace;
    const int m_row;
    const int m_channel;
    // Filled step by step; run returns it once the fate is set.
    Outcome m_outcome;
};

ChannelRowReader::ChannelRowReader(const Workspace &workspace, const CsvTable &file,
    const CsvHeader &header, Band band, NameShortening::Mode nameMode)
    : m_workspace(workspace)
    , m_file(file)
    , m_header(header)
    , m_scratch(workspace.image())
    , m_nameMode(nameMode)
{
    std::tie(m_lowMhz, m_highMhz) = bandMhz(workspace, band);
}

std::pair<int, int> ChannelRowReader::bandMhz(const Workspace &workspace, Band band)
{
    const AppState &state = workspace.state();
    if (band == Band::Typing)
        return {state.limits.checkLow, state.limits.checkHigh};
    const auto [low, high] = RadioModel::bandMhz(state.model);
    // The part of the model's band that lies within the typing limits: 100 to 200 with limits of
    // 120 to 250 gives 120 to 200. Where the two do not meet, low exceeds high and insideBand
    // turns down every frequency.
    return {std::max(low, state.limits.checkLow), std::min(high, state.limits.checkHigh)};
}

ChannelRowReader::Outcome ChannelRowReader::read(int row, int channel) const
{
    // A new Reading for each row, so no channel or note carries over from the row before.
    return Reading(*this, row, channel).run();
}

// Finds what the record can hold by encoding the channel into `scratch` and decoding it again.
// This overwrites the record of channel `number` in the scratch image; the workspace is only read.
Channel ChannelRowReader::storedAs(const Workspace &workspace, MemoryImage &scratch, int number,
    const Channel &channel, const ImportNote &where, QList<ImportNote> &notes)
{
    const int record = ChannelRecord::address(number);
    ChannelCodec::encode(scratch, record, channel);
    Channel stored = ChannelCodec::decode(scratch, record);
    const ChannelFormat format(workspace.texts(), workspace.state().language);
    for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c) {
        // Compared as the grid's texts, so a difference that the grid would not show makes no
        // note. BeatShift is left out of the comparison.
        const QString wanted = format.text(channel, c);
        const QString held = format.text(stored, c);
        if (c == ChannelColumn::BeatShift || held == wanted)
            continue;
        // The channel asked for no encode tone but the record gives one back; this has its own
        // message, as nothing the user entered was altered.
        const bool encodeAdded = c == ChannelColumn::Encode && channel.encode.isNone();
        ImportNote note = where;
        note.column = format.headerText(c);
        note.value = wanted;
        note.reason = encodeAdded ? workspace.loadText(TextId::ImportEncodeToneAdded).arg(held)
                                  : workspace.loadText(TextId::ImportStoredAs).arg(held);
        notes.append(note);
    }
    return stored;
}

QString ChannelRowReader::nameChange(
    const Workspace &workspace, const QString &given, int shownLength, const QString &stored)
{
    // The comparison is exact, so a name that only went to upper case is reported too. Two empty
    // names are equal and give no reason.
    if (stored == given)
        return {};
    if (stored.isEmpty())
        return workspace.loadText(TextId::ImportNameNothingShown).arg(given);
    // `shownLength` counts the characters that can be shown, not all those given: a long name that
    // fits once the others are dropped is reported as stored otherwise, not as shortened.
    const int reason = shownLength > ChannelName::MaxLength ? TextId::ImportNameShortened
                                                            : TextId::ImportStoredAs;
    return workspace.loadText(reason).arg(stored);
}
