#pragma once

#include "model/channels/channel.h"
#include "model/channels/channel_columns.h"
#include "model/channels/channel_words.h"

#include <QString>
#include <QStringList>
#include <optional>

class TextTable;

// The texts the channel grid shows for channels, in one language, and channels read back from
// such texts. The grid, the clipboard's text form, the print and `zr47ctl channels` show
// channels through it; nothing else compares translated words.
class ChannelFormat
{
public:
    ChannelFormat(const TextTable &texts, int language);

    const ChannelWords &words() const { return m_words; }
    // The caption of a grid column ("Rx Freq"), and its text id (0 outside the grid).
    QString headerText(int column) const;
    static int headerTextId(int column);

    // The text of column 1..12 (ChannelColumn); every column of a channel that is not
    // programmed is empty.
    QString text(const Channel &channel, int column) const;
    // Columns 1..12 of a channel, column 0 its number.
    ChannelRow row(const Channel &channel, int number) const;

    QString toneName(Tone tone) const { return tone.name(m_words.none); }
    // The items of a list column in the order its list shows them (tones: the 313 names).
    QStringList listItems(int column) const;

    // The value of one list item, or nothing when the text is not an item of the column's list.
    std::optional<Tone> toneOf(const QString &text) const;
    std::optional<Channel::Power> powerOf(const QString &text) const;
    std::optional<Channel::Bandwidth> bandwidthOf(const QString &text) const;
    std::optional<Channel::Option> optionOf(const QString &text) const;
    std::optional<Channel::BeatShift> beatShiftOf(const QString &text) const;
    // On/Off (BCL, VOX) and Yes/No (scan add).
    std::optional<bool> onOffOf(const QString &text) const;
    std::optional<bool> yesNoOf(const QString &text) const;
    // A word of a list column in this language for `text`, a word of `other`'s language (the
    // item at the same place of the list; a tone by its value), or `text` itself when it is
    // not an item of `other`'s list. Texts copied in one language are read in the other.
    QString listWordFrom(const ChannelFormat &other, int column, const QString &text) const;

    // A channel from a row of texts as a record store reads them: an empty RX is a channel
    // without RX (that keeps its name), an empty TX is TX equal to RX, and a word matching no
    // item of its list is taken as the store always took it (an unknown tone is none, power
    // Mid, OPTION Off, bandwidth Wide, scan add Yes, BCL and VOX off, beat shift Off).
    Channel channelOf(const ChannelRow &row) const;

private:
    const TextTable *m_texts;
    int m_language;
    ChannelWords m_words;
};
