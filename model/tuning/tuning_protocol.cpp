/*
 * Builds the byte messages that read, adjust and store a tuning value, and decodes the reply to a
 * read. tuningCode() turns an item and its two options into a code, and the other functions take
 * that code to choose range, address and encoding. Codes 3 to 6 carry nine-bit values in two
 * bytes; the others carry one byte.
 */
#include "model/tuning/tuning_protocol.h"

#include "model/link/clone_protocol.h"
#include "model/preferences/settings_keys.h"

#include <QSettings>
#include <QtGlobal>
#include <initializer_list>

namespace TuningProtocol {

namespace {

constexpr int MaxDeviationMaximum = 511;
constexpr int ByteMaximum = 255;
constexpr char StorePage = char(0xAE); // every tuning value lives at 0xAExx in the radio

int byteAt(QByteArrayView bytes, qsizetype i)
{
    // Bytes missing from a short reply count as 0, so an empty reply decodes to 511 for a maximum
    // deviation and to 0 otherwise.
    return i < bytes.size() ? static_cast<quint8>(bytes[i]) : 0;
}

char low(int value)
{
    return static_cast<char>(value & 0xFF);
}

QByteArray bytes(std::initializer_list<char> list)
{
    return QByteArray(list.begin(), static_cast<qsizetype>(list.size()));
}

} // namespace

int tuningCode(TuningItem item, bool narrow, bool highFrequency)
{
    // Each deviation item owns four consecutive codes, with narrow adding 2 and high frequency 1:
    // a narrow, high frequency QtDeviation is 7 + 3 = 10.
    const int options = (narrow ? 2 : 0) + (highFrequency ? 1 : 0);
    switch (item) {
    case TuningItem::HighPower:
    case TuningItem::MidPower:
    case TuningItem::LowPower:
        return static_cast<int>(item) - 1;
    case TuningItem::MaxDeviation:
        return 3 + options;
    case TuningItem::QtDeviation:
        return 7 + options;
    case TuningItem::DqtDeviation:
        return 11 + options;
    }
    return 0;
}

bool isMaxDeviation(int code)
{
    return code >= 3 && code <= 6;
}

int valueMaximum(int code)
{
    return isMaxDeviation(code) ? MaxDeviationMaximum : ByteMaximum;
}

int storageAddress(int code)
{
    if (code <= 2)
        return 0xAEE2 + code;
    // Maximum deviations take two bytes each, so code 6 sits at 0xAEEC and the single bytes
    // continue at 0xAEEE.
    if (isMaxDeviation(code))
        return 0xAEE6 + (code - 3) * 2;
    return 0xAEEE + (code - 7);
}

QByteArray valueBytes(int code, int value)
{
    value = qBound(0, value, valueMaximum(code));
    if (!isMaxDeviation(code))
        return bytes({low(value), '\0'});
    // Carried inverted: the high six bits in the first byte, the low three bits at the top
    // of the second.
    const int inverted = MaxDeviationMaximum - value;
    // Value 300 is inverted to 211, sent as 26 and 3 * 32 = 96; decodeValue() gets back 26 * 8 + 3
    // = 211, hence 300.
    return bytes({low(inverted / 8), low((inverted % 8) * 32)});
}

int decodeValue(int code, QByteArrayView reply)
{
    // The value starts at the second byte of the reply; the first is not looked at.
    const int value = isMaxDeviation(code)
        ? MaxDeviationMaximum - (byteAt(reply, 1) * 8 + byteAt(reply, 2) / 32)
        : byteAt(reply, 1);
    // Reply bytes can hold more than nine bits, which would make the inverted value negative
    // without this bound.
    return qBound(0, value, valueMaximum(code));
}

QByteArray readRequest(int code)
{
    return bytes({'T', low(code), '\x02', '\0'});
}

QByteArray adjustRequest(int code, int value)
{
    return bytes({'A', low(code)}) + valueBytes(code, value);
}

QByteArray storeRequest(int code, int value)
{
    // The width is 1 for a single-byte value, though valueBytes() still adds a second, zero byte
    // to the message.
    const char width = isMaxDeviation(code) ? '\x02' : '\x01';
    return bytes({'W', width, StorePage, low(storageAddress(code))}) + valueBytes(code, value);
}

QByteArray leaveRequest()
{
    return Leave;
}

QByteArray endRequest()
{
    return CloneProtocol::Closing;
}

bool isValidEntryCode(QByteArrayView code)
{
    if (code.size() != EntryCodeLength)
        return false;
    for (char c : code) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

QByteArray entryCode(const QSettings &settings)
{
    const QByteArray code = settings.value(SettingsKeys::TestModeEntryCode).toString().toLatin1();
    // A missing or malformed setting falls back to the default code. Characters outside Latin-1
    // are no capital letters after the conversion, so they are refused as well.
    return isValidEntryCode(code) ? code : SettingsKeys::DefaultTestModeEntryCode;
}

} // namespace TuningProtocol
