/*
 * Builds one set of grid words by looking up a text id for each, all in the same language.
 */
#include "model/channels/channel_words.h"

#include "model/texts/channel_text_ids.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

ChannelWords ChannelWords::load(const TextTable &texts, int language)
{
    const auto text = [&](int id) {
        return texts.text(id, language);
    };
    // Every member starts as an empty text, so a word added to ChannelWords stays empty until it
    // is assigned here.
    ChannelWords w;
    w.none = text(TextId::NoneTone);
    w.on = text(TextId::On);
    w.off = text(TextId::Off);
    w.wide = text(TextId::Wide);
    w.narrow = text(TextId::Narrow);
    w.yes = text(TextId::Yes);
    w.no = text(TextId::No);
    w.high = text(TextId::High);
    w.mid = text(TextId::Mid);
    w.low = text(TextId::Low);
    w.compand = text(TextId::Compand);
    w.scramble = text(TextId::Scramble);
    w.beatShift = text(TextId::BeatShiftColumn);
    return w;
}
