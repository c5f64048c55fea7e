#pragma once

#include "model/channels/channel.h"
#include "model/texts/interface_text.h"

#include <QList>
#include <QString>
#include <functional>

class Workspace;

// Every edit of the channels, each one change of the image through the workspace's door (one
// undo step under the name given; an empty name is "Edit"). The image is current after every
// call: there is nothing left to commit. Channel numbers are 1..128; a channel written with
// the value it already has is left alone, so an edit that changes nothing makes no step.
//
//     ChannelEdits edits(workspace);
//     edits.changeChannel(5, [](Channel &c) { c.power = Power::Low; }, name);
//     edits.replaceAll(sorted, name); // a sort, an insert, an import: all 128 slots at once
class ChannelEdits
{
public:
    explicit ChannelEdits(Workspace &workspace);

    // One channel's new value.
    bool setChannel(int number, const Channel &channel, const InterfaceText &stepName = {});
    // Changes fields of one channel on a copy of its value, then stores it.
    bool changeChannel(int number, const std::function<void(Channel &)> &change,
        const InterfaceText &stepName = {});
    // Channels first, first + 1, ... (those past 128 are dropped).
    bool writeChannels(
        int first, const QList<Channel> &channels, const InterfaceText &stepName = {});
    // `count` channels from `first` become empty (no RX, no name).
    bool clearChannels(int first, int count, const InterfaceText &stepName = {});
    // Moves channel `from` to slot `to`, the channels between shifting by one slot.
    bool moveChannel(int from, int to, const InterfaceText &stepName = {});
    // All 128 slots at once, channel 1 first.
    bool replaceAll(const ChannelList &channels, const InterfaceText &stepName);

    // The channel window's three buttons, with their own step names ("Move channel 7 up").
    // Each gives the number the channel has afterwards (for a delete, the number itself); a
    // number outside the button's range is left alone.
    int moveUp(int number);
    int moveDown(int number);
    int deleteChannel(int number);

private:
    Workspace &m_workspace;
};
