#include "model/link/image_differ.h"

#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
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

constexpr int VfoA = 0xE1C;
constexpr int VfoB = 0xE2A;

// The radio-wide options after the records, byte by byte.
const std::array SettingsFields {
    NamedBits {0xE90, 0xFF, TextId::KeyAssignmentCaption},
    NamedBits {0xE91, 0x03, TextId::WorkMode},
    NamedBits {0xE94, 0xFF, TextId::KeyAssignmentCaption},
    NamedBits {0xE95, 0x0F, TextId::SquelchLevel, TextId::VfoAName},
    NamedBits {0xE95, 0xF0, TextId::SquelchLevel, TextId::VfoBName},
    NamedBits {0xE98, 0xF0, TextId::TOT},
    NamedBits {0xE98, 0x0F, TextId::AutoPowerOff},
    NamedBits {0xE99, 0xF0, TextId::VoxDelayTime},
    NamedBits {0xE99, 0x0F, TextId::VoxGainLevel},
    NamedBits {0xE9A, 0xC0, TextId::PowerOnDisplay},
    NamedBits {0xE9A, 0x20, TextId::VoiceAnnounce},
    NamedBits {0xE9A, 0x10, TextId::VoxInhibitOnReceive},
    NamedBits {0xE9A, 0x08, TextId::Scan},
    NamedBits {0xE9B, 0x80, TextId::PowerOnPassword},
    NamedBits {0xE9B, 0x40, TextId::ChannelDisplay},
    NamedBits {0xE9B, 0x02, TextId::Beep},
    NamedBits {0xE9B, 0x01, TextId::BatterySave},
};

constexpr int MessageFirst = 0xE9D, MessageLast = 0xEA1;
constexpr int PasswordFirst = 0xEA2, PasswordLast = 0xEA5;
constexpr int ToneTableFirst = 0xF00, ToneTableLast = 0xF5F;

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
    if (address >= VfoA && address < VfoA + ChannelRecord::Size)
        return std::pair {workspace.loadText(TextId::VfoAName), VfoA};
    if (address >= VfoB && address < VfoB + ChannelRecord::Size)
        return std::pair {workspace.loadText(TextId::VfoBName), VfoB};
    const int block = address / ChannelRecord::BlockSize;
    const int slot = address % ChannelRecord::BlockSize / ChannelRecord::Size;
    const int channel = block * ChannelRecord::PerBlock + slot + 1;
    if (slot >= ChannelRecord::PerBlock || channel > ChannelRecord::Count)
        return std::nullopt;
    return std::pair {workspace.loadText(TextId::ChannelNameFormat).arg(channel),
        ChannelRecord::address(channel)};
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
    } else if (address >= MessageFirst && address <= MessageLast) {
        take(whole(address, TextId::PowerOnMessageField),
            workspace.loadText(TextId::PowerOnMessageField));
    } else if (address >= PasswordFirst && address <= PasswordLast) {
        take(whole(address, TextId::PasswordDigitsField),
            workspace.loadText(TextId::PasswordDigitsField));
    } else if (address >= ToneTableFirst && address <= ToneTableLast) {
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
