#pragma once

#include "model/channels/channel.h"
#include "model/link/band_limits.h"

#include <QList>
#include <QString>

class Workspace;

// The programmed channels a write changes to fit the radio's bands, by number: a channel whose
// RX frequency lies outside them is sent as empty, one whose TX frequency alone does is sent
// transmitting on its RX frequency. A channel that is not programmed is never in the bands.
struct BandCheck
{
    QList<int> sentEmpty;
    QList<int> txSentAsRx;

    static BandCheck of(const ChannelList &channels, const BandLimits &bands);
    static bool rxInBands(const ChannelList &channels, const BandLimits &bands, int channel);
    static bool txInBands(const ChannelList &channels, const BandLimits &bands, int channel);

    // What the write question (and zr47ctl write) says: the channels sent empty, then those
    // whose TX becomes their RX, each list as channel numbers ("3, 7-9, 120").
    QString text(const Workspace &workspace, const BandLimits &bands) const;
};
