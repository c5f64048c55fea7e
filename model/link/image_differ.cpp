#include "model/link/image_differ.h"

#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/texts/text_ids.h"

#include <QHash>
#include <QSet>
#include <array>
#include <bit>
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
namespace Column = ChannelColumn;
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

// A named part of one changed byte: the record it belongs to ("Channel 12", "VFO A"; empty for
// a radio-wide option), the field's name, its bits in the byte (an unnamed piece: the changed
// bits), and the channel it belongs to.
struct Piece
{
    QString record;
    QString field;
    quint8 mask = 0;
    int channel = 0; // 1..128 for a channel record
};

// The named parts of the changed bits `changed` of the byte at `address`.
QList<Piece> piecesAt(const Workspace &workspace, int address, quint8 changed)
{
    QList<Piece> pieces;
    quint8 unnamed = changed;
    const auto take = [&](const NamedBits &field, Piece piece) {
        if (!(field.mask & changed))
            return;
        unnamed &= static_cast<quint8>(~field.mask);
        piece.mask = field.mask;
        pieces.append(piece);
    };
    if (const auto record = recordAt(workspace, address)) {
        const int slot = ImageMap::recordSlotAt(address);
        const int channel = slot < ImageMap::ChannelCount ? slot + 1 : 0;
        for (const NamedBits &field : RecordFields) {
            if (record->second + field.address == address)
                take(field, {record->first, workspace.loadText(field.textId), 0, channel});
        }
    } else if (ImageMap::Message.contains(address)) {
        take(whole(address, TextId::PowerOnMessageField),
            {{}, workspace.loadText(TextId::PowerOnMessageField)});
    } else if (ImageMap::Password.contains(address)) {
        take(whole(address, TextId::PasswordDigitsField),
            {{}, workspace.loadText(TextId::PasswordDigitsField)});
    } else if (ImageMap::UserTones.contains(address)) {
        take(whole(address, TextId::NonstandardTone),
            {{}, workspace.loadText(TextId::NonstandardTone)});
    } else {
        for (const NamedBits &field : SettingsFields) {
            if (field.address != address)
                continue;
            const QString record
                = field.prefixTextId ? workspace.loadText(field.prefixTextId) : QString();
            take(field, {record, workspace.loadText(field.textId)});
        }
    }
    if (unnamed)
        pieces.append({{}, addressName(address), unnamed});
    return pieces;
}

QString nameOf(const Workspace &workspace, const Piece &piece)
{
    return piece.record.isEmpty() ? piece.field : joined(workspace, piece.record, piece.field);
}

// The stored value of a field's bits as hexadecimal bytes, each shifted to its lowest bit.
QString storedValue(const MemoryImage &image, const QList<std::pair<int, quint8>> &bytes)
{
    QStringList values;
    for (const auto &[address, mask] : bytes) {
        const int shift = std::countr_zero(static_cast<unsigned>(mask));
        values.append(QString::number((image.at(address) & mask) >> shift, 16)
                          .toUpper()
                          .rightJustified(2, u'0'));
    }
    return values.join(u' ');
}

// A named part of the changed bytes with every byte that carries its name.
struct Found
{
    Piece piece;
    QList<std::pair<int, quint8>> bytes;
};

// The named parts of the changed bytes, each name once, in the order of its first byte.
QList<Found> foundPieces(const Workspace &workspace, const ImageDiff &diff)
{
    QList<Found> found;
    QHash<QString, qsizetype> index;
    for (const ImageDiff::Run &run : diff.runs()) {
        for (qsizetype i = 0; i < run.after.size(); ++i) {
            const auto changed = static_cast<quint8>(run.before.at(i) ^ run.after.at(i));
            if (!changed)
                continue;
            const int address = run.address + static_cast<int>(i);
            for (const Piece &piece : piecesAt(workspace, address, changed)) {
                const QString name = nameOf(workspace, piece);
                if (!index.contains(name)) {
                    index.insert(name, found.size());
                    found.append({piece, {}});
                }
                found[index.value(name)].bytes.append({address, piece.mask});
            }
        }
    }
    return found;
}

ImageDiffer::Change storedChange(
    const Found &found, const MemoryImage &before, const MemoryImage &after)
{
    return {found.piece.record, found.piece.field, storedValue(before, found.bytes),
        storedValue(after, found.bytes)};
}

// The grid's columns in which a channel's values differ, as the grid shows them. The values
// are compared, not the bytes: a new RX keeps the TX the grid shows although the stored
// offset changes, and the step code follows the RX. The beat shift is never stored.
QList<ImageDiffer::Change> channelChanges(
    const Workspace &before, const Workspace &after, int channel, const QString &record)
{
    const ChannelFormat beforeFormat(before.texts(), before.state().language);
    const ChannelFormat afterFormat(after.texts(), after.state().language);
    QList<ImageDiffer::Change> result;
    for (int column = Column::Rx; column < Column::Count; ++column) {
        if (column == Column::BeatShift)
            continue;
        const QString old = beforeFormat.text(before.channel(channel), column);
        const QString now = afterFormat.text(after.channel(channel), column);
        if (old != now)
            result.append({record, beforeFormat.headerText(column), old, now});
    }
    return result;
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
            for (const Piece &piece : piecesAt(workspace, address, changed)) {
                const QString name = nameOf(workspace, piece);
                if (seen.contains(name))
                    continue;
                seen.insert(name);
                differences.append({name, address});
            }
        }
    }
    return differences;
}

QList<Change> changes(const Workspace &before, const Workspace &after)
{
    const QList<Found> found
        = foundPieces(before, ImageDiff::between(before.image(), after.image()));
    QList<Change> result;
    QSet<int> channelsDone;
    for (const Found &each : found) {
        const int channel = each.piece.channel;
        if (channel == 0) {
            result.append(storedChange(each, before.image(), after.image()));
            continue;
        }
        if (channelsDone.contains(channel))
            continue;
        channelsDone.insert(channel);
        QList<Change> values = channelChanges(before, after, channel, each.piece.record);
        // Bytes of the record that change nothing the grid shows are told as they are stored.
        if (values.isEmpty()) {
            for (const Found &piece : found) {
                if (piece.piece.channel == channel)
                    values.append(storedChange(piece, before.image(), after.image()));
            }
        }
        result.append(values);
    }
    return result;
}

QString changeName(const Change &change)
{
    return change.record.isEmpty() ? change.field : change.record + u' ' + change.field;
}

QString line(const Change &change)
{
    return changeName(change) + u": "_qs + change.before + u" -> "_qs + change.after;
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
