#include "model/link/image_differ.h"

#include "model/channels/channel_columns.h"
#include "model/channels/channel_record.h"
#include "model/channels/channel_table.h"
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
    int column = -1; // the channel grid's column that shows the field, if one does
};

constexpr quint8 maskOf(const BitField &field)
{
    return static_cast<quint8>(field.maximum() << field.lo);
}

constexpr NamedBits whole(int offset, int textId, int column = -1)
{
    return {offset, 0xFF, textId, 0, column};
}

constexpr NamedBits bits(const BitField &field, int textId, int column = -1)
{
    return {field.address, maskOf(field), textId, 0, column};
}

// The fields of a 14-byte record, by offset in the record. The step code and the cleared bit
// beside it are one field; the kept bit 3 of +9 has no name.
namespace Field = ChannelRecord::Field;
namespace Column = ChannelColumn;
const std::array RecordFields {
    whole(ChannelRecord::RxHigh, TextId::RxFreqColumn, Column::Rx),
    whole(ChannelRecord::RxLow, TextId::RxFreqColumn, Column::Rx),
    bits(Field::RxRemainder, TextId::RxFreqColumn, Column::Rx),
    bits(Field::VoxOff, TextId::VoxColumn, Column::Vox),
    bits(Field::Wide, TextId::BandwidthColumn, Column::Bandwidth),
    whole(ChannelRecord::OffsetHigh, TextId::TxFreqColumn, Column::Tx),
    whole(ChannelRecord::OffsetLow, TextId::TxFreqColumn, Column::Tx),
    whole(ChannelRecord::TxFlags, TextId::TxFreqColumn, Column::Tx),
    whole(ChannelRecord::DecodeTone, TextId::DecodeColumn, Column::Decode),
    whole(ChannelRecord::EncodeTone, TextId::EncodeColumn, Column::Encode),
    bits(Field::Option, TextId::OptionColumn, Column::Option),
    bits(Field::BclOff, TextId::BclColumn, Column::Bcl),
    bits(Field::ScanAdd, TextId::ScanAddColumn, Column::ScanAdd),
    bits(Field::Power, TextId::TxPowerColumn, Column::Power),
    bits(Field::StepAndCleared, TextId::Step),
    bits(Field::ToneMode, TextId::ToneModeField),
    whole(ChannelRecord::Name, TextId::NameColumn, Column::Name),
    whole(ChannelRecord::Name + 1, TextId::NameColumn, Column::Name),
    whole(ChannelRecord::Name + 2, TextId::NameColumn, Column::Name),
    whole(ChannelRecord::Name + 3, TextId::NameColumn, Column::Name),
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
// a radio-wide option), the field's name, its changed bits, and the grid cell that shows it.
struct Piece
{
    QString record;
    QString field;
    quint8 mask = 0;
    int channel = 0; // 1..128 for a channel record
    int column = -1;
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
        piece.mask = static_cast<quint8>(field.mask & changed);
        pieces.append(piece);
    };
    if (const auto record = recordAt(workspace, address)) {
        const int slot = ImageMap::recordSlotAt(address);
        const int channel = slot < ImageMap::ChannelCount ? slot + 1 : 0;
        for (const NamedBits &field : RecordFields) {
            if (record->second + field.address == address)
                take(field,
                    {record->first, workspace.loadText(field.textId), 0, channel,
                        channel > 0 ? field.column : -1});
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
    struct Found
    {
        Piece piece;
        QList<std::pair<int, quint8>> bytes;
    };
    QList<Found> found;
    QHash<QString, qsizetype> index;
    const ImageDiff diff = ImageDiff::between(before.image(), after.image());
    for (const ImageDiff::Run &run : diff.runs()) {
        for (qsizetype i = 0; i < run.after.size(); ++i) {
            const auto changed = static_cast<quint8>(run.before.at(i) ^ run.after.at(i));
            if (!changed)
                continue;
            const int address = run.address + static_cast<int>(i);
            for (const Piece &piece : piecesAt(before, address, changed)) {
                const QString name = nameOf(before, piece);
                if (!index.contains(name)) {
                    index.insert(name, found.size());
                    found.append({piece, {}});
                }
                found[index.value(name)].bytes.append({address, piece.mask});
            }
        }
    }
    QList<Change> result;
    for (const Found &each : found) {
        const Piece &piece = each.piece;
        Change change {piece.record, piece.field, {}, {}};
        if (piece.column >= 0) {
            change.before = before.channelTable().text(piece.channel, piece.column);
            change.after = after.channelTable().text(piece.channel, piece.column);
        } else {
            change.before = storedValue(before.image(), each.bytes);
            change.after = storedValue(after.image(), each.bytes);
        }
        result.append(change);
    }
    return result;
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
