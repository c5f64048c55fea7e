#pragma once

#include <QString>
#include <QStringList>

class ChannelTable;
class Workspace;

// The RX and TX texts (MHz, as the channel grid shows them) of the 128 channels, which a write
// session needs besides the image: index 0 is channel 1, an empty RX text an unprogrammed
// channel. Missing entries count as empty.
struct ChannelFrequencyTexts
{
    QStringList rx;
    QStringList tx;

    // The RX and TX columns of the channel grid as it stands.
    static ChannelFrequencyTexts fromTable(const ChannelTable &table);
    // What a write to the radio starts from, in the window and in zr47ctl.
    static ChannelFrequencyTexts forWrite(const Workspace &workspace);

    QString rxText(int channel) const { return rx.value(channel - 1); }
    QString txText(int channel) const { return tx.value(channel - 1); }
    bool isProgrammed(int channel) const { return !rxText(channel).isEmpty(); }
};
