/*
 * Turns a channel option's text into channel numbers: parseList splits it at commas and hands each
 * part to parse, whose refusal of one part refuses the whole list.
 */
#include "cli/channel_range.h"

#include "model/channels/channel.h"

namespace ChannelRange {

std::optional<QList<int>> parse(const QString &text)
{
    const QStringList ends = text.split(u'-');
    // "-5" splits into an empty first end and "5", so toInt refuses it below.
    if (ends.size() > 2)
        return std::nullopt;
    bool firstOk = false;
    bool lastOk = false;
    const int first = ends.first().trimmed().toInt(&firstOk);
    const int last = ends.size() == 2 ? ends.last().trimmed().toInt(&lastOk) : first;
    if (ends.size() == 1)
        lastOk = firstOk;
    if (!firstOk || !lastOk || first < 1 || last > ChannelCount || first > last)
        return std::nullopt;
    QList<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.append(number);
    return numbers;
}

std::optional<QList<int>> parseList(const QString &text)
{
    QList<int> numbers;
    for (const QString &part : text.split(u',')) {
        const std::optional<QList<int>> range = parse(part);
        if (!range)
            return std::nullopt;
        for (const int number : *range) {
            // Overlapping parts keep the first position: "3,1-4" gives 3, 1, 2, 4.
            if (!numbers.contains(number))
                numbers.append(number);
        }
    }
    return numbers;
}

} // namespace ChannelRange
