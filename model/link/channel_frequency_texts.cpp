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

ChannelFrequencyTexts ChannelFrequencyTexts::commitForWrite(Workspace &workspace)
{
    workspace.channels().saveChData();
    return fromTable(workspace.channels());
}
