#include "model/channels/channel_codec.h"

#include "model/channels/channel_name.h"
#include "model/channels/channel_record.h"
#include "model/channels/tone_mode.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/workspace.h"

using namespace ChannelRecord;
using Frequency::F10;

namespace {

constexpr F10 HundredKhz = 10000;

quint8 byteOf(F10 value)
{
    return static_cast<quint8>(value & 0xFF);
}

} // namespace

ChannelCodec::ChannelCodec(const Workspace &ws)
    : m_tones(ws.tones())
    , m_words(ChannelWords::load(ws))
{
}

int ChannelCodec::unitOf(const MemoryImage &image, int record)
{
    return StepCode::unitOf(static_cast<int>(Field::StepCode.at(record).read(image)));
}

// A remainder code is a count of units below 100 kHz. Codes whose product with the unit
// reaches 100 kHz or more (16..63 at 6.25 kHz, 40..63 at 2.5 kHz), which this program never
// writes, are taken for what they count: the frequency is the 100 kHz part plus that many
// units, and the next commit stores the same frequency in the usual form.
std::optional<F10> ChannelCodec::readChannelFrequency(
    const MemoryImage &image, int record, int unit, Kind kind, F10 rx)
{
    if (kind == Kind::Rx) {
        if (image.at(record + RxHigh) == 0xFF)
            return std::nullopt;
        const F10 high = image.at(record + RxHigh) * 256 + image.at(record + RxLow);
        return high * HundredKhz
            + static_cast<int>(Field::RxRemainder.at(record).read(image)) * unit;
    }
    const F10 high = image.at(record + OffsetHigh) * 256 + image.at(record + OffsetLow);
    const F10 offset
        = high * HundredKhz + static_cast<int>(Field::TxRemainder.at(record).read(image)) * unit;
    switch (Field::Direction.at(record).read(image)) {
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

void ChannelCodec::writeChannelFrequency(
    MemoryImage &image, int record, int unit, Kind kind, F10 value, F10 rx)
{
    if (kind == Kind::Rx) {
        const F10 high = value / HundredKhz;
        image.set(record + RxHigh, byteOf(high >> 8));
        image.set(record + RxLow, byteOf(high));
        Field::RxRemainder.at(record).write(
            image, static_cast<unsigned>(value % HundredKhz / unit));
        return;
    }
    F10 delta = value - rx;
    const Direction direction = delta == 0 ? Equal : (delta < 0 ? Below : Above);
    delta = qAbs(delta);
    Field::Direction.at(record).write(image, direction);
    Field::TxRemainder.at(record).write(image, static_cast<unsigned>(delta % HundredKhz / unit));
    const F10 high = delta == 0 ? 0x0A : delta / HundredKhz;
    image.set(record + OffsetHigh, byteOf(high >> 8));
    image.set(record + OffsetLow, byteOf(high));
}

void ChannelCodec::decodeChannelRecord(const MemoryImage &image, int record, ChannelRow &row) const
{
    const int unit = unitOf(image, record);
    const std::optional<F10> rx = readChannelFrequency(image, record, unit, Kind::Rx);
    if (!rx) {
        for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c)
            row[c].clear();
        return;
    }
    row[ChannelColumn::Rx] = Frequency::mhzText(*rx);
    row[ChannelColumn::Tx]
        = Frequency::mhzText(*readChannelFrequency(image, record, unit, Kind::Tx, *rx));
    const int mode = static_cast<int>(Field::ToneMode.at(record).read(image));
    row[ChannelColumn::Decode] = toneText(image, mode, true, image.at(record + DecodeTone));
    row[ChannelColumn::Encode] = toneText(image, mode, false, image.at(record + EncodeTone));
    decodeFlags(image, record, row);
    row[ChannelColumn::Name]
        = ChannelName::unpack(image.read(record + Name, ChannelName::PackedSize));
}

// A user slot whose slot-empty bit is set shows as no tone.
QString ChannelCodec::toneText(const MemoryImage &image, int mode, bool decode, int code) const
{
    const ToneMode::Kind kind = decode ? ToneMode::decodeKind(mode) : ToneMode::encodeKind(mode);
    int index = ToneMode::toneIndex(kind, code);
    if (UserToneSlots::slotEmpty(image, index))
        index = 0;
    return m_tones.name(index);
}

void ChannelCodec::decodeFlags(const MemoryImage &image, int record, ChannelRow &row) const
{
    const ChannelWords &w = m_words;
    row[ChannelColumn::Vox] = Field::VoxOff.at(record).isSet(image) ? w.off : w.on;
    row[ChannelColumn::Bandwidth] = Field::Wide.at(record).isSet(image) ? w.wide : w.narrow;
    const unsigned option = Field::Option.at(record).read(image);
    row[ChannelColumn::Option] = option == 1 ? w.compand : (option == 2 ? w.scramble : w.off);
    row[ChannelColumn::ScanAdd] = Field::ScanAdd.at(record).isSet(image) ? w.yes : w.no;
    row[ChannelColumn::Bcl] = Field::BclOff.at(record).isSet(image) ? w.off : w.on;
    const unsigned power = Field::Power.at(record).read(image);
    row[ChannelColumn::Power] = power == 0 ? w.low : (power == 1 ? w.mid : w.high);
}

// A programmed row whose TX cell was cleared is stored with TX equal to RX. Leaving +3..+5 as
// they were would bring back a stale offset at the next refresh, after a row move even the
// offset of another channel; TX equal to RX is also what a write to the radio sends for it.
void ChannelCodec::encodeChannelRecord(MemoryImage &image, int record, const ChannelRow &row) const
{
    const F10 rx = Frequency::f10FromText(row[ChannelColumn::Rx]);
    const int step = StepCode::forRx(rx);
    const int unit = StepCode::unitOf(step);
    Field::StepAndCleared.at(record).write(image, static_cast<unsigned>(step) << 1);
    writeChannelFrequency(image, record, unit, Kind::Rx, rx);
    const QString &txText = row[ChannelColumn::Tx];
    const F10 tx = txText.isEmpty() ? rx : Frequency::f10FromText(txText);
    writeChannelFrequency(image, record, unit, Kind::Tx, tx, rx);
    encodeTones(image, record, row);
    encodeFlags(image, record, row);
    encodeName(image, record, row[ChannelColumn::Name]);
}

void ChannelCodec::encodeTones(MemoryImage &image, int record, const ChannelRow &row) const
{
    const int d = qMax(0, m_tones.indexOf(row[ChannelColumn::Decode]));
    const int e = qMax(0, m_tones.indexOf(row[ChannelColumn::Encode]));
    const ToneMode::Choice choice = ToneMode::choose(d, e);
    Field::ToneMode.at(record).write(image, static_cast<unsigned>(choice.mode));
    if (choice.clearsBit3)
        Field::KeptBit.at(record).set(image, false);
    image.set(record + DecodeTone, static_cast<quint8>(ToneMode::toneCode(d)));
    image.set(record + EncodeTone, static_cast<quint8>(ToneMode::toneCode(choice.encodeIndex)));
}

// Each two-state column is compared with one word; anything else selects the other state, an
// unknown power is "Mid" and an unknown OPTION is "Off".
void ChannelCodec::encodeFlags(MemoryImage &image, int record, const ChannelRow &row) const
{
    const ChannelWords &w = m_words;
    Field::VoxOff.at(record).set(image, row[ChannelColumn::Vox] != w.on);
    Field::Wide.at(record).set(image, row[ChannelColumn::Bandwidth] != w.narrow);
    const QString &option = row[ChannelColumn::Option];
    Field::Option.at(record).write(image, option == w.compand ? 1 : (option == w.scramble ? 2 : 3));
    Field::ScanAdd.at(record).set(image, row[ChannelColumn::ScanAdd] != w.no);
    Field::BclOff.at(record).set(image, row[ChannelColumn::Bcl] != w.on);
    const QString &power = row[ChannelColumn::Power];
    Field::Power.at(record).write(image, power == w.low ? 0 : (power == w.high ? 2 : 1));
}

void ChannelCodec::encodeName(MemoryImage &image, int record, const QString &name)
{
    image.write(record + Name, ChannelName::pack(name));
}

bool ChannelCodec::holdsAddedEncodeTone(const MemoryImage &image, int record)
{
    return Field::ToneMode.at(record).read(image) == 1 && Field::KeptBit.at(record).isSet(image)
        && image.at(record + EncodeTone) == 0;
}

void ChannelCodec::clearRecord(MemoryImage &image, int record)
{
    image.write(record, QByteArray(Size, '\xFF'));
}
