#include "model/settings/option_layout.h"

#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/channels/tone_mode.h"
#include "model/edits/app_state.h"
#include "model/image/image_map.h"
#include "model/image/memory_image.h"

namespace OptionLayout {
namespace {

namespace Record = ChannelRecord::Field;
namespace Bits = ImageMap::Option;
using Frequency::F10;
using ImageMap::VfoRecord;

constexpr ListField VfoPower {Record::Power, 3, 2}; // 3 reads as High

// The power-on display list position for its two stored bits, -1 for 00 (no entry).
constexpr int powerOnDisplayPosition(unsigned bits)
{
    return bits == 3 ? 0 : (bits == 2 ? 1 : (bits == 1 ? 2 : -1));
}

void storeGeneral(MemoryImage &image, const OptionValues &v)
{
    Field::BatterySave.write(image, v.batterySave);
    Field::TimeOutTimer.write(image, v.timeOutTimer);
    Field::ScanMode.write(image, v.scanMode);
    Field::Beep.write(image, v.beep);
    Field::Voice.write(image, v.voice);
    Field::AutoPowerOff.write(image, v.autoPowerOff);
    Field::WorkMode.write(image, v.workMode);
    Field::VoxGain.write(image, v.voxGain);
    Field::VoxDelay.write(image, v.voxDelay);
    Field::ChannelDisplay.write(image, v.channelDisplay);
    Bits::VoxInhibitOff.set(image, !v.voxInhibit);
}

VfoValues readVfo(const MemoryImage &image, int vfo)
{
    const int record = VfoRecord[vfo];
    VfoValues v;
    v.step = stepPosition(static_cast<int>(Record::StepCode.at(record).read(image)));
    const auto f10 = ChannelCodec::readChannelFrequency(
        image, record, unitOfStep(v.step), ChannelCodec::Kind::Rx);
    v.frequency = Frequency::mhzText(f10.value_or(0));
    const int mode = static_cast<int>(Record::ToneMode.at(record).read(image));
    v.rxTone = ToneMode::toneIndex(
        ToneMode::decodeKind(mode), image.at(record + ChannelRecord::DecodeTone));
    v.txTone = ToneMode::toneIndex(
        ToneMode::encodeKind(mode), image.at(record + ChannelRecord::EncodeTone));
    v.power = VfoPower.at(record).read(image);
    v.bandwidth = Record::Wide.at(record).isSet(image) ? 0 : 1;
    v.squelch = Field::Squelch[vfo].read(image);
    return v;
}

// The step is written only together with a frequency; without a step selection the stored
// step and its unit stay. The remainder is truncated to the unit of the step now stored.
void storeVfoFrequency(MemoryImage &image, int record, const VfoValues &v)
{
    if (v.frequency.isEmpty()) {
        image.write(record, QByteArray(3, '\xFF'));
        return;
    }
    if (v.step >= 0)
        Record::StepAndCleared.at(record).write(
            image, static_cast<unsigned>(stepCode(v.step)) << 1);
    const int unit = StepCode::unitOf(static_cast<int>(Record::StepCode.at(record).read(image)));
    ChannelCodec::writeChannelFrequency(
        image, record, unit, ChannelCodec::Kind::Rx, Frequency::f10FromText(v.frequency));
}

void storeVfoTones(MemoryImage &image, int record, const VfoValues &v)
{
    const ToneMode::Choice choice = ToneMode::choose(v.rxTone, v.txTone);
    Record::ToneMode.at(record).write(image, static_cast<unsigned>(choice.mode));
    if (choice.clearsBit3)
        Record::KeptBit.at(record).set(image, false);
    image.set(
        record + ChannelRecord::DecodeTone, static_cast<quint8>(ToneMode::toneCode(v.rxTone)));
    image.set(record + ChannelRecord::EncodeTone,
        static_cast<quint8>(ToneMode::toneCode(choice.encodeIndex)));
}

void storeVfo(MemoryImage &image, int vfo, const VfoValues &v)
{
    const int record = VfoRecord[vfo];
    storeVfoFrequency(image, record, v);
    storeVfoTones(image, record, v);
    Record::Wide.at(record).set(image, v.bandwidth != 1);
    VfoPower.at(record).write(image, v.power == 0 || v.power == 2 ? v.power : 1);
    Field::Squelch[vfo].write(image, v.squelch);
}

} // namespace

QString messageChar(int code)
{
    if (code >= 0 && code <= 9)
        return QString(QChar(u'0' + code));
    if (code >= 10 && code <= 35)
        return QString(QChar(u'A' + code - 10));
    switch (code) {
    case 36:
        return u"_"_qs;
    case 37:
        return u" "_qs;
    case 38:
        return u"-"_qs;
    default:
        return {}; // 39 and 40 are empty entries; other codes have none
    }
}

int messageCode(QChar character)
{
    for (int code = 0; code < MessageCharCount; ++code) {
        if (messageChar(code) == QString(character))
            return code;
    }
    return UnusedMessageChar;
}

int unitOfStep(int position)
{
    return StepCode::unitOf(stepCode(position));
}

int vfoUnit(const MemoryImage &image, int vfo)
{
    return ChannelCodec::unitOf(image, VfoRecord[vfo]);
}

OptionValues read(const MemoryImage &image)
{
    OptionValues v;
    v.batterySave = Field::BatterySave.read(image);
    v.timeOutTimer = Field::TimeOutTimer.read(image);
    v.scanMode = Field::ScanMode.read(image);
    v.beep = Field::Beep.read(image);
    v.voice = Field::Voice.read(image);
    v.autoPowerOff = Field::AutoPowerOff.read(image);
    v.workMode = Field::WorkMode.read(image);
    v.voxGain = Field::VoxGain.read(image);
    v.voxDelay = Field::VoxDelay.read(image);
    v.channelDisplay = Field::ChannelDisplay.read(image);
    v.voxInhibit = !Bits::VoxInhibitOff.isSet(image);
    for (int vfo = 0; vfo < VfoCount; ++vfo)
        v.vfo[vfo] = readVfo(image, vfo);
    v.powerOnDisplay = powerOnDisplayPosition(Bits::PowerOnDisplay.read(image));
    v.message = readMessage(image);
    v.passwordOn = !Bits::PasswordOff.isSet(image);
    v.password = readPassword(image);
    return v;
}

// The order matters: the store copy takes the general settings just written together with
// the squelch levels, the power-on display and the password switch as they were before.
void store(MemoryImage &image, const OptionValues &v)
{
    image.set(Bits::ClearedByStore, 0x00);
    storeGeneral(image, v);
    image.write(
        Bits::StoreCopy, image.read(Bits::CopiedByStore.address, Bits::CopiedByStore.count));
    for (int vfo = 0; vfo < VfoCount; ++vfo)
        storeVfo(image, vfo, v.vfo[vfo]);
    // Without a selection (stored bits 00) the power-on display keeps its bits.
    if (v.powerOnDisplay >= 0)
        Bits::PowerOnDisplay.write(
            image, v.powerOnDisplay == 1 ? 2 : (v.powerOnDisplay == 2 ? 1 : 3));
    writeMessage(image, v.message);
    Bits::PasswordOff.set(image, !v.passwordOn);
    writePassword(image, v.password);
}

// Unused positions and codes without an alphabet entry show nothing; the rest closes up.
QString readMessage(const MemoryImage &image)
{
    QString text;
    for (int i = 0; i < MessageLength; ++i)
        text += messageChar(image.at(ImageMap::Message.address + i));
    return text;
}

void writeMessage(MemoryImage &image, const QString &text)
{
    QByteArray codes(MessageLength, text.isEmpty() ? '\xFF' : char(UnusedMessageChar));
    for (int i = 0; i < qMin<qsizetype>(MessageLength, text.size()); ++i)
        codes[i] = static_cast<char>(messageCode(text.at(i)));
    image.write(ImageMap::Message.address, codes);
}

QString readPassword(const MemoryImage &image)
{
    QString text;
    for (int i = 0; i < PasswordLength; ++i) {
        const int value = image.at(ImageMap::Password.address + i);
        if (value <= 9)
            text += QChar(u'0' + value);
    }
    return text;
}

// A text shorter than four digits is padded as the box pads it; a character that is not a
// digit, which the box never takes, stores 0.
void writePassword(MemoryImage &image, const QString &text)
{
    QByteArray values(PasswordLength, '\xFF');
    const QString padded = paddedPassword(text);
    for (int i = 0; i < PasswordLength && i < padded.size(); ++i)
        values[i] = static_cast<char>(padded.at(i).isDigit() ? padded.at(i).digitValue() : 0);
    image.write(ImageMap::Password.address, values);
}

QString paddedPassword(const QString &text)
{
    if (text.isEmpty() || text.size() >= PasswordLength)
        return text;
    return text.leftJustified(PasswordLength, u'0');
}

// Rounding to the selected step's unit makes the box show exactly what the store keeps: the
// store truncates the remainder to that unit, and a multiple of it loses nothing.
QString checkedFrequency(const QString &text, int unit, const AppState &state)
{
    if (text.isEmpty())
        return state.limits.lowText();
    if (const auto limit = state.limits.clamped(text))
        return *limit;
    return Frequency::roundToUnit(text, unit);
}

} // namespace OptionLayout
