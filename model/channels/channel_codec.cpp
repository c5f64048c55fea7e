/*
 * Packs a channel into its record in the memory image and unpacks it again. A frequency is split
 * into whole 100 kHz, held in two bytes, and a rest counted in units; the unit follows from the
 * record's step code, so a remainder means nothing until that code is known. TX is held only as a
 * distance and a direction from RX, which is why decoding reads RX first and stops when there is
 * none. The bits of a programmed record that no field here covers stay as they were.
 */
#include "model/channels/channel_codec.h"

#include "model/channels/channel_name.h"
#include "model/channels/channel_record.h"
#include "model/channels/tone_mode.h"
#include "model/channels/user_tone_slots.h"
#include "model/image/memory_image.h"

using namespace ChannelRecord;
using Frequency::F10;

namespace ChannelCodec {
namespace {

// An F10 counts 10 Hz, so 446.00625 MHz is 44600625: 4460 whole 100 kHz and a rest of 625.
constexpr F10 HundredKhz = 10000;

// Keeps the low eight bits only, so the upper half of a count is shifted down first: 4460 (0x116C)
// goes out as 0x11, then 0x6C.
quint8 byteOf(F10 value)
{
    return static_cast<quint8>(value & 0xFF);
}

// A user slot whose slot-empty bit is set reads as no tone.
Tone toneOf(const MemoryImage &image, ToneMode::Kind kind, int code)
{
    // A code gives a tone index only together with its kind, which the caller takes from the
    // record's tone mode.
    const int index = ToneMode::toneIndex(kind, code);
    return UserToneSlots::slotEmpty(image, index) ? Tone::none() : Tone::fromIndex(index);
}

// VOX and BCL are stored inverted: a set bit means off.
void decodeFlags(const MemoryImage &image, int record, Channel &channel)
{
    channel.vox = !Field::VoxOff.at(record).isSet(image);
    channel.bandwidth = Field::Wide.at(record).isSet(image) ? Channel::Bandwidth::Wide
                                                            : Channel::Bandwidth::Narrow;
    // Only 1 and 2 select a function. Every other value reads as Off, although encodeFlags writes
    // just 3 for it.
    const unsigned option = Field::Option.at(record).read(image);
    channel.option = option == 1 ? Channel::Option::Compand
                                 : (option == 2 ? Channel::Option::Scramble : Channel::Option::Off);
    channel.scanAdd = Field::ScanAdd.at(record).isSet(image);
    channel.bcl = !Field::BclOff.at(record).isSet(image);
    const unsigned power = Field::Power.at(record).read(image);
    channel.power = power == 0 ? Channel::Power::Low
                               : (power == 1 ? Channel::Power::Mid : Channel::Power::High);
}

// ToneMode::choose looks at both tones together, because the record has one mode for the pair. It
// also decides the encode tone to store, which need not be the channel's own.
void encodeTones(MemoryImage &image, int record, const Channel &channel)
{
    const int d = channel.decode.index();
    const ToneMode::Choice choice = ToneMode::choose(d, channel.encode.index());
    Field::ToneMode.at(record).write(image, static_cast<unsigned>(choice.mode));
    // The bit is cleared here but never set, since decodeWithName reads it to recognise an added
    // encode tone. Emptying a record sets it again, as part of the 0xFF fill.
    if (choice.clearsBit3)
        Field::KeptBit.at(record).set(image, false);
    image.set(record + DecodeTone, static_cast<quint8>(ToneMode::toneCode(d)));
    image.set(record + EncodeTone, static_cast<quint8>(ToneMode::toneCode(choice.encodeIndex)));
}

void encodeFlags(MemoryImage &image, int record, const Channel &channel)
{
    Field::VoxOff.at(record).set(image, !channel.vox);
    Field::Wide.at(record).set(image, channel.bandwidth == Channel::Bandwidth::Wide);
    const unsigned option = channel.option == Channel::Option::Compand
        ? 1
        : (channel.option == Channel::Option::Scramble ? 2 : 3);
    Field::Option.at(record).write(image, option);
    Field::ScanAdd.at(record).set(image, channel.scanAdd);
    Field::BclOff.at(record).set(image, !channel.bcl);
    // These numbers must mirror decodeFlags, which takes everything above 1 for high power.
    const unsigned power = channel.power == Channel::Power::Low
        ? 0
        : (channel.power == Channel::Power::High ? 2 : 1);
    Field::Power.at(record).write(image, power);
}

} // namespace

// The same remainder code means different frequencies at different units: 4 is 10 kHz at 2.5 kHz
// but 25 kHz at 6.25 kHz.
int unitOf(const MemoryImage &image, int record)
{
    return StepCode::unitOf(static_cast<int>(Field::StepCode.at(record).read(image)));
}

// A remainder code is a count of units below 100 kHz. Codes whose product with the unit
// reaches 100 kHz or more (16..63 at 6.25 kHz, 40..63 at 2.5 kHz), which this program never
// writes, are taken for what they count: the frequency is the 100 kHz part plus that many
// units, and the next store of the channel writes the same frequency in the usual form.
std::optional<F10> readChannelFrequency(
    const MemoryImage &image, int record, int unit, Kind kind, F10 rx)
{
    if (kind == Kind::Rx) {
        if (image.at(record + RxHigh) == 0xFF)
            return std::nullopt;
        // For example, high 4460 with code 17 at unit 625 gives 44600000 + 10625 = 44610625, which
        // at the same unit is stored again as 4461 and code 1.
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
    // Equal ends up here, so the offset bytes have no influence when TX is on the RX frequency.
    default:
        return rx;
    }
}

void writeChannelFrequency(MemoryImage &image, int record, int unit, Kind kind, F10 value, F10 rx)
{
    if (kind == Kind::Rx) {
        const F10 high = value / HundredKhz;
        image.set(record + RxHigh, byteOf(high >> 8));
        image.set(record + RxLow, byteOf(high));
        // The division drops anything smaller than a unit, so the value has to lie on the raster
        // of a nonzero unit already.
        Field::RxRemainder.at(record).write(
            image, static_cast<unsigned>(value % HundredKhz / unit));
        return;
    }
    F10 delta = value - rx;
    // The direction has to be taken while the difference still has its sign. TX 441.00625 against
    // RX 446.00625 MHz gives -5000000, stored as Below with 500 whole 100 kHz and remainder 0.
    const Direction direction = delta == 0 ? Equal : (delta < 0 ? Below : Above);
    delta = qAbs(delta);
    Field::Direction.at(record).write(image, direction);
    Field::TxRemainder.at(record).write(image, static_cast<unsigned>(delta % HundredKhz / unit));
    // With equal frequencies the offset bytes become 0x00 and 0x0A rather than zero; reading
    // ignores them.
    const F10 high = delta == 0 ? 0x0A : delta / HundredKhz;
    image.set(record + OffsetHigh, byteOf(high >> 8));
    image.set(record + OffsetLow, byteOf(high));
}

// An empty record returns early with default fields, and then the name passed in is not used
// either.
Channel decodeWithName(const MemoryImage &image, int record, const QString &name)
{
    Channel channel;
    const int unit = unitOf(image, record);
    channel.rx = readChannelFrequency(image, record, unit, Kind::Rx);
    if (!channel.rx)
        return channel;
    // The TX branch always yields a value, so the result can be dereferenced without a test.
    channel.tx = *readChannelFrequency(image, record, unit, Kind::Tx, *channel.rx);
    const int mode = static_cast<int>(Field::ToneMode.at(record).read(image));
    channel.decode = toneOf(image, ToneMode::decodeKind(mode), image.at(record + DecodeTone));
    channel.encode = toneOf(image, ToneMode::encodeKind(mode), image.at(record + EncodeTone));
    channel.encodeToneAdded
        = mode == 1 && Field::KeptBit.at(record).isSet(image) && image.at(record + EncodeTone) == 0;
    decodeFlags(image, record, channel);
    channel.name = name;
    return channel;
}

Channel decode(const MemoryImage &image, int record, const QString &knownName)
{
    // The known name is compared in its packed form, so the record's bytes are unpacked into a new
    // string only when they differ.
    const quint8 *bytes = image.bytes().data() + record + Name;
    const std::array<quint8, ChannelName::PackedSize> known = ChannelName::packedBytes(knownName);
    return decodeWithName(image, record,
        std::equal(known.begin(), known.end(), bytes)
            ? knownName
            : ChannelName::unpack(QByteArrayView(bytes, ChannelName::PackedSize)));
}

void encode(MemoryImage &image, int record, const Channel &channel)
{
    if (!channel.isProgrammed()) {
        // The fill covers the name bytes too, so the name must be written after it.
        for (int k = 0; k < Size; ++k)
            image.set(record + k, 0xFF);
        encodeName(image, record, channel.name);
        return;
    }
    // The step follows from RX alone, and its unit serves both remainders. The code has to be
    // stored with them, because decoding finds the unit through it.
    const F10 rx = *channel.rx;
    const int step = StepCode::forRx(rx);
    const int unit = StepCode::unitOf(step);
    // The shift leaves the lowest bit of the field 0: step code 1 is written as 2.
    Field::StepAndCleared.at(record).write(image, static_cast<unsigned>(step) << 1);
    writeChannelFrequency(image, record, unit, Kind::Rx, rx);
    writeChannelFrequency(image, record, unit, Kind::Tx, channel.tx, rx);
    encodeTones(image, record, channel);
    encodeFlags(image, record, channel);
    encodeName(image, record, channel.name);
}

// Writes the full packed size whatever the length of the name, so nothing of a longer earlier name
// remains.
void encodeName(MemoryImage &image, int record, const QString &name)
{
    const std::array<quint8, ChannelName::PackedSize> bytes = ChannelName::packedBytes(name);
    for (int k = 0; k < ChannelName::PackedSize; ++k)
        image.set(record + Name + k, bytes[k]);
}

} // namespace ChannelCodec
