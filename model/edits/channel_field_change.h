#pragma once

#include "model/channels/channel.h"
#include "model/texts/interface_text.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

class Workspace;

// A change of chosen fields of chosen channels that keeps every other field of each channel:
// what Edit > Change Selected Channels and `zr47ctl edit` do. Each value is given as it would
// be typed into its cell of the grid, list words in any interface language, and checked as
// that cell checks it, then against the radio's band. Beside plain values, TX can follow RX
// at an offset (a repeater pair), RX and TX can move by some kHz, and names can get a prefix
// or a number sequence; a name is shortened by the names' rule.
//
// A channel that is not programmed is skipped unless the change gives it an RX. The plan says
// for every channel what becomes of it; applying it stores the changed ones as one undo step.
class ChannelFieldChange
{
public:
    struct Request
    {
        QMap<int, QString> values; // ChannelColumn -> text, as typed into that cell
        std::optional<QString> txOffsetMhz; // TX = RX + offset ("-0.6", "5")
        std::optional<QString> shiftKhz; // RX and TX move by this many kHz ("12.5", "-25")
        std::optional<QString> namePrefix; // put before the name each channel has
        std::optional<QString> nameSequence; // "CH01": CH01, CH02 ... in channel order

        // One field by its command-line key: rx, tx, decode, encode, power, bandwidth,
        // scan-add, bcl, vox, option, name, offset (TX = RX + offset MHz), shift (kHz),
        // name-prefix, name-sequence. False for any other key.
        bool set(const QString &key, const QString &value);
        bool isEmpty() const;
        // The grid columns the request changes, in the grid's order.
        QList<int> columns() const;
    };

    enum class Fate { Changed, Unchanged, Skipped, Refused };

    // Why a channel was refused or skipped (a refusal), or a value stored otherwise than
    // asked (a change: rounded to the raster, a name shortened, the encode tone the radio adds).
    struct Note
    {
        bool refusal = false;
        int column = 0; // ChannelColumn; Number for the channel as a whole
        QString given; // the value asked for, as text
        QString reason; // in the current language
    };

    struct Outcome
    {
        int number = 0;
        Fate fate = Fate::Unchanged;
        Channel before;
        Channel after; // what the channel holds once stored
        QList<Note> notes;
    };

    ChannelFieldChange(Workspace &workspace, Request request);

    // Every channel of `numbers` (1..128), in that order.
    QList<Outcome> plan(const QList<int> &numbers) const;
    // Stores the changed channels of a plan as one undo step named for what it did ("Change
    // 12 channels: TX Power"); gives the number of channels stored.
    int apply(const QList<Outcome> &plan) const;
    InterfaceText stepName(int channelCount) const;

    // The value of a list column typed in any language as the word of the current one; the
    // text itself when no language has it.
    static QString currentWord(const Workspace &workspace, int column, const QString &text);
    // One note as a line: Channel 5, Rx Freq "100": outside the band
    static QString describe(const Workspace &workspace, int number, const Note &note);

private:
    class Planning;

    Workspace &m_workspace;
    Request m_request;
};
