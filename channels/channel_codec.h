#pragma once

#include "channels/channel_columns.h"
#include "channels/channel_words.h"
#include "channels/frequency.h"

#include <optional>

struct AppState;
class MemoryImage;
class ToneTable;
class Workspace;

// Converts between the 14-byte record of a memory channel and the texts of its grid row. The
// unit of the two sub-100 kHz remainders is the application state's channel unit: decoding
// sets it from the record's step code, encoding from the RX frequency, and the frequency
// conversions in between use it. The list words are those of the language current when the
// codec is made.
class ChannelCodec
{
public:
    enum class Kind { Rx, Tx };

    explicit ChannelCodec(Workspace &workspace);

    // RX: the stored frequency, or nothing for an empty channel. TX: the frequency the stored
    // offset and direction give against `rx`, never nothing.
    std::optional<Frequency::F10> readChannelFrequency(
        int channel, Kind kind, Frequency::F10 rx = 0) const;
    // RX: +0, +1 and the remainder bits of +2. TX: +3, +4 and +5 from `value` against `rx`.
    void writeChannelFrequency(int channel, Kind kind, Frequency::F10 value, Frequency::F10 rx = 0);

    // Columns 1..7 and 9..12 of `row` from record `channel` (1..128); an empty record clears
    // columns 1..12. The beat shift column is not stored, so a programmed record leaves it.
    void decodeChannelRecord(int channel, ChannelRow &row);
    // Record `channel` from a programmed row (column 1 not empty), name included.
    void encodeChannelRecord(int channel, const ChannelRow &row);
    // +10..+13 from a name text; every row is committed with its name, programmed or not.
    void encodeName(int channel, const QString &name);
    // All fourteen bytes 0xFF: the channel is not programmed.
    void clearRecord(int channel);

private:
    QString toneText(int mode, bool decode, int code) const;
    void encodeTones(int base, const ChannelRow &row);
    void encodeFlags(int base, const ChannelRow &row);
    void decodeFlags(int base, ChannelRow &row) const;

    MemoryImage &m_image;
    AppState &m_state;
    const ToneTable &m_tones;
    ChannelWords m_words;
};
