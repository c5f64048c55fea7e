/*
 * Turns programmed channels into lines of the exchange format. The export functions take channels
 * from the workspace and pass them to exportRow, which works out the duplex and offset, the power
 * word and the comment words and leaves the seven tone columns to toneFields. CsvRecords::line
 * makes each list of fields a line of text, and the whole text is encoded as UTF-8 at the end. The
 * order of the fields in exportRow and toneFields has to match columns(), since nothing else ties
 * a value to its heading.
 */
#include "model/formats/channel_csv.h"

#include "model/channels/channel.h"
#include "model/channels/frequency.h"
#include "model/edits/workspace.h"
#include "model/formats/csv_records.h"

#include <QIODevice>

using Frequency::F10;

namespace {

// A TX this far from the RX is written as its own frequency ("split"), not as an offset.
constexpr F10 SplitDistance = 100 * Frequency::PerMhz;

// The added digit is a zero after the last decimal, so the value stays the same.
QString mhz6(F10 f10)
{
    return Frequency::mhzText(f10) + u'0';
}

// One side of a channel's tones as the format sees it.
struct ToneSide
{
    // User has no value in the tone columns; it leaves through the comment words instead.
    enum class Kind { None, Ctcss, Dcs, User } kind = Kind::None;
    QString name; // the tone list's name
    QString code; // DCS: three octal digits
    QChar polarity = u'N'; // DCS: N normal, R inverted
};

// For DCS the code is cut out of the name: mid(1, 3) skips the first character and takes the next
// three, so a name such as "D023N" gives "023".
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
    // A user tone counts as no tone here, so a channel whose only tone is a user one gets an empty
    // Tone column.
    const auto standard = [](const ToneSide &side) {
        return side.kind == Kind::User ? ToneSide {} : side;
    };
    const ToneSide e = standard(tx);
    const ToneSide d = standard(rx);
    QString mode;
    QString cross = u"Tone->Tone"_qs;
    // DTCS needs equal codes only, because the polarities have their own column: 023 normal with
    // 023 inverted is still "DTCS", with "NR" beside it.
    if (e.kind == Kind::None && d.kind == Kind::None)
        mode = QString();
    else if (e.kind == Kind::Ctcss && d.kind == Kind::None)
        mode = u"Tone"_qs;
    else if (e.kind == Kind::Ctcss && d.kind == Kind::Ctcss && e.name == d.name)
        mode = u"TSQL"_qs;
    else if (e.kind == Kind::Dcs && d.kind == Kind::Dcs && e.code == d.code)
        mode = u"DTCS"_qs;
    else {
        // Every other pair lands here, and an absent side leaves its half empty: a lone CTCSS
        // decode gives "->Tone", a lone DCS encode "DTCS->".
        mode = u"Cross"_qs;
        const auto word = [](Kind kind) {
            return kind == Kind::Ctcss ? u"Tone"_qs : (kind == Kind::Dcs ? u"DTCS"_qs : QString());
        };
        cross = word(e.kind) + u"->"_qs + word(d.kind);
    }
    // Columns without a tone of their own still get a filler, 88.5 or 023. A missing decode code
    // repeats the encode code: encode 131 alone writes 131 twice, and the cross mode tells that
    // there is no decode.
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

// Needs a channel with an RX, since rx is dereferenced unchecked; the callers test isProgrammed()
// first.
QStringList exportRow(const Channel &channel, int number)
{
    const F10 rx = *channel.rx;
    const F10 tx = channel.tx;
    QString duplex;
    F10 offset = 0;
    // For a split the offset column holds the TX itself: RX 145 MHz and TX 435 MHz are 290 MHz
    // apart, so 435 is written. RX 439 with TX 431.4 gives "-" and 7.6, the sign being in the
    // duplex column only.
    if (std::llabs(tx - rx) >= SplitDistance) {
        duplex = u"split"_qs;
        offset = tx;
    } else if (tx != rx) {
        duplex = tx > rx ? u"+"_qs : u"-"_qs;
        offset = std::llabs(tx - rx);
    }
    // The encode tone the encoder adds to a lone decode tone is not exported: importing it
    // would set two tones and store another +9 than the channel has.
    const ToneSide encode = channel.encodeToneAdded ? ToneSide {} : sideOf(channel.encode);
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
    // Five fields stand before the tones, seven are added here and nine follow, which makes the 21
    // of columns(); the last four are always blank.
    fields += toneFields(encode, decode);
    fields += {channel.bandwidth == Channel::Bandwidth::Narrow ? u"NFM"_qs : u"FM"_qs,
        rx % Frequency::CoarseUnit != 0 ? u"6.25"_qs : u"2.50"_qs,
        channel.scanAdd ? QString() : u"S"_qs, powerWord(channel.power), comment.join(u' '), {}, {},
        {}, {}};
    return fields;
}

} // namespace

namespace ChannelCsv {

// Built on the first call and kept until the program ends, so callers may hold the reference.
const QStringList &columns()
{
    static const QStringList header = {u"Location"_qs, u"Name"_qs, u"Frequency"_qs, u"Duplex"_qs,
        u"Offset"_qs, u"Tone"_qs, u"rToneFreq"_qs, u"cToneFreq"_qs, u"DtcsCode"_qs,
        u"DtcsPolarity"_qs, u"RxDtcsCode"_qs, u"CrossMode"_qs, u"Mode"_qs, u"TStep"_qs, u"Skip"_qs,
        u"Power"_qs, u"Comment"_qs, u"URCALL"_qs, u"RPT1CALL"_qs, u"RPT2CALL"_qs, u"DVCODE"_qs};
    return header;
}

// The numbers count from 1 and must lie within the channel list. An unprogrammed channel gives a
// line of empty fields rather than none, so that each line keeps its place and a paste with
// keepsPlaces can empty the matching channel.
QByteArray exportRows(const Workspace &workspace, const QList<int> &numbers)
{
    const ChannelList &channels = workspace.channels();
    QString text = CsvRecords::line(columns());
    for (const int number : numbers) {
        const Channel &channel = channels.at(number - 1);
        if (channel.isProgrammed())
            text += CsvRecords::line(exportRow(channel, number));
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
        // Gaps may be dropped here because each line carries its channel number.
        if (!channel.isProgrammed())
            continue;
        text += CsvRecords::line(exportRow(channel, number));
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
    // A short write counts as a failure, even though part of the text may already be in the
    // device. With no programmed channel the header is still written and the result is 0.
    return out.write(text) == text.size() ? count : -1;
}

} // namespace ChannelCsv
