#pragma once

#include "model/channels/frequency.h"
#include "model/channels/tone.h"
#include "model/image/image_map.h"

#include <QString>
#include <array>
#include <optional>
#include <tuple>

// What one memory channel of the radio holds, as values: no texts, no language. A channel
// without an RX frequency is not programmed (its record is empty) and its other fields mean
// nothing, except a name, which is stored even then. ChannelCodec converts between a Channel
// and its 14-byte record; ChannelFormat turns it into the grid's texts and back.
struct Channel
{
    enum class Power : quint8 { Low, Mid, High };
    enum class Bandwidth : quint8 { Narrow, Wide };
    // OPTION: the audio compander or the voice scrambler.
    enum class Option : quint8 { Off, Compand, Scramble };
    // The beat shift. The radio's record has no room for it: the program keeps it with the
    // channel while it runs (moves, copies and the batch edit carry it) and never stores it.
    enum class BeatShift : quint8 { Off, Shift1, Shift2 };

    std::optional<Frequency::F10> rx; // nothing: the channel is not programmed
    Frequency::F10 tx = 0; // a programmed channel always has one (TX equal to RX at least)
    Tone decode;
    Tone encode;
    Power power = Power::High;
    Bandwidth bandwidth = Bandwidth::Wide;
    bool scanAdd = true;
    bool bcl = false; // busy channel lock-out
    bool vox = false;
    Option option = Option::Off;
    BeatShift beatShift = BeatShift::Off;
    QString name; // up to five characters of ChannelName's set
    // The encode tone is not one the user set: it is the "67.0" the radio stores with a decode
    // tone set alone, and the channel means no encode tone (a CSV export leaves it out). A fact
    // of the record the channel was read from: ChannelCodec::decode sets it and encode does not
    // read it, so it never makes two channels differ (see operator==).
    bool encodeToneAdded = false;

    bool isProgrammed() const { return rx.has_value(); }

    // A new channel on `rx`: TX on the same frequency, no tones, high power, wide, in the scan
    // list, everything else off, no name (what typing an RX into an empty row makes).
    static Channel programmedAt(Frequency::F10 rx)
    {
        Channel channel;
        channel.rx = rx;
        channel.tx = rx;
        return channel;
    }

    // Equal when everything the user sets is: an edit that changes nothing a person can see
    // or set stores nothing, also over a record whose encode tone was added.
    bool operator==(const Channel &other) const
    {
        return std::tie(rx, tx, decode, encode, power, bandwidth, scanAdd, bcl, vox, option,
                   beatShift, name)
            == std::tie(other.rx, other.tx, other.decode, other.encode, other.power,
                other.bandwidth, other.scanAdd, other.bcl, other.vox, other.option, other.beatShift,
                other.name);
    }
};

// The radio's memory channels, numbered 1..128.
inline constexpr int ChannelCount = ImageMap::ChannelCount;

// All channel slots at once, channel 1 first: what a sort, an insert or an import hands to
// ChannelEdits::replaceAll.
using ChannelList = std::array<Channel, ChannelCount>;
