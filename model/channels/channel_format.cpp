/*
 * Turns a channel's values into the words and numbers of one grid row, and such texts back into
 * values, for one language. The words are loaded once, at construction, and serve both directions,
 * so a text is understood only if it was written with the same words. Single parsers report an
 * unknown word as nothing; channelOf replaces that with a fallback and always returns a channel.
 * The text table is kept by pointer and must outlive the formatter.
 */
#include "model/channels/channel_format.h"

#include "model/channels/tone_table.h"
#include "model/texts/channel_text_ids.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

using namespace ChannelColumn;

namespace {

// Indexed by column number, so the order must follow ChannelColumn.
constexpr int headerTextIds[ChannelColumn::Count] = {
    TextId::ChannelNumberColumn,
    TextId::RxFreqColumn,
    TextId::TxFreqColumn,
    TextId::DecodeColumn,
    TextId::EncodeColumn,
    TextId::TxPowerColumn,
    TextId::BandwidthColumn,
    TextId::ScanAddColumn,
    TextId::BeatShiftColumn,
    TextId::BclColumn,
    TextId::VoxColumn,
    TextId::OptionColumn,
    TextId::NameColumn,
};

// The position in the list becomes the enumeration value, so this fits only lists in enumeration
// order. The power list does not qualify: it starts with high, while value 0 is Low.
template<typename Value> std::optional<Value> itemOf(const QString &text, const QStringList &items)
{
    const qsizetype k = items.indexOf(text);
    return k < 0 ? std::nullopt : std::optional(static_cast<Value>(k));
}

} // namespace

ChannelFormat::ChannelFormat(const TextTable &texts, int language)
    : m_texts(&texts)
    , m_language(language)
    , m_words(ChannelWords::load(texts, language))
{
}

QString ChannelFormat::headerText(int column) const
{
    const int id = headerTextId(column);
    return id ? m_texts->text(id, m_language) : QString();
}

// A column outside the grid gives 0, which headerText turns into an empty text.
int ChannelFormat::headerTextId(int column)
{
    return column >= 0 && column < Count ? headerTextIds[column] : 0;
}

// Without an RX every column is empty, the name included, even if the channel carries one.
QString ChannelFormat::text(const Channel &channel, int column) const
{
    if (!channel.isProgrammed())
        return {};
    const ChannelWords &w = m_words;
    switch (column) {
    case Rx:
        return Frequency::mhzText(*channel.rx);
    case Tx:
        return Frequency::mhzText(channel.tx);
    case Decode:
        return toneName(channel.decode);
    case Encode:
        return toneName(channel.encode);
    case Power:
        return channel.power == Channel::Power::Low
            ? w.low
            : (channel.power == Channel::Power::Mid ? w.mid : w.high);
    case Bandwidth:
        return channel.bandwidth == Channel::Bandwidth::Wide ? w.wide : w.narrow;
    case ScanAdd:
        return channel.scanAdd ? w.yes : w.no;
    case BeatShift:
        return channel.beatShift == Channel::BeatShift::Off
            ? w.off
            : w.beatShift + (channel.beatShift == Channel::BeatShift::Shift1 ? u'1' : u'2');
    case Bcl:
        return channel.bcl ? w.on : w.off;
    case Vox:
        return channel.vox ? w.on : w.off;
    case Option:
        return channel.option == Channel::Option::Compand
            ? w.compand
            : (channel.option == Channel::Option::Scramble ? w.scramble : w.off);
    case Name:
        return channel.name;
    // The number column ends here as well, because a channel does not know its own position.
    default:
        return {};
    }
}

// The caller supplies the number, which is the only text an unprogrammed row shows.
ChannelRow ChannelFormat::row(const Channel &channel, int number) const
{
    ChannelRow texts;
    texts[Number] = QString::number(number);
    if (!channel.isProgrammed())
        return texts;
    for (int c = Rx; c < Count; ++c)
        texts[c] = text(channel, c);
    return texts;
}

// Each list in the order its editor shows it; the two- and three-choice lists are also the
// order of their enumerations' values where one exists.
QStringList ChannelFormat::listItems(int column) const
{
    const ChannelWords &w = m_words;
    switch (column) {
    case Decode:
    case Encode: {
        // The table is built anew on each call, with this language's word for no tone among its
        // names.
        ToneTable tones(w.none);
        return tones.names();
    }
    case Power:
        return {w.high, w.mid, w.low};
    case BeatShift:
        return {w.off, w.beatShift + u'1', w.beatShift + u'2'};
    case Option:
        return {w.off, w.compand, w.scramble};
    case Bandwidth:
        return {w.wide, w.narrow};
    case ScanAdd:
        return {w.no, w.yes};
    case Bcl:
    case Vox:
        return {w.off, w.on};
    default:
        return {};
    }
}

// Carries a list word from another formatter's language into this one by its meaning: the other's
// second bandwidth word becomes the second one here. A text this formatter already knows is kept,
// and so is one that neither knows.
QString ChannelFormat::listWordFrom(
    const ChannelFormat &other, int column, const QString &text) const
{
    if (column == Decode || column == Encode) {
        // Tones go through their value instead of a list position, which avoids building two tone
        // tables.
        const std::optional<Tone> tone = toneOf(text) ? std::nullopt : other.toneOf(text);
        return tone ? toneName(*tone) : text;
    }
    const QStringList items = listItems(column);
    const qsizetype index = items.contains(text) ? -1 : other.listItems(column).indexOf(text);
    // The second argument keeps the text should this list be shorter than the other.
    return index < 0 ? text : items.value(index, text);
}

std::optional<Tone> ChannelFormat::toneOf(const QString &text) const
{
    return Tone::fromName(text, m_words.none);
}

// Compares word by word because the list order runs against the enumeration. An unknown word gives
// nothing, so the caller picks the fallback.
std::optional<Channel::Power> ChannelFormat::powerOf(const QString &text) const
{
    const ChannelWords &w = m_words;
    if (text == w.low)
        return Channel::Power::Low;
    if (text == w.mid)
        return Channel::Power::Mid;
    if (text == w.high)
        return Channel::Power::High;
    return std::nullopt;
}

std::optional<Channel::Bandwidth> ChannelFormat::bandwidthOf(const QString &text) const
{
    if (text == m_words.wide)
        return Channel::Bandwidth::Wide;
    if (text == m_words.narrow)
        return Channel::Bandwidth::Narrow;
    return std::nullopt;
}

std::optional<Channel::Option> ChannelFormat::optionOf(const QString &text) const
{
    // The order here must stay Off, Compand, Scramble: the word for scramble is found at 2, which
    // is Option::Scramble.
    return itemOf<Channel::Option>(text, {m_words.off, m_words.compand, m_words.scramble});
}

std::optional<Channel::BeatShift> ChannelFormat::beatShiftOf(const QString &text) const
{
    return itemOf<Channel::BeatShift>(text, listItems(BeatShift));
}

// The result has three states: a filled optional may still hold false, so testing it only tells
// whether the word was recognised.
std::optional<bool> ChannelFormat::onOffOf(const QString &text) const
{
    if (text == m_words.on)
        return true;
    if (text == m_words.off)
        return false;
    return std::nullopt;
}

// The scan list column has its own pair of words; on and off are not accepted here.
std::optional<bool> ChannelFormat::yesNoOf(const QString &text) const
{
    if (text == m_words.yes)
        return true;
    if (text == m_words.no)
        return false;
    return std::nullopt;
}

// Reads a whole row without refusing anything. The band and the raster are not checked at this
// point, and the number column is ignored because the position is the caller's matter.
Channel ChannelFormat::channelOf(const ChannelRow &row) const
{
    Channel channel;
    // The name is taken before the RX test, so a row without a frequency still hands on its name.
    channel.name = row[Name];
    if (row[Rx].isEmpty())
        return channel;
    const Frequency::F10 rx = Frequency::f10FromText(row[Rx]);
    channel.rx = rx;
    // An empty TX becomes the RX frequency, which keeps the rule that a programmed channel always
    // has one.
    channel.tx = row[Tx].isEmpty() ? rx : Frequency::f10FromText(row[Tx]);
    channel.decode = toneOf(row[Decode]).value_or(Tone::none());
    channel.encode = toneOf(row[Encode]).value_or(Tone::none());
    // An unknown power word becomes Mid, not the High that a new Channel starts with.
    channel.power = powerOf(row[Power]).value_or(Channel::Power::Mid);
    channel.bandwidth
        = row[Bandwidth] == m_words.narrow ? Channel::Bandwidth::Narrow : Channel::Bandwidth::Wide;
    // Only the exact word for no takes the channel out of the scan list; an empty or unknown text
    // leaves it in. BCL and VOX work the other way round and need the exact word for on.
    channel.scanAdd = row[ScanAdd] != m_words.no;
    channel.beatShift = beatShiftOf(row[BeatShift]).value_or(Channel::BeatShift::Off);
    channel.bcl = row[Bcl] == m_words.on;
    channel.vox = row[Vox] == m_words.on;
    channel.option = optionOf(row[Option]).value_or(Channel::Option::Off);
    return channel;
}
