#pragma once

#include "model/channels/channel_columns.h"
#include "model/channels/channel_words.h"
#include "model/channels/frequency.h"

#include <optional>

class MemoryImage;
class ToneTable;
class Workspace;

// Converts between a 14-byte channel record and the texts of its grid row. A record is given by
// its image address, so the VFO records, which share the layout, use the same conversions. The
// unit of the two sub-100 kHz remainders is an argument of the frequency conversions: a memory
// channel takes it from its step code when decoded and from its RX frequency when encoded. The
// list words are those of the language current when the codec is made.
class ChannelCodec
{
public:
    enum class Kind { Rx, Tx };

    explicit ChannelCodec(const Workspace &workspace);

    // RX: the stored frequency, or nothing for an empty record. TX: the frequency the stored
    // offset and direction give against `rx`, never nothing.
    static std::optional<Frequency::F10> readChannelFrequency(
        const MemoryImage &image, int record, int unit, Kind kind, Frequency::F10 rx = 0);
    // RX: +0, +1 and the remainder bits of +2. TX: +3, +4 and +5 from `value` against `rx`.
    static void writeChannelFrequency(MemoryImage &image, int record, int unit, Kind kind,
        Frequency::F10 value, Frequency::F10 rx = 0);
    // The unit the step code of a memory channel's record stands for.
    static int unitOf(const MemoryImage &image, int record);

    // Columns 1..7 and 9..12 of `row` from the record; an empty record clears columns 1..12.
    // The beat shift column is not stored, so a programmed record leaves it.
    void decodeChannelRecord(const MemoryImage &image, int record, ChannelRow &row) const;
    // The record from a programmed row (column 1 not empty), name included.
    void encodeChannelRecord(MemoryImage &image, int record, const ChannelRow &row) const;
    // +10..+13 from a name text; every row is committed with its name, programmed or not.
    static void encodeName(MemoryImage &image, int record, const QString &name);
    // True when a record's encode tone is the "67.0" the encoder stores with a decode tone set
    // alone: tone mode 1 with bit 3 of +9 still set (setting two CTCSS tones clears it) and
    // encode code 0. Such a channel means no encode tone, and is exported so.
    static bool holdsAddedEncodeTone(const MemoryImage &image, int record);
    // All fourteen bytes 0xFF: the channel is not programmed.
    static void clearRecord(MemoryImage &image, int record);

private:
    QString toneText(const MemoryImage &image, int mode, bool decode, int code) const;
    void encodeTones(MemoryImage &image, int record, const ChannelRow &row) const;
    void encodeFlags(MemoryImage &image, int record, const ChannelRow &row) const;
    void decodeFlags(const MemoryImage &image, int record, ChannelRow &row) const;

    const ToneTable &m_tones;
    ChannelWords m_words;
};
