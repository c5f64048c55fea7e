#pragma once

#include "model/channels/channel.h"

#include <QList>
#include <QString>
#include <optional>

// Finding channels in the list: by what the user types into the find box, and the channels
// that repeat each other.
namespace ChannelSearch {

// Whether a programmed channel matches what was typed: a name containing the text (case
// blind), a frequency typed as in the grid (145.5 finds RX or TX 145.50000), or a tone name as
// the tone lists show it (88.5, D023N, QT005; `noneText` is "None" in the current language).
bool matches(const Channel &channel, const QString &typed, const QString &noneText);

// The next channel number after `from` (or before it, backwards) that matches, going round
// the list; `from` itself comes last. Nothing when no channel matches.
std::optional<int> findNext(const ChannelList &channels, const QString &typed,
    const QString &noneText, int from, bool backwards = false);

// Groups of two or more programmed channels with the same RX, TX and tones, then groups of
// channels with the same name (names compared as stored, empty names left out), each group's
// numbers ascending, the groups in the order of their first channel.
struct Duplicates
{
    QList<QList<int>> sameFrequenciesAndTones;
    QList<QList<int>> sameName;
};
Duplicates duplicates(const ChannelList &channels);

} // namespace ChannelSearch
