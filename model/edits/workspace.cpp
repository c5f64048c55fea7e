/*
 * Holds the image and carries each change of it to the channels, the undo history and the
 * listeners. An edit runs from storeChannels or edit to apply, which records a step; the history
 * calls back into applyStep, which patches the image, sets the model and announces the change.
 * Undo and redo enter at applyStep too, while replaceImage, except for a read, swaps the image
 * itself and restarts the history. Before imageChanged goes out, the touched channels are decoded
 * again, and those with new values are named in channelsChanged.
 */
#include "model/edits/workspace.h"

#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/channels/user_tone_slots.h"
#include "model/image/image_map.h"
#include "model/texts/edit_text_ids.h"
#include "model/texts/text_ids.h"

namespace {

// A channel whose values a change of the image can alter, and whether its name bytes changed.
struct TouchedChannel
{
    int number;
    bool nameBytes;
};

// The channels whose values a change of the image can alter: those whose records it touched,
// or all of them when it touched the slot-empty bits that every tone of a channel reads.
QList<TouchedChannel> channelsTouched(const ImageDiff &diff)
{
    // This widens only the set of channels to decode; nameBytes still marks just those whose own
    // name bytes changed.
    const bool all = diff.touches(UserToneSlots::emptyBits());
    std::array<bool, ChannelCount> touched {};
    std::array<bool, ChannelCount> nameBytes {};
    for (const ImageDiff::Run &run : diff.runs()) {
        for (int address = run.address; address < run.address + run.after.size(); ++address) {
            const int slot = ImageMap::recordSlotAt(address);
            // Bytes outside the records of channels 1 to ChannelCount alter no channel by
            // themselves.
            if (slot < 0 || slot >= ChannelCount)
                continue;
            touched[slot] = true;
            // Slots count from 0 and channels from 1: slot 4 is channel 5. All bytes of the slot
            // from the Name offset on count as name bytes.
            if (address - ChannelRecord::address(slot + 1) >= ChannelRecord::Name)
                nameBytes[slot] = true;
        }
    }
    QList<TouchedChannel> channels;
    channels.reserve(ChannelCount);
    for (int number = 1; number <= ChannelCount; ++number) {
        if (all || touched[number - 1])
            channels.append({number, nameBytes[number - 1]});
    }
    return channels;
}

} // namespace

// A fresh workspace holds the default image, clean, as the program has it after start-up.
Workspace::Workspace(QObject *parent)
    : QObject(parent)
    , m_image(defaultImage())
    , m_snapshot(m_image)
    , m_tones(m_texts.text(TextId::NoneTone, 0))
    , m_history([this](const ImageDiff &diff, std::optional<int> model) { applyStep(diff, model); },
          [this](const InterfaceText &name) { return loadText(name); })
{
    // Later changes decode only the channels they touch, so all of them must match the image from
    // the start.
    for (int number = 1; number <= ChannelCount; ++number)
        m_channels[number - 1] = ChannelCodec::decode(m_image, ChannelRecord::address(number));
}

Workspace::~Workspace() = default;

bool Workspace::apply(const ImageEdit &edit)
{
    std::optional<UndoHistory::ModelChange> model;
    if (edit.model)
        model = UndoHistory::ModelChange {m_state.model, *edit.model};
    // The history ignores an empty diff and would lose the model with it, so the model is set
    // directly here, without an undo step.
    if (edit.diff.isEmpty()) {
        changeModel(edit.model);
        return false;
    }
    m_history.record(
        edit.name.isEmpty() ? InterfaceText(TextId::EditStep) : edit.name, edit.diff, model);
    return true;
}

void Workspace::applyStep(const ImageDiff &diff, std::optional<int> model)
{
    // The bytes go in before the model is set, so a listener to modelChanged already reads the new
    // image.
    diff.applyTo(m_image);
    changeModel(model);
    announceChange(diff);
}

void Workspace::changeModel(std::optional<int> model)
{
    if (model)
        setModel(*model);
}

void Workspace::setModel(int model)
{
    if (m_state.model == model)
        return;
    m_state.model = model;
    emit modelChanged();
}

void Workspace::setPortNumber(int port)
{
    m_state.portNumber = port;
    emit portChanged();
}

void Workspace::announceChange(const ImageDiff &diff)
{
    const QList<int> changed = followImage(diff);
    emit imageChanged(diff);
    if (!changed.isEmpty())
        emit channelsChanged(changed);
}

// A channel that stays programmed keeps its beat shift.
QList<int> Workspace::followImage(const ImageDiff &diff)
{
    const QList<TouchedChannel> touched = channelsTouched(diff);
    QList<int> changed;
    changed.reserve(touched.size());
    for (const auto [number, nameBytes] : touched) {
        Channel &held = m_channels[number - 1];
        const int record = ChannelRecord::address(number);
        // A programmed channel's name was read from its record: unless those bytes changed,
        // it is still the record's.
        Channel decoded = held.isProgrammed() && !nameBytes
            ? ChannelCodec::decodeWithName(m_image, record, held.name)
            : ChannelCodec::decode(m_image, record, held.name);
        if (decoded.isProgrammed())
            decoded.beatShift = held.beatShift;
        // Whether the encode tone was added changes no view, but the channel follows its record.
        const bool same = decoded == held;
        held = std::move(decoded);
        if (!same)
            changed.append(number);
    }
    return changed;
}

bool Workspace::storeChannels(
    const InterfaceText &name, int first, std::span<const Channel> channels)
{
    QList<int> stored;
    QList<int> beatShifted;
    for (int k = 0; k < static_cast<int>(channels.size()); ++k) {
        const int number = first + k;
        // Numbers outside 1 to ChannelCount are skipped, so a block that runs past the last
        // channel is cut off there.
        if (number < 1 || number > ChannelCount || channels[k] == m_channels[number - 1])
            continue;
        stored.append(number);
        const Channel::BeatShift beatShift
            = channels[k].isProgrammed() ? channels[k].beatShift : Channel::BeatShift::Off;
        // Set before the edit, because followImage copies the held beat shift into the decoded
        // channel. It therefore sees no difference in it, and the change needs its own
        // channelsChanged below, even when no byte of the image changes.
        if (m_channels[number - 1].beatShift != beatShift) {
            m_channels[number - 1].beatShift = beatShift;
            beatShifted.append(number);
        }
    }
    const bool changed = edit(name, [&](MemoryImage &image) {
        // The offset from first leads back to the source: with first 5, channel 7 comes from
        // channels[2].
        for (int number : stored)
            ChannelCodec::encode(image, ChannelRecord::address(number), channels[number - first]);
    });
    if (!beatShifted.isEmpty())
        emit channelsChanged(beatShifted);
    return changed || !beatShifted.isEmpty();
}

bool Workspace::edit(const InterfaceText &name, const std::function<void(MemoryImage &)> &change)
{
    // The callback works on a copy, so m_image still holds the old bytes for the diff and changes
    // only when the step is applied.
    MemoryImage changed = m_image;
    change(changed);
    return apply({name, ImageDiff::between(m_image, changed)});
}

void Workspace::replaceImage(const MemoryImage &image, Replacement replacement)
{
    const ImageDiff diff = ImageDiff::between(m_image, image);
    if (replacement == Replacement::Read) {
        // The snapshot is renewed before the step is recorded, so listeners to the image change
        // already find the image unmodified. If the read brings the same bytes, no step is made,
        // but the current one still becomes clean.
        m_snapshot = image;
        m_history.record(InterfaceText(TextId::ReadFromRadioStep), diff);
        m_history.markClean();
        emit snapshotChanged();
        return;
    }
    m_image = image;
    if (replacement == Replacement::Clean)
        m_snapshot = m_image;
    // The bytes decide: an unsaved image equal to the snapshot also starts out clean. The history
    // restarts before the announcement, so listeners find no steps of the old image.
    m_history.restart(m_image == m_snapshot);
    if (!diff.isEmpty())
        announceChange(diff);
    if (replacement == Replacement::Clean)
        emit snapshotChanged();
}

void Workspace::takeSnapshot()
{
    m_snapshot = m_image;
    m_history.markClean();
    emit snapshotChanged();
}

void Workspace::setLanguage(int language, LanguageChoice choice)
{
    // A number outside the text table falls back to language 0. The state must be set first, since
    // loadText and retranslate below read the language from it.
    m_state.language = language > 0 && language < m_texts.languageCount() ? language : 0;
    m_state.languageForThisRun = choice == LanguageChoice::ForThisRun;
    m_tones.setNoneText(loadText(TextId::NoneTone));
    m_history.retranslate();
    emit languageChanged();
}

void Workspace::setFileName(const QString &fileName)
{
    const QString name = fileName.endsWith(u'\\') ? fileName.chopped(1) : fileName;
    if (m_state.fileName == name)
        return;
    m_state.fileName = name;
    emit titleChanged();
}

void Workspace::setFrequencyLimits(const FrequencyLimits &limits)
{
    const FrequencyLimits before = m_state.limits;
    m_state.limits = limits;
    // The title shows only low and high, so a change of checkLow or checkHigh alone sends no
    // signal.
    if (before.high != m_state.limits.high || before.low != m_state.limits.low)
        emit titleChanged();
}

QString Workspace::title() const
{
    // The file name is filled in last, so a %1 inside it is not taken for a placeholder.
    return QStringLiteral("ZR47[%1 - %2 MHz]{ FileName: %3]")
        .arg(m_state.limits.low)
        .arg(m_state.limits.high)
        .arg(m_state.fileName);
}
