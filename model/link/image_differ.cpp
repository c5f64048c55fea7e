#include "model/link/image_differ.h"

#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/texts/text_ids.h"

#include <QSet>
#include <array>
#include <optional>

namespace {

// A named part of the image: the bits `mask` of the byte at `address`.
struct NamedBits
{
    int address;
    quint8 mask;
    int textId;
    int prefixTextId = 0; // a record name put before the field's name (VFO A, VFO B)
};

constexpr quint8 maskOf(const BitField &field)
{
    return static_cast<quint8>(field.maximum() << field.lo);
}

constexpr NamedBits whole(int offset, int textId)
{
    return {offset, 0xFF, textId};
}

constexpr NamedBits bits(const BitField &field, int textId)
{
    return {field.address, maskOf(field), textId};
}

// The fields of a 14-byte record, by offset in the record. The step code and the cleared bit
// beside it are one field; the kept bit 3 of +9 has no name.
namespace Field = ChannelRecord::Field;
const std::array RecordFields {
    whole(ChannelRecord::RxHigh, TextId::RxFreqColumn),
    whole(ChannelRecord::RxLow, TextId::RxFreqColumn),
    bits(Field::RxRemainder, TextId::RxFreqColumn),
    bits(Field::VoxOff, TextId::VoxColumn),
    bits(Field::Wide, TextId::BandwidthColumn),
    whole(ChannelRecord::OffsetHigh, TextId::TxFreqColumn),
    whole(ChannelRecord::OffsetLow, TextId::TxFreqColumn),
    whole(ChannelRecord::TxFlags, TextId::TxFreqColumn),
    whole(ChannelRecord::DecodeTone, TextId::DecodeColumn),
    whole(ChannelRecord::EncodeTone, TextId::EncodeColumn),
    bits(Field::Option, TextId::OptionColumn),
    bits(Field::BclOff, TextId::BclColumn),
    bits(Field::ScanAdd, TextId::ScanAddColumn),
    bits(Field::Power, TextId::TxPowerColumn),
    bits(Field::StepAndCleared, TextId::Step),
    bits(Field::ToneMode, TextId::ToneModeField),
    whole(ChannelRecord::Name, TextId::NameColumn),
    whole(ChannelRecord::Name + 1, TextId::NameColumn),
    whole(ChannelRecord::Name + 2, TextId::NameColumn),
    whole(ChannelRecord::Name + 3, TextId::NameColumn),
};

constexpr NamedBits vfoBits(const BitField &field, int textId, int vfo)
{
    return {field.address, maskOf(field), textId, vfo == 0 ? TextId::VfoAName : TextId::VfoBName};
}

// The named radio-wide options after the records.
namespace Option = ImageMap::Option;
const std::array SettingsFields {
    bits(Option::Key[0], TextId::KeyAssignmentCaption),
    bits(Option::Key[1], TextId::KeyAssignmentCaption),
    bits(Option::WorkMode, TextId::WorkMode),
    bits(Option::Key[2], TextId::KeyAssignmentCaption),
    bits(Option::Key[3], TextId::KeyAssignmentCaption),
    vfoBits(Option::Squelch[0], TextId::SquelchLevel, 0),
    vfoBits(Option::Squelch[1], TextId::SquelchLevel, 1),
    bits(Option::TimeOutTimer, TextId::TOT),
    bits(Option::AutoPowerOff, TextId::AutoPowerOff),
    bits(Option::VoxDelay, TextId::VoxDelayTime),
    bits(Option::VoxGain, TextId::VoxGainLevel),
    bits(Option::PowerOnDisplay, TextId::PowerOnDisplay),
    bits(Option::Voice, TextId::VoiceAnnounce),
    bits(Option::VoxInhibitOff, TextId::VoxInhibitOnReceive),
    bits(Option::ScanMode, TextId::Scan),
    bits(Option::PasswordOff, TextId::PowerOnPassword),
    bits(Option::ChannelDisplay, TextId::ChannelDisplay),
    bits(Option::Beep, TextId::Beep),
    bits(Option::BatterySave, TextId::BatterySave),
};

QString joined(const Workspace &workspace, const QString &record, const QString &field)
{
    return workspace.loadText(TextId::RecordAndField).arg(record, field);
}

QString addressName(int address)
{
    return QStringLiteral("0x") + QString::number(address, 16).toUpper().rightJustified(3, u'0');
}

// The record that holds an address: a channel 1..128, or VFO A or B; its name and start.
std::optional<std::pair<QString, int>> recordAt(const Workspace &workspace, int address)
{
    const int slot = ImageMap::recordSlotAt(address);
    if (slot < 0)
        return std::nullopt;
    const int start = ImageMap::recordSlot(slot);
    if (slot >= ImageMap::ChannelCount) {
        const int vfo = slot - ImageMap::ChannelCount;
        return std::pair {
            workspace.loadText(vfo == 0 ? TextId::VfoAName : TextId::VfoBName), start};
    }
    return std::pair {workspace.loadText(TextId::ChannelNameFormat).arg(slot + 1), start};
}

// The names of the changed bits `changed` of the byte at `address`.
QStringList namesAt(const Workspace &workspace, int address, quint8 changed)
{
    QStringList names;
    quint8 unnamed = changed;
    const auto take = [&](const NamedBits &field, const QString &name) {
        if (!(field.mask & changed))
            return;
        unnamed &= static_cast<quint8>(~field.mask);
        if (!names.contains(name))
            names.append(name);
    };
    if (const auto record = recordAt(workspace, address)) {
        for (const NamedBits &field : RecordFields) {
            if (record->second + field.address == address)
                take(field, joined(workspace, record->first, workspace.loadText(field.textId)));
        }
    } else if (ImageMap::Message.contains(address)) {
        take(whole(address, TextId::PowerOnMessageField),
            workspace.loadText(TextId::PowerOnMessageField));
    } else if (ImageMap::Password.contains(address)) {
        take(whole(address, TextId::PasswordDigitsField),
            workspace.loadText(TextId::PasswordDigitsField));
    } else if (ImageMap::UserTones.contains(address)) {
        take(whole(address, TextId::NonstandardTone), workspace.loadText(TextId::NonstandardTone));
    } else {
        for (const NamedBits &field : SettingsFields) {
            if (field.address != address)
                continue;
            const QString name = workspace.loadText(field.textId);
            take(field,
                field.prefixTextId ? joined(workspace, workspace.loadText(field.prefixTextId), name)
                                   : name);
        }
    }
    if (unnamed)
        names.append(addressName(address));
    return names;
}

} // namespace

namespace ImageDiffer {

QList<Difference> describe(const Workspace &workspace, const ImageDiff &diff)
{
    QList<Difference> differences;
    QSet<QString> seen;
    for (const ImageDiff::Run &run : diff.runs()) {
        for (qsizetype i = 0; i < run.after.size(); ++i) {
            const auto changed = static_cast<quint8>(run.before.at(i) ^ run.after.at(i));
            if (!changed)
                continue;
            const int address = run.address + static_cast<int>(i);
            for (const QString &name : namesAt(workspace, address, changed)) {
                if (seen.contains(name))
                    continue;
                seen.insert(name);
                differences.append({name, address});
            }
        }
    }
    return differences;
}

QStringList names(const Workspace &workspace, const ImageDiff &diff)
{
    QStringList result;
    for (const Difference &difference : describe(workspace, diff))
        result.append(difference.name);
    return result;
}

QString summary(const Workspace &workspace, const ImageDiff &diff, int limit)
{
    const QStringList all = names(workspace, diff);
    QStringList lines = all.mid(0, limit);
    if (all.size() > limit)
        lines.append(workspace.loadText(TextId::MoreDifferences).arg(all.size() - limit));
    return lines.join(u'\n');
}

} // namespace ImageDiffer
