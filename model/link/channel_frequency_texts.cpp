/*
 * Copies the grid's RX and TX columns into two parallel lists. Rows start at 1 and are appended
 * without gaps, so row 1 lands at index 0, where rxText and txText look for channel 1.
 */
#include "model/link/channel_frequency_texts.h"

#include "model/channels/channel_table.h"
#include "model/edits/workspace.h"

ChannelFrequencyTexts ChannelFrequencyTexts::fromTable(const ChannelTable &table)
{
    ChannelFrequencyTexts texts;
    for (int row = 1; row <= ChannelTable::LastRow; ++row) {
        texts.rx.append(table.text(row, ChannelColumn::Rx));
        texts.tx.append(table.text(row, ChannelColumn::Tx));
    }
    return texts;
}

ChannelFrequencyTexts ChannelFrequencyTexts::forWrite(const Workspace &workspace)
{
    return fromTable(workspace.channelTable());
}
