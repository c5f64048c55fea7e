/*
 * Sorts the programmed channels that do not fit the radio's bands into two lists, then words those
 * lists as one message.
 */
#include "model/link/band_check.h"

#include "model/channels/channel_numbers.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/texts/link_text_ids.h"
#include "model/texts/text_ids.h"

bool BandCheck::rxInBands(const ChannelList &channels, const BandLimits &bands, int channel)
{
    // Channel numbers start at 1, list indexes at 0. The programmed test has to come first, since
    // rx is dereferenced after it.
    const Channel &c = channels[channel - 1];
    return c.isProgrammed() && bands.contains(*c.rx);
}

bool BandCheck::txInBands(const ChannelList &channels, const BandLimits &bands, int channel)
{
    const Channel &c = channels[channel - 1];
    return c.isProgrammed() && bands.contains(c.tx);
}

BandCheck BandCheck::of(const ChannelList &channels, const BandLimits &bands)
{
    BandCheck check;
    for (int channel = 1; channel <= ChannelRecord::Count; ++channel) {
        // rxInBands is false for an unprogrammed channel too, so without this skip it would be
        // listed as sent empty.
        if (!channels[channel - 1].isProgrammed())
            continue;
        // RX decides first: a channel with both frequencies outside goes into sentEmpty alone.
        if (!rxInBands(channels, bands, channel))
            check.sentEmpty.append(channel);
        else if (!txInBands(channels, bands, channel))
            check.txSentAsRx.append(channel);
    }
    return check;
}

QString BandCheck::text(const Workspace &workspace, const BandLimits &bands) const
{
    QString text = workspace.loadText(TextId::ChannelsOutsideBands)
                       .arg(channelNumbersText(sentEmpty), bands.text());
    if (!txSentAsRx.isEmpty())
        text += u' '
            + workspace.loadText(TextId::TxOutsideBands).arg(channelNumbersText(txSentAsRx));
    return text;
}
