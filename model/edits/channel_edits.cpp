/*
 * Changes channels by building the new records as copies and handing them to
 * Workspace::storeChannels() as one named step over a run of consecutive numbers. The callers name
 * the step, except in moveUp(), moveDown() and deleteChannel(), which name it themselves and
 * return the number to go on with.
 */
#include "model/edits/channel_edits.h"

#include "model/edits/workspace.h"
#include "model/texts/edit_text_ids.h"

#include <algorithm>

ChannelEdits::ChannelEdits(Workspace &workspace)
    : m_workspace(workspace)
{
}

bool ChannelEdits::setChannel(int number, const Channel &channel, const InterfaceText &stepName)
{
    return m_workspace.storeChannels(stepName, number, {&channel, 1});
}

bool ChannelEdits::changeChannel(
    int number, const std::function<void(Channel &)> &change, const InterfaceText &stepName)
{
    if (number < 1 || number > ChannelCount)
        return false;
    // `change` works on a copy, so the workspace is untouched until setChannel().
    Channel channel = m_workspace.channel(number);
    change(channel);
    return setChannel(number, channel, stepName);
}

bool ChannelEdits::writeChannels(
    int first, const QList<Channel> &channels, const InterfaceText &stepName)
{
    return m_workspace.storeChannels(stepName, first, channels);
}

bool ChannelEdits::clearChannels(int first, int count, const InterfaceText &stepName)
{
    // Clips the run to the list: first -1 with count 4 covers -1..2 and clears channels 1 and 2.
    const int from = std::max(1, first);
    const int to = std::min(ChannelCount, first + count - 1);
    if (to < from)
        return false;
    return writeChannels(from, QList<Channel>(to - from + 1), stepName);
}

bool ChannelEdits::moveChannel(int from, int to, const InterfaceText &stepName)
{
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    if (first < 1 || last > ChannelCount || from == to)
        return false;
    const ChannelList &all = m_workspace.channels();
    // Channel n sits at index n - 1, so begin() + last is one past the last channel moved.
    QList<Channel> moved(all.begin() + first - 1, all.begin() + last);
    // Moving 2 to 5 turns 2,3,4,5 into 3,4,5,2; moving 5 to 2 rotates from the back and gives
    // 5,2,3,4. Channels outside the run keep their numbers.
    if (from < to)
        std::rotate(moved.begin(), moved.begin() + 1, moved.end());
    else
        std::rotate(moved.rbegin(), moved.rbegin() + 1, moved.rend());
    return writeChannels(first, moved, stepName);
}

bool ChannelEdits::replaceAll(const ChannelList &channels, const InterfaceText &stepName)
{
    return m_workspace.storeChannels(stepName, 1, channels);
}

int ChannelEdits::moveUp(int number)
{
    if (number < 2 || number > ChannelCount)
        return number;
    moveChannel(number, number - 1, InterfaceText(TextId::MoveChannelUpStep).arg(number));
    return number - 1;
}

int ChannelEdits::moveDown(int number)
{
    if (number < 1 || number >= ChannelCount)
        return number;
    moveChannel(number, number + 1, InterfaceText(TextId::MoveChannelDownStep).arg(number));
    return number + 1;
}

// Empties the record in place; the channels after it do not move up.
int ChannelEdits::deleteChannel(int number)
{
    if (number >= 1 && number <= ChannelCount)
        clearChannels(number, 1, InterfaceText(TextId::DeleteChannelStep).arg(number));
    return number;
}
