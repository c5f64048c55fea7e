/*
 * Matches channels against typed text and collects channels that repeat each other. findNext walks
 * the list in a circle and asks matches about one channel at a time, while duplicates runs one
 * grouping routine twice with different keys. Positions in the list count from 0, the channel
 * numbers returned from 1.
 */
#include "model/channels/channel_search.h"

#include "model/channels/frequency.h"

#include <map>
#include <tuple>

namespace ChannelSearch {

namespace {

// A typed frequency: digits with at most one point, read as the grid reads an RX text.
std::optional<Frequency::F10> typedFrequency(const QString &typed)
{
    // f10FromText stops at the first character it cannot read, so without this scan "23Q" would
    // search for 23 MHz.
    bool point = false;
    for (const QChar c : typed) {
        if (c == u'.' && !point)
            point = true;
        else if (!c.isDigit())
            return std::nullopt;
    }
    // Both would otherwise be read as 0.
    if (typed.isEmpty() || typed == u".")
        return std::nullopt;
    return Frequency::f10FromText(typed);
}

// The map finds a key's group, and firstSeen keeps the order of appearance that the sorted map
// would lose: names Z1, A1, A1, Z1 in channels 1 to 4 give {1, 4}, then {2, 3}. `counts` must run
// before `keyOf`, because the frequency key dereferences RX.
template<typename Key>
QList<QList<int>> groupsOf(const ChannelList &channels, const auto &keyOf, const auto &counts)
{
    std::map<Key, QList<int>> byKey;
    QList<Key> firstSeen;
    for (int i = 0; i < ChannelCount; ++i) {
        const Channel &channel = channels.at(std::size_t(i));
        if (!counts(channel))
            continue;
        const Key key = keyOf(channel);
        QList<int> &numbers = byKey[key];
        if (numbers.isEmpty())
            firstSeen.append(key);
        numbers.append(i + 1);
    }
    QList<QList<int>> groups;
    for (const Key &key : firstSeen) {
        if (const QList<int> &numbers = byKey.at(key); numbers.size() > 1)
            groups.append(numbers);
    }
    return groups;
}

} // namespace

bool matches(const Channel &channel, const QString &typed, const QString &noneText)
{
    const QString text = typed.trimmed();
    if (!channel.isProgrammed() || text.isEmpty())
        return false;
    if (const auto f10 = typedFrequency(text); f10 && (*channel.rx == *f10 || channel.tx == *f10))
        return true;
    for (const Tone tone : {channel.decode, channel.encode}) {
        // Channels without a tone are passed over here, or typing the word for no tone would match
        // them all.
        if (!tone.isNone() && tone.name(noneText).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return channel.name.contains(text, Qt::CaseInsensitive);
}

std::optional<int> findNext(const ChannelList &channels, const QString &typed,
    const QString &noneText, int from, bool backwards)
{
    for (int step = 1; step <= ChannelCount; ++step) {
        const int offset = backwards ? -step : step;
        // The remainder can be negative, so ChannelCount is added: one step backwards from 1 gives
        // -1, then 127, then channel 128.
        const int number = ((from - 1 + offset) % ChannelCount + ChannelCount) % ChannelCount + 1;
        if (matches(channels.at(std::size_t(number - 1)), typed, noneText))
            return number;
    }
    return std::nullopt;
}

Duplicates duplicates(const ChannelList &channels)
{
    using FrequencyKey = std::tuple<Frequency::F10, Frequency::F10, int, int>;
    const auto frequencies = [](const Channel &c) {
        return FrequencyKey {*c.rx, c.tx, c.decode.index(), c.encode.index()};
    };
    const auto programmed = [](const Channel &c) {
        return c.isProgrammed();
    };
    const auto name = [](const Channel &c) {
        return c.name;
    };
    const auto named = [](const Channel &c) {
        return c.isProgrammed() && !c.name.isEmpty();
    };
    return {groupsOf<FrequencyKey>(channels, frequencies, programmed),
        groupsOf<QString>(channels, name, named)};
}

} // namespace ChannelSearch
