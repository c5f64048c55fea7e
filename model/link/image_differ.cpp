#include "model/link/image_differ.h"

#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/settings/settings_captions.h"
#include "model/settings/settings_script.h"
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
    int column = -1; // the channel grid's column that shows the field, if one does
    // The settings script's key of the value a settings dialog shows for the field; in a record,
    // the VFO field's key after "vfo-a." or "vfo-b.".
    const char *setting = nullptr;
};

constexpr quint8 maskOf(const BitField &field)
{
    return static_cast<quint8>(field.maximum() << field.lo);
}

constexpr NamedBits whole(int offset, int textId, int column = -1, const char *setting = nullptr)
{
    return {offset, 0xFF, textId, 0, column, setting};
}

constexpr NamedBits bits(
    const BitField &field, int textId, int column = -1, const char *setting = nullptr)
{
    return {field.address, maskOf(field), textId, 0, column, setting};
}

constexpr NamedBits option(const BitField &field, int textId, const char *setting)
{
    return bits(field, textId, -1, setting);
}

// The fields of a 14-byte record, by offset in the record. The step code and the cleared bit
// beside it are one field; the kept bit 3 of +9 has no name.
namespace Field = ChannelRecord::Field;
namespace Column = ChannelColumn;
const std::array RecordFields {
    whole(ChannelRecord::RxHigh, TextId::RxFreqColumn, Column::Rx, "freq"),
    whole(ChannelRecord::RxLow, TextId::RxFreqColumn, Column::Rx, "freq"),
    bits(Field::RxRemainder, TextId::RxFreqColumn, Column::Rx, "freq"),
    bits(Field::VoxOff, TextId::VoxColumn, Column::Vox),
    bits(Field::Wide, TextId::BandwidthColumn, Column::Bandwidth, "bandwidth"),
    whole(ChannelRecord::OffsetHigh, TextId::TxFreqColumn, Column::Tx),
    whole(ChannelRecord::OffsetLow, TextId::TxFreqColumn, Column::Tx),
    whole(ChannelRecord::TxFlags, TextId::TxFreqColumn, Column::Tx),
    whole(ChannelRecord::DecodeTone, TextId::DecodeColumn, Column::Decode, "rx-tone"),
    whole(ChannelRecord::EncodeTone, TextId::EncodeColumn, Column::Encode, "tx-tone"),
    bits(Field::Option, TextId::OptionColumn, Column::Option),
    bits(Field::BclOff, TextId::BclColumn, Column::Bcl),
    bits(Field::ScanAdd, TextId::ScanAddColumn, Column::ScanAdd),
    bits(Field::Power, TextId::TxPowerColumn, Column::Power, "power"),
    bits(Field::StepAndCleared, TextId::Step, -1, "step"),
    bits(Field::ToneMode, TextId::ToneModeField),
    whole(ChannelRecord::Name, TextId::NameColumn, Column::Name),
    whole(ChannelRecord::Name + 1, TextId::NameColumn, Column::Name),
    whole(ChannelRecord::Name + 2, TextId::NameColumn, Column::Name),
    whole(ChannelRecord::Name + 3, TextId::NameColumn, Column::Name),
};

constexpr NamedBits vfoBits(const BitField &field, int textId, int vfo, const char *setting)
{
    return {field.address, maskOf(field), textId, vfo == 0 ? TextId::VfoAName : TextId::VfoBName,
        -1, setting};
}

// The named radio-wide options after the records.
namespace Option = ImageMap::Option;
const std::array SettingsFields {
    option(Option::Key[0], TextId::KeyAssignmentCaption, "key-p1"),
    option(Option::Key[1], TextId::KeyAssignmentCaption, "key-p2"),
    option(Option::WorkMode, TextId::WorkMode, "work-mode"),
    option(Option::Key[2], TextId::KeyAssignmentCaption, "key-p3"),
    option(Option::Key[3], TextId::KeyAssignmentCaption, "key-p4"),
    vfoBits(Option::Squelch[0], TextId::SquelchLevel, 0, "vfo-a.squelch"),
    vfoBits(Option::Squelch[1], TextId::SquelchLevel, 1, "vfo-b.squelch"),
    option(Option::UserTonesOn, TextId::NonstandardTone, "user-tones"),
    option(Option::TimeOutTimer, TextId::TOT, "tot"),
    option(Option::AutoPowerOff, TextId::AutoPowerOff, "apo"),
    option(Option::VoxDelay, TextId::VoxDelayTime, "vox-delay"),
    option(Option::VoxGain, TextId::VoxGainLevel, "vox-gain"),
    option(Option::PowerOnDisplay, TextId::PowerOnDisplay, "poweron-display"),
    option(Option::Voice, TextId::VoiceAnnounce, "voice"),
    option(Option::VoxInhibitOff, TextId::VoxInhibitOnReceive, "vox-inhibit"),
    option(Option::ScanMode, TextId::Scan, "scan-mode"),
    option(Option::PasswordOff, TextId::PowerOnPassword, "password-on"),
    option(Option::ChannelDisplay, TextId::ChannelDisplay, "channel-display"),
    option(Option::Beep, TextId::Beep, "beep"),
    option(Option::BatterySave, TextId::BatterySave, "battery-save"),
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
// a radio-wide option), the field's name, its bits in the byte (a named field's all, so that its
// value is shown whole; the changed ones of a byte without a name), and the grid cell that
// shows it.
struct Piece
{
    QString record;
    QString field;
    quint8 mask = 0;
    int channel = 0; // 1..128 for a channel record
    int column = -1;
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
        const QString vfoKey = slot == ImageMap::ChannelCount ? u"vfo-a."_qs : u"vfo-b."_qs;
        for (const NamedBits &field : RecordFields) {
            if (record->second + field.address != address)
                continue;
            QStringList settings;
            if (channel == 0 && field.setting)
                settings.append(vfoKey + QLatin1String(field.setting));
            take(field,
                {record->first, workspace.loadText(field.textId), 0, channel,
                    channel > 0 ? field.column : -1, settings});
        }
    } else if (ImageMap::Message.contains(address)) {
        take(whole(address, TextId::PowerOnMessageField),
            {{}, workspace.loadText(TextId::PowerOnMessageField), 0, 0, -1, {u"message"_qs}});
    } else if (ImageMap::Password.contains(address)) {
        take(whole(address, TextId::PasswordDigitsField),
            {{}, workspace.loadText(TextId::PasswordDigitsField), 0, 0, -1, {u"password"_qs}});
    } else if (ImageMap::UserTones.contains(address)) {
        take(whole(address, TextId::NonstandardTone),
            {{}, workspace.loadText(TextId::NonstandardTone), 0, 0, -1, userToneKeys()});
    } else {
        for (const NamedBits &field : SettingsFields) {
            if (field.address != address)
                continue;
            const QString record
                = field.prefixTextId ? workspace.loadText(field.prefixTextId) : QString();
            take(field,
                {record, workspace.loadText(field.textId), 0, 0, -1,
                    {QLatin1String(field.setting)}});
        }
    }
    if (unnamed)
        pieces.append({{}, addressName(address), unnamed, 0, -1, {}});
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
        QStringList settings; // of every piece with this name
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
                    found.append({piece, {}, {}});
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
    const SettingsShown beforeSettings(before, before.state().language);
    const SettingsShown afterSettings(after, before.state().language);
    QSet<QString> settingsShown;
    QList<Change> result;
    for (const Found &each : found) {
        const Piece &piece = each.piece;
        const QStringList settings = beforeSettings.differing(afterSettings, each.settings);
        if (!settings.isEmpty()) {
            // The values as the settings dialogs show them, each once.
            for (const QString &key : settings) {
                if (settingsShown.contains(key))
                    continue;
                settingsShown.insert(key);
                result.append({piece.record, beforeSettings.caption(key), beforeSettings.value(key),
                    afterSettings.value(key)});
            }
            continue;
        }
        Change change {piece.record, piece.field, {}, {}};
        if (piece.column >= 0) {
            const ChannelFormat beforeFormat(before.texts(), before.state().language);
            const ChannelFormat afterFormat(after.texts(), after.state().language);
            change.before = beforeFormat.text(before.channel(piece.channel), piece.column);
            change.after = afterFormat.text(after.channel(piece.channel), piece.column);
        } else {
            // Bits that no dialog shows differently (a stored value outside its list loads as
            // the list's fallback on both sides) or that no dialog shows at all.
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
