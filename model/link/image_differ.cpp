#include "model/link/image_differ.h"

#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/settings/settings_captions.h"
#include "model/settings/settings_script.h"
#include "model/texts/link_text_ids.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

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
    // The settings script's key of the value a settings dialog shows for the field; in a record,
    // the VFO field's key after "vfo-a." or "vfo-b.".
    const char *setting = nullptr;
};

constexpr quint8 maskOf(const BitField &field)
{
    return static_cast<quint8>(field.maximum() << field.lo);
}

constexpr NamedBits whole(int offset, int textId, const char *setting = nullptr)
{
    return {offset, 0xFF, textId, 0, setting};
}

constexpr NamedBits bits(const BitField &field, int textId, const char *setting = nullptr)
{
    return {field.address, maskOf(field), textId, 0, setting};
}

// The fields of a 14-byte record, by offset in the record. The step code and the cleared bit
// beside it are one field; the kept bit 3 of +9 has no name.
namespace Field = ChannelRecord::Field;
namespace Column = ChannelColumn;
const std::array RecordFields {
    whole(ChannelRecord::RxHigh, TextId::RxFreqColumn, "freq"),
    whole(ChannelRecord::RxLow, TextId::RxFreqColumn, "freq"),
    bits(Field::RxRemainder, TextId::RxFreqColumn, "freq"),
    bits(Field::VoxOff, TextId::VoxColumn),
    bits(Field::Wide, TextId::BandwidthColumn, "bandwidth"),
    whole(ChannelRecord::OffsetHigh, TextId::TxFreqColumn),
    whole(ChannelRecord::OffsetLow, TextId::TxFreqColumn),
    whole(ChannelRecord::TxFlags, TextId::TxFreqColumn),
    whole(ChannelRecord::DecodeTone, TextId::DecodeColumn, "rx-tone"),
    whole(ChannelRecord::EncodeTone, TextId::EncodeColumn, "tx-tone"),
    bits(Field::Option, TextId::OptionColumn),
    bits(Field::BclOff, TextId::BclColumn),
    bits(Field::ScanAdd, TextId::ScanAddColumn),
    bits(Field::Power, TextId::TxPowerColumn, "power"),
    bits(Field::StepAndCleared, TextId::Step, "step"),
    bits(Field::ToneMode, TextId::ToneModeField),
    whole(ChannelRecord::Name, TextId::NameColumn),
    whole(ChannelRecord::Name + 1, TextId::NameColumn),
    whole(ChannelRecord::Name + 2, TextId::NameColumn),
    whole(ChannelRecord::Name + 3, TextId::NameColumn),
};

constexpr NamedBits vfoBits(const BitField &field, int textId, int vfo, const char *setting)
{
    return {field.address, maskOf(field), textId, vfo == 0 ? TextId::VfoAName : TextId::VfoBName,
        setting};
}

// The named radio-wide options after the records.
namespace Option = ImageMap::Option;
const std::array SettingsFields {
    bits(Option::Key[0], TextId::KeyAssignmentCaption, "key-p1"),
    bits(Option::Key[1], TextId::KeyAssignmentCaption, "key-p2"),
    bits(Option::WorkMode, TextId::WorkMode, "work-mode"),
    bits(Option::Key[2], TextId::KeyAssignmentCaption, "key-p3"),
    bits(Option::Key[3], TextId::KeyAssignmentCaption, "key-p4"),
    vfoBits(Option::Squelch[0], TextId::SquelchLevel, 0, "vfo-a.squelch"),
    vfoBits(Option::Squelch[1], TextId::SquelchLevel, 1, "vfo-b.squelch"),
    bits(Option::UserTonesOn, TextId::NonstandardTone, "user-tones"),
    bits(Option::TimeOutTimer, TextId::TOT, "tot"),
    bits(Option::AutoPowerOff, TextId::AutoPowerOff, "apo"),
    bits(Option::VoxDelay, TextId::VoxDelayTime, "vox-delay"),
    bits(Option::VoxGain, TextId::VoxGainLevel, "vox-gain"),
    bits(Option::PowerOnDisplay, TextId::PowerOnDisplay, "poweron-display"),
    bits(Option::Voice, TextId::VoiceAnnounce, "voice"),
    bits(Option::VoxInhibitOff, TextId::VoxInhibitOnReceive, "vox-inhibit"),
    bits(Option::ScanMode, TextId::Scan, "scan-mode"),
    bits(Option::PasswordOff, TextId::PowerOnPassword, "password-on"),
    bits(Option::ChannelDisplay, TextId::ChannelDisplay, "channel-display"),
    bits(Option::Beep, TextId::Beep, "beep"),
    bits(Option::BatterySave, TextId::BatterySave, "battery-save"),
};

QString joined(const Workspace &workspace, const QString &record, const QString &field)
{
    return workspace.loadText(TextId::RecordAndField).arg(record, field);
}

QString addressName(int address)
{
    return QStringLiteral("0x") + QString::number(address, 16).toUpper().rightJustified(3, u'0');
}

// The names of the records ("Channel 12", "VFO A"), each made when its first changed byte is
// described: a record's bytes all carry its name.
class RecordNames
{
public:
    explicit RecordNames(const Workspace &workspace)
        : m_workspace(workspace)
    {
    }

    const QString &name(int slot)
    {
        QString &name = m_names[std::size_t(slot)];
        if (!name.isNull())
            return name;
        if (slot >= ImageMap::ChannelCount) {
            const int vfo = slot - ImageMap::ChannelCount;
            name = m_workspace.loadText(vfo == 0 ? TextId::VfoAName : TextId::VfoBName);
        } else {
            name = m_workspace.loadText(TextId::ChannelNameFormat).arg(slot + 1);
        }
        return name;
    }

private:
    const Workspace &m_workspace;
    std::array<QString, ImageMap::ChannelCount + 2> m_names;
};

// The record that holds an address: a channel 1..128, or VFO A or B; its name and start.
std::optional<std::pair<QString, int>> recordAt(RecordNames &names, int address)
{
    const int slot = ImageMap::recordSlotAt(address);
    if (slot < 0)
        return std::nullopt;
    return std::pair {names.name(slot), ImageMap::recordSlot(slot)};
}

// A named part of one changed byte: the record it belongs to ("Channel 12", "VFO A"; empty for
// a radio-wide option), the field's name, its bits in the byte (a named field's all, so that its
// value is shown whole; every bit for bits named by their address, whose value is the byte),
// and the channel it belongs to.
struct Piece
{
    QString record;
    QString field;
    quint8 mask = 0;
    int channel = 0; // 1..128 for a channel record
    QStringList settings; // the settings script's keys of the values the settings dialogs show
};

// The user tone table's slot keys: every slot's tone and empty bit lie in its bytes.
QStringList userToneKeys()
{
    QStringList keys;
    for (const QString &key : SettingsScript::keys()) {
        if (SettingsCaptions::isUserToneSlot(key))
            keys.append(key);
    }
    return keys;
}

// The named parts of the changed bits `changed` of the byte at `address`.
QList<Piece> piecesAt(const Workspace &workspace, RecordNames &names, int address, quint8 changed)
{
    QList<Piece> pieces;
    quint8 unnamed = changed;
    int recordChannel = 0; // bits without a name in a channel's record belong to that channel
    const auto take = [&](const NamedBits &field, Piece piece) {
        if (!(field.mask & changed))
            return;
        unnamed &= static_cast<quint8>(~field.mask);
        piece.mask = field.mask;
        pieces.append(piece);
    };
    if (const auto record = recordAt(names, address)) {
        const int slot = ImageMap::recordSlotAt(address);
        const int channel = slot < ImageMap::ChannelCount ? slot + 1 : 0;
        recordChannel = channel;
        const QString vfoKey = slot == ImageMap::ChannelCount ? u"vfo-a."_qs : u"vfo-b."_qs;
        for (const NamedBits &field : RecordFields) {
            if (record->second + field.address != address)
                continue;
            QStringList settings;
            if (channel == 0 && field.setting)
                settings.append(vfoKey + QLatin1String(field.setting));
            take(field, {record->first, workspace.loadText(field.textId), 0, channel, settings});
        }
    } else if (ImageMap::Message.contains(address)) {
        take(whole(address, TextId::PowerOnMessageField),
            {{}, workspace.loadText(TextId::PowerOnMessageField), 0, 0, {u"message"_qs}});
    } else if (ImageMap::Password.contains(address)) {
        take(whole(address, TextId::PasswordDigitsField),
            {{}, workspace.loadText(TextId::PasswordDigitsField), 0, 0, {u"password"_qs}});
    } else if (ImageMap::UserTones.contains(address)) {
        take(whole(address, TextId::NonstandardTone),
            {{}, workspace.loadText(TextId::NonstandardTone), 0, 0, userToneKeys()});
    } else {
        for (const NamedBits &field : SettingsFields) {
            if (field.address != address)
                continue;
            const QString record
                = field.prefixTextId ? workspace.loadText(field.prefixTextId) : QString();
            take(field,
                {record, workspace.loadText(field.textId), 0, 0, {QLatin1String(field.setting)}});
        }
    }
    if (unnamed)
        pieces.append({{}, addressName(address), 0xFF, recordChannel, {}});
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

// The radio settings of an image as the settings dialogs show them, by the settings script's key.
class SettingsShown
{
public:
    SettingsShown(const Workspace &workspace, int language)
        : m_texts(workspace.texts())
        , m_language(language)
    {
        for (const auto &[key, value] : SettingsScript(workspace).lines(language))
            m_values.insert(key, value);
    }

    // Those of `keys` whose values `other` shows differently, in the order of `keys`.
    QStringList differing(const SettingsShown &other, const QStringList &keys) const
    {
        QStringList result;
        for (const QString &key : keys) {
            if (m_values.value(key) != other.m_values.value(key))
                result.append(key);
        }
        return result;
    }

    // The caption beside the value, without the colon some captions end with.
    QString caption(const QString &key) const
    {
        QString text = SettingsCaptions::caption(key, m_texts, m_language);
        if (text.endsWith(u':') || text.endsWith(u'\uFF1A'))
            text.chop(1);
        return text;
    }

    QString value(const QString &key) const
    {
        return SettingsCaptions::shownValue(m_values.value(key), m_texts, m_language);
    }

private:
    const TextTable &m_texts;
    int m_language;
    QHash<QString, QString> m_values;
};

// A named part of the changed bytes with every byte that carries its name, and the settings
// script's keys of every piece with this name.
struct Found
{
    Piece piece;
    QString name;
    QList<std::pair<int, quint8>> bytes;
    QStringList settings;
};

// The named parts of the changed bytes, each name once, in the order of its first byte.
QList<Found> foundPieces(const Workspace &workspace, const ImageDiff &diff)
{
    QList<Found> found;
    QHash<QString, qsizetype> index;
    RecordNames names(workspace);
    for (const ImageDiff::Run &run : diff.runs()) {
        for (qsizetype i = 0; i < run.after.size(); ++i) {
            const auto changed = static_cast<quint8>(run.before.at(i) ^ run.after.at(i));
            if (!changed)
                continue;
            const int address = run.address + static_cast<int>(i);
            for (const Piece &piece : piecesAt(workspace, names, address, changed)) {
                const QString name = nameOf(workspace, piece);
                if (!index.contains(name)) {
                    index.insert(name, found.size());
                    found.append({piece, name, {}, {}});
                }
                Found &each = found[index.value(name)];
                each.bytes.append({address, piece.mask});
                for (const QString &key : piece.settings) {
                    if (!each.settings.contains(key))
                        each.settings.append(key);
                }
            }
        }
    }
    return found;
}

ImageDiffer::Change storedChange(
    const Found &found, const MemoryImage &before, const MemoryImage &after)
{
    return {found.piece.record, found.piece.field, storedValue(before, found.bytes),
        storedValue(after, found.bytes), true, found.piece.channel, found.settings.value(0)};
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
            result.append({record, beforeFormat.headerText(column), old, now, false, channel});
    }
    return result;
}

} // namespace

namespace ImageDiffer {

QList<Difference> describe(const Workspace &workspace, const ImageDiff &diff)
{
    QList<Difference> differences;
    for (const Found &each : foundPieces(workspace, diff))
        differences.append({each.name, each.bytes.first().first});
    return differences;
}

QList<Change> changes(const Workspace &before, const Workspace &after)
{
    const QList<Found> found
        = foundPieces(before, ImageDiff::between(before.image(), after.image()));
    const SettingsShown beforeSettings(before, before.state().language);
    const SettingsShown afterSettings(after, before.state().language);
    QSet<QString> settingsShown;
    QSet<int> channelsDone;
    QList<Change> result;
    for (const Found &each : found) {
        const Piece &piece = each.piece;
        if (piece.channel > 0) {
            if (channelsDone.contains(piece.channel))
                continue;
            channelsDone.insert(piece.channel);
            QList<Change> values = channelChanges(before, after, piece.channel, piece.record);
            // Bytes of the record that change nothing the grid shows are told as stored.
            if (values.isEmpty()) {
                for (const Found &other : found) {
                    if (other.piece.channel == piece.channel)
                        values.append(storedChange(other, before.image(), after.image()));
                }
            }
            result.append(values);
            continue;
        }
        const QStringList settings = beforeSettings.differing(afterSettings, each.settings);
        if (settings.isEmpty()) {
            // Bits that no dialog shows differently (a stored value outside its list loads as
            // the list's fallback on both sides) or that no dialog shows at all.
            result.append(storedChange(each, before.image(), after.image()));
            continue;
        }
        // The values as the settings dialogs show them, each once.
        for (const QString &key : settings) {
            if (settingsShown.contains(key))
                continue;
            settingsShown.insert(key);
            result.append({piece.record, beforeSettings.caption(key), beforeSettings.value(key),
                afterSettings.value(key), false, 0, key});
        }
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

QStringList valueLines(const Workspace &workspace, const MemoryImage &after)
{
    Workspace changed;
    changed.setLanguage(workspace.state().language);
    changed.replaceImage(after, Workspace::Replacement::Clean);
    QStringList lines;
    for (const Change &change : changes(workspace, changed)) {
        if (!change.asStored)
            lines.append(line(change));
    }
    return lines;
}

QStringList names(const Workspace &workspace, const ImageDiff &diff)
{
    QStringList result;
    for (const Difference &difference : describe(workspace, diff))
        result.append(difference.name);
    return result;
}

} // namespace ImageDiffer
