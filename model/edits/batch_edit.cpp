/*
 * Turns one set of batch settings into a run of channels and writes them to the workspace.
 * channels() walks the channel numbers upward while separate steppers carry the RX and TX
 * frequencies and the two tone indexes from one channel to the next. apply() computes the whole
 * list before writing it with one call, and returns the user tones that were stored as no tone for
 * unsetUserTonesText() to word. outsideModelBand() checks such a list against the model's band
 * without changing it.
 */
#include "model/edits/batch_edit.h"

#include "model/channels/channel_format.h"
#include "model/channels/channel_numbers.h"
#include "model/channels/channel_words.h"
#include "model/channels/frequency.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/channel_edits.h"
#include "model/edits/frequency_limits.h"
#include "model/edits/workspace.h"
#include "model/image/radio_model.h"
#include "model/texts/edit_text_ids.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/lenient_number.h"
#include "model/texts/text_ids.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

constexpr int RxColumn = 1;
constexpr int TxColumn = 2;

// Steps one frequency channel by channel in single precision, wrapping at the limits.
class FrequencyStepper
{
public:
    FrequencyStepper(
        const QString &start, const QString &stepKhz, bool descending, const AppState &state)
        : m_value(float(leadingNumber(start)))
        , m_step(float(leadingNumber(stepKhz)) / 1000.0F * (descending ? -1.0F : 1.0F))
        , m_low(float(state.limits.low))
        , m_high(float(state.limits.high))
    {
    }

    float value() const { return m_value; }
    // Past one limit the value lands exactly on the other and the excess is dropped; a value equal
    // to a limit stays.
    float wrapped(float f) const { return f > m_high ? m_low : (f < m_low ? m_high : f); }

    // The next channel's text on the raster of `column`; the stepper goes on from it.
    QString step(int column, QStringView rowRx)
    {
        // The stepper continues from the rounded text, so rounding carries into later channels and
        // the result is not simply start plus n steps.
        QString text = snapped(wrapped(m_value + m_step), column, rowRx);
        m_value = float(leadingNumber(text));
        return text;
    }

    static QString snapped(float mhz, int column, QStringView rowRx)
    {
        // Seven significant digits are about what a float holds, so the float nearest to 145.0125
        // prints as "145.0125", without binary residue, before it is rounded.
        return Frequency::roundFrequency(QString::number(mhz, 'g', 7), column, rowRx);
    }

private:
    float m_value;
    float m_step;
    float m_low;
    float m_high;
};

// Steps a tone index channel by channel, or draws it at random.
class ToneStepper
{
public:
    // Keeps a reference to the generator, which must outlive the stepper.
    ToneStepper(const BatchSettings::ToneSteps &steps, QRandomGenerator &random)
        : m_steps(steps)
        , m_random(random)
        , m_index(steps.start)
    {
    }

    int next(bool first)
    {
        if (m_steps.random) {
            // The upper bound of bounded() is exclusive, hence the + 1. The first channel is drawn
            // too, so the start tone has no effect here.
            m_index = static_cast<int>(m_random.bounded(BatchEdit::LastSteppedTone + 1));
        } else if (!first) {
            // Index 0, no tone, is part of the cycle. Overshoot is dropped: descending by 5 from
            // index 3 gives -2 and so LastSteppedTone.
            m_index += (m_steps.descending ? -1 : 1) * m_steps.interval;
            if (m_index > BatchEdit::LastSteppedTone)
                m_index = 0;
            else if (m_index < 0)
                m_index = BatchEdit::LastSteppedTone;
        }
        return m_index;
    }

private:
    BatchSettings::ToneSteps m_steps;
    QRandomGenerator &m_random;
    int m_index;
};

Frequency::F10 f10Of(const QString &text)
{
    return Frequency::f10FromText(text);
}

Tone readBack(const MemoryImage &image, int toneIndex)
{
    return UserToneSlots::slotEmpty(image, toneIndex) ? Tone::none() : Tone::fromIndex(toneIndex);
}

// Channel `number` was given the tones `chosen` (tone list index, tone stored): a user tone
// chosen and stored as no tone is noted, the channel once and each tone once, in list order.
void noteUnset(BatchEdit::UnsetUserTones &unset, int number,
    std::initializer_list<std::pair<int, Tone>> chosen)
{
    for (const auto &[index, stored] : chosen) {
        const Tone tone = Tone::fromIndex(index);
        if (!tone.isUserSlot() || !stored.isNone())
            continue;
        // Comparing with the last entry is enough because channels() passes the numbers in
        // ascending order; it keeps a channel with two unset tones from appearing twice.
        if (unset.channels.isEmpty() || unset.channels.last() != number)
            unset.channels.append(number);
        // Finds the sorted place, so 52 followed by 51 is kept as 51, 52 and a repeat is not
        // inserted.
        const auto later = std::lower_bound(unset.tones.begin(), unset.tones.end(), index);
        if (later == unset.tones.end() || *later != index)
            unset.tones.insert(later, index);
    }
}

// Positions in the lists of BatchEdit::optionItems.
Channel::Power powerAt(int position)
{
    return position == 1 ? Channel::Power::Low : Channel::Power::High;
}

Channel::BeatShift beatShiftAt(int position)
{
    return position == 1 ? Channel::BeatShift::Shift1
                         : (position == 2 ? Channel::BeatShift::Shift2 : Channel::BeatShift::Off);
}

Channel::Option optionAt(int position)
{
    return position == 1 ? Channel::Option::Compand
                         : (position == 2 ? Channel::Option::Scramble : Channel::Option::Off);
}

} // namespace

// The order of the items is a contract with powerAt(), beatShiftAt(), optionAt() and the
// comparisons in channels(): position 0 of a yes/no list is yes, so reordering them here alone
// would store different settings.
QStringList BatchEdit::optionItems(OptionList list, const ChannelWords &w)
{
    switch (list) {
    case OptionList::Power:
        return {w.high, w.low};
    case OptionList::Bandwidth:
        return {w.wide, w.narrow};
    case OptionList::ScanAdd:
    case OptionList::Bcl:
    case OptionList::Vox:
        return {w.yes, w.no};
    case OptionList::BeatShift:
        return {w.off, w.beatShift + u'1', w.beatShift + u'2'};
    case OptionList::Option:
        return {w.off, w.compand, w.scramble};
    }
    return {};
}

QList<Channel> BatchEdit::channels(const BatchSettings &s, const Workspace &workspace,
    QRandomGenerator &random, UnsetUserTones *unset)
{
    const float sign = s.offsetMinus ? -1.0F : 1.0F;
    const float offset = float(leadingNumber(s.offset));
    FrequencyStepper rx(s.rxStart, s.rxStepKhz, s.rxDescending, workspace.state());
    FrequencyStepper tx(s.txStart, s.txStepKhz, s.txDescending, workspace.state());
    ToneStepper decode(s.decode, random);
    ToneStepper encode(s.encode, random);
    // Limits the run to 1..ChannelCount; a first number past the last one gives an empty list. The
    // start values go to the limited first channel, so a first of -2 still begins with them at
    // channel 1.
    const int first = std::max(1, s.first);
    const int last = std::min(ChannelCount, s.last);

    QList<Channel> channels;
    for (int t = first; t <= last; ++t) {
        // The first channel takes the start texts as they stand; the steppers already hold those
        // values and move from the second channel on.
        const bool k0 = t == first;
        Channel channel
            = Channel::programmedAt(f10Of(k0 ? s.rxStart : rx.step(RxColumn, QStringView())));
        const QString rxText = Frequency::mhzText(*channel.rx);
        switch (s.txMode) {
        case BatchSettings::TxMode::Default:
            break;
        case BatchSettings::TxMode::Offset:
            // rx.value() is already this channel's RX, because the step above ran first. With 145
            // MHz and a minus offset of 0.6, 144.4 goes on to wrapping and rounding.
            channel.tx = f10Of(FrequencyStepper::snapped(
                rx.wrapped(sign * offset + rx.value()), TxColumn, rxText));
            break;
        case BatchSettings::TxMode::OwnStart:
            channel.tx = f10Of(k0 ? s.txStart : tx.step(TxColumn, rxText));
            break;
        }
        const int dec = decode.next(k0);
        // A default encode tone repeats the decode index, even a random one, and draws nothing
        // from the generator.
        const int enc = s.encodeDefault ? dec : encode.next(k0);
        channel.decode = readBack(workspace.image(), dec);
        channel.encode = readBack(workspace.image(), enc);
        if (unset)
            noteUnset(*unset, t, {{dec, channel.decode}, {enc, channel.encode}});
        channel.power = powerAt(s.power);
        channel.bandwidth
            = s.bandwidth == 1 ? Channel::Bandwidth::Narrow : Channel::Bandwidth::Wide;
        channel.scanAdd = s.scanAdd == 0;
        channel.beatShift = beatShiftAt(s.beatShift);
        channel.bcl = s.bcl == 0;
        channel.vox = s.vox == 0;
        channel.option = optionAt(s.option);
        channel.name = s.name;
        channels.append(channel);
    }
    return channels;
}

std::optional<QString> BatchEdit::outsideModelBand(
    const Workspace &workspace, int first, const QList<Channel> &channels)
{
    const auto [low, high] = RadioModel::bandMhz(workspace.state().model);
    const ChannelFormat format(workspace.texts(), workspace.state().language);
    for (qsizetype k = 0; k < channels.size(); ++k) {
        const Channel &channel = channels.at(k);
        if (!channel.isProgrammed())
            continue;
        for (const int column : {ChannelColumn::Rx, ChannelColumn::Tx}) {
            const Frequency::F10 f = column == ChannelColumn::Rx ? *channel.rx : channel.tx;
            if (insideModelBand(workspace.state().model, f))
                continue;
            const int reason = column == ChannelColumn::Rx ? TextId::ImportOutsideModelBand
                                                           : TextId::ImportTxOutsideBand;
            // Stops at the first problem, the lowest channel with RX before TX; k counts from 0,
            // so first + k is the channel number.
            return workspace.loadText(TextId::ImportFieldProblem)
                .arg(workspace.loadText(TextId::PasteChannel).arg(first + k),
                    format.headerText(column), Frequency::mhzText(f),
                    workspace.loadText(reason).arg(low).arg(high));
        }
    }
    return std::nullopt;
}

BatchEdit::UnsetUserTones BatchEdit::apply(Workspace &workspace, const BatchSettings &settings,
    QRandomGenerator &random, const InterfaceText &name)
{
    UnsetUserTones unset;
    const QList<Channel> filled = channels(settings, workspace, random, &unset);
    // Uses the same lower bound as channels(), so that element 0 of the list lands on the channel
    // it was computed for.
    if (!filled.isEmpty())
        ChannelEdits(workspace).writeChannels(std::max(1, settings.first), filled, name);
    return unset;
}

QString BatchEdit::unsetUserTonesText(const Workspace &workspace, const UnsetUserTones &unset)
{
    QStringList tones;
    // The empty text for no tone does not show, since noteUnset() admits user slots alone.
    for (const int index : unset.tones)
        tones.append(Tone::fromIndex(index).name({}));
    return workspace.loadText(TextId::BatchUserTonesNotSet)
        .arg(channelNumbersText(unset.channels), tones.join(u", "_qs));
}
