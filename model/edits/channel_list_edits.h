#pragma once

#include "model/channels/channel.h"
#include "model/texts/interface_text.h"

#include <QList>
#include <QString>

class Workspace;

// The channel list tools: sort, insert an empty channel, delete channels and close the gap,
// compact, and move a selection of channels to another place. Each works out the new order of
// the 128 slots (ChannelOrder) and stores it with ChannelEdits::replaceAll as one undo step
// under its own name ("Sort channels by Rx Freq"). Channel numbers are 1..128; each returns
// false when it changes nothing.
class ChannelListEdits
{
public:
    enum class SortKey { Rx, Tx, Name, Tones };

    explicit ChannelListEdits(Workspace &workspace);

    // The channels `numbers` (all 128 when empty) sorted among their places: programmed ones
    // first, by the key, stably; empty ones after them.
    bool sortChannels(SortKey key, bool descending, const QList<int> &numbers = {});
    // An empty channel at `number`, those from there on moving down one. Refused (false, and
    // `refused` set) when channel 128 is programmed.
    bool insertEmpty(int number, bool *refused = nullptr);
    // The channels `numbers` removed, those below moving up; empty channels fill the end.
    bool deleteAndClose(const QList<int> &numbers);
    // The channels `numbers` become empty, in one step.
    bool emptyChannels(const QList<int> &numbers);
    // Every programmed channel moved up over the empty ones, their order kept.
    bool compact();
    // The channels `numbers` moved, in their order, before the channel `before` (129: to the
    // end), the others keeping their order. Gives the number the first moved channel has
    // afterwards through `firstMoved`.
    bool moveChannels(const QList<int> &numbers, int before, int *firstMoved = nullptr);

    // The caption of a sort key in the current language, as its grid column names it.
    QString keyCaption(SortKey key) const;

private:
    bool applyOrder(const QList<int> &order, const InterfaceText &stepName);
    static int keyCaptionId(SortKey key);

    Workspace &m_workspace;
};
