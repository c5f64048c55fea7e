#include "channels/channel_codec.h"

#include "channels/channel_name.h"
#include "channels/channel_record.h"
#include "channels/tone_mode.h"
#include "channels/user_tone_slots.h"
#include "core/workspace.h"

using namespace ChannelRecord;
using Frequency::F10;

namespace {

constexpr F10 HundredKhz = 10000;

quint8 byteOf(F10 value)
{
    return static_cast<quint8>(value & 0xFF);
}

} // namespace

ChannelCodec::ChannelCodec(Workspace &ws)
    : m_image(ws.image())
    , m_state(ws.state())
    , m_tones(ws.tones())
    , m_words(ChannelWords::load(ws))
{
}

// A remainder code is a count of units below 100 kHz. Codes whose product with the unit
// reaches 100 kHz or more (16..63 at 6.25 kHz, 40..63 at 2.5 kHz), which this program never
// writes, are taken for what they count: the frequency is the 100 kHz part plus that many
// units, and the next commit stores the same frequency in the usual form.
std::optional<F10> ChannelCodec::readChannelFrequency(int channel, Kind kind, F10 rx) const
{
    const int base = address(channel);
    const int unit = m_state.channelUnit;
    if (kind == Kind::Rx) {
        if (m_image.at(base + RxHigh) == 0xFF)
            return std::nullopt;
        const F10 high = m_image.at(base + RxHigh) * 256 + m_image.at(base + RxLow);
        return high * HundredKhz + m_image.bits(base + RxFlags, 5, 0) * unit;
    }
    const F10 high = m_image.at(base + OffsetHigh) * 256 + m_image.at(base + OffsetLow);
    const F10 offset = high * HundredKhz + m_image.bits(base + TxFlags, 5, 0) * unit;
    switch (m_image.bits(base + TxFlags, 7, 6)) {
    case Above:
        return rx + offset;
    case Below:
        // An offset larger than the RX, which this program never writes, shows as 0 MHz
        // rather than as a negative frequency.
        return qMax<F10>(0, rx - offset);
    default:
        return rx;
    }
}

void ChannelCodec::writeChannelFrequency(int channel, Kind kind, F10 value, F10 rx)
{
    const int base = address(channel);
    const int unit = m_state.channelUnit;
    if (kind == Kind::Rx) {
        const F10 high = value / HundredKhz;
        m_image.set(base + RxHigh, byteOf(high >> 8));
        m_image.set(base + RxLow, byteOf(high));
        m_image.setBits(base + RxFlags, 5, 0, static_cast<unsigned>(value % HundredKhz / unit));
        return;
    }
    F10 delta = value - rx;
    const Direction direction = delta == 0 ? Equal : (delta < 0 ? Below : Above);
    delta = qAbs(delta);
    m_image.setBits(base + TxFlags, 7, 6, direction);
    m_image.setBits(base + TxFlags, 5, 0, static_cast<unsigned>(delta % HundredKhz / unit));
    const F10 high = delta == 0 ? 0x0A : delta / HundredKhz;
    m_image.set(base + OffsetHigh, byteOf(high >> 8));
    m_image.set(base + OffsetLow, byteOf(high));
}

void ChannelCodec::decodeChannelRecord(int channel, ChannelRow &row)
{
    const int base = address(channel);
    m_state.channelUnit = StepCode::unitOf(m_image.bits(base + StepAndTone, 7, 5));
    const std::optional<F10> rx = readChannelFrequency(channel, Kind::Rx);
    if (!rx) {
        for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c)
            row[c].clear();
        return;
    }
    row[ChannelColumn::Rx] = Frequency::mhzText(*rx);
    row[ChannelColumn::Tx] = Frequency::mhzText(*readChannelFrequency(channel, Kind::Tx, *rx));
    const int mode = m_image.bits(base + StepAndTone, 2, 0);
    row[ChannelColumn::Decode] = toneText(mode, true, m_image.at(base + DecodeTone));
    row[ChannelColumn::Encode] = toneText(mode, false, m_image.at(base + EncodeTone));
    decodeFlags(base, row);
    row[ChannelColumn::Name]
        = ChannelName::unpack(m_image.read(base + Name, ChannelName::PackedSize));
}

// A user slot whose slot-empty bit is set shows as no tone.
QString ChannelCodec::toneText(int mode, bool decode, int code) const
{
    const ToneMode::Kind kind = decode ? ToneMode::decodeKind(mode) : ToneMode::encodeKind(mode);
    int index = ToneMode::toneIndex(kind, code);
    if (UserToneSlots::slotEmpty(m_image, index))
        index = 0;
    return m_tones.name(index);
}

void ChannelCodec::decodeFlags(int base, ChannelRow &row) const
{
    const ChannelWords &w = m_words;
    row[ChannelColumn::Vox] = m_image.bit(base + RxFlags, 7) ? w.off : w.on;
    row[ChannelColumn::Bandwidth] = m_image.bit(base + RxFlags, 6) ? w.wide : w.narrow;
    const int option = m_image.bits(base + Options, 7, 6);
    row[ChannelColumn::Option] = option == 1 ? w.compand : (option == 2 ? w.scramble : w.off);
    row[ChannelColumn::ScanAdd] = m_image.bit(base + Options, 3) ? w.yes : w.no;
    row[ChannelColumn::Bcl] = m_image.bit(base + Options, 4) ? w.off : w.on;
    const int power = m_image.bits(base + Options, 1, 0);
    row[ChannelColumn::Power] = power == 0 ? w.low : (power == 1 ? w.mid : w.high);
}

// A programmed row whose TX cell was cleared is stored with TX equal to RX. Leaving +3..+5 as
// they were would bring back a stale offset at the next refresh, after a row move even the
// offset of another channel; TX equal to RX is also what a write to the radio sends for it.
void ChannelCodec::encodeChannelRecord(int channel, const ChannelRow &row)
{
    const int base = address(channel);
    const F10 rx = Frequency::f10FromText(row[ChannelColumn::Rx]);
    const int step = StepCode::forRx(rx);
    m_state.channelUnit = StepCode::unitOf(step);
    m_image.setBits(base + StepAndTone, 7, 4, static_cast<unsigned>(step) << 1);
    writeChannelFrequency(channel, Kind::Rx, rx);
    const QString &txText = row[ChannelColumn::Tx];
    const F10 tx = txText.isEmpty() ? rx : Frequency::f10FromText(txText);
    writeChannelFrequency(channel, Kind::Tx, tx, rx);
    encodeTones(base, row);
    encodeFlags(base, row);
    encodeName(channel, row[ChannelColumn::Name]);
}

void ChannelCodec::encodeTones(int base, const ChannelRow &row)
{
    const int d = qMax(0, m_tones.indexOf(row[ChannelColumn::Decode]));
    const int e = qMax(0, m_tones.indexOf(row[ChannelColumn::Encode]));
    const ToneMode::Choice choice = ToneMode::choose(d, e);
    m_image.setBits(base + StepAndTone, 2, 0, static_cast<unsigned>(choice.mode));
    if (choice.clearsBit3)
        m_image.setBit(base + StepAndTone, 3, false);
    m_image.set(base + DecodeTone, static_cast<quint8>(ToneMode::toneCode(d)));
    m_image.set(base + EncodeTone, static_cast<quint8>(ToneMode::toneCode(choice.encodeIndex)));
}

// Each two-state column is compared with one word; anything else selects the other state, an
// unknown power is "Mid" and an unknown OPTION is "Off".
void ChannelCodec::encodeFlags(int base, const ChannelRow &row)
{
    const ChannelWords &w = m_words;
    m_image.setBit(base + RxFlags, 7, row[ChannelColumn::Vox] != w.on);
    m_image.setBit(base + RxFlags, 6, row[ChannelColumn::Bandwidth] != w.narrow);
    const QString &option = row[ChannelColumn::Option];
    m_image.setBits(base + Options, 7, 6, option == w.compand ? 1 : (option == w.scramble ? 2 : 3));
    m_image.setBit(base + Options, 3, row[ChannelColumn::ScanAdd] != w.no);
    m_image.setBit(base + Options, 4, row[ChannelColumn::Bcl] != w.on);
    const QString &power = row[ChannelColumn::Power];
    m_image.setBits(base + Options, 1, 0, power == w.low ? 0 : (power == w.high ? 2 : 1));
}

void ChannelCodec::encodeName(int channel, const QString &name)
{
    m_image.write(address(channel) + Name, ChannelName::pack(name));
}

void ChannelCodec::clearRecord(int channel)
{
    m_image.write(address(channel), QByteArray(Size, '\xFF'));
}
