/*
 * Gathers the texts that the workspace looks up by number into one ChannelWords value, one lookup
 * per word, so that its users need not repeat the numbers.
 */
#include "channels/channel_words.h"

#include "core/workspace.h"

ChannelWords ChannelWords::load(const Workspace &ws)
{
    ChannelWords w;
    w.none = ws.loadText(Workspace::NoneTextId);
    w.on = ws.loadText(1149);
    w.off = ws.loadText(1150);
    w.wide = ws.loadText(1145);
    w.narrow = ws.loadText(1146);
    w.yes = ws.loadText(1151);
    w.no = ws.loadText(1152);
    w.high = ws.loadText(1147);
    w.mid = ws.loadText(1399);
    w.low = ws.loadText(1148);
    w.compand = ws.loadText(1384);
    w.scramble = ws.loadText(1385);
    w.beatShift = ws.loadText(1131);
    return w;
}
