#include "model/channels/channel_words.h"

#include "model/edits/workspace.h"
#include "model/texts/text_ids.h"

ChannelWords ChannelWords::load(const Workspace &ws)
{
    ChannelWords w;
    w.none = ws.loadText(TextId::NoneTone);
    w.on = ws.loadText(TextId::On);
    w.off = ws.loadText(TextId::Off);
    w.wide = ws.loadText(TextId::Wide);
    w.narrow = ws.loadText(TextId::Narrow);
    w.yes = ws.loadText(TextId::Yes);
    w.no = ws.loadText(TextId::No);
    w.high = ws.loadText(TextId::High);
    w.mid = ws.loadText(TextId::Mid);
    w.low = ws.loadText(TextId::Low);
    w.compand = ws.loadText(TextId::Compand);
    w.scramble = ws.loadText(TextId::Scramble);
    w.beatShift = ws.loadText(TextId::BeatShiftColumn);
    return w;
}
