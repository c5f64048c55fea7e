/*
 * Reads a serial line setting from its comma-separated text: parse() cuts the text into four parts
 * and accepts it only when every part yields a value, with the two helpers returning nothing for a
 * text they do not know.
 */
#include "model/link/line_settings.h"

#include <QString>

namespace {

std::optional<QSerialPort::Parity> parityOf(QStringView letter)
{
    if (letter.size() != 1)
        return std::nullopt;
    switch (letter.front().toUpper().unicode()) {
    case u'N':
        return QSerialPort::NoParity;
    case u'E':
        return QSerialPort::EvenParity;
    case u'O':
        return QSerialPort::OddParity;
    case u'M':
        return QSerialPort::MarkParity;
    case u'S':
        return QSerialPort::SpaceParity;
    default:
        return std::nullopt;
    }
}

std::optional<QSerialPort::StopBits> stopBitsOf(QStringView text)
{
    if (text == u"1")
        return QSerialPort::OneStop;
    if (text == u"1.5")
        return QSerialPort::OneAndHalfStop;
    if (text == u"2")
        return QSerialPort::TwoStop;
    return std::nullopt;
}

} // namespace

std::optional<LineSettings> LineSettings::parse(QStringView text)
{
    // split() keeps empty parts: "2400,N,8," has four and fails later on its empty stop bits,
    // while "2400,N,8" has three and ends here, before parts[3] is read.
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    bool baudOk = false;
    const int baud = parts[0].trimmed().toInt(&baudOk);
    bool bitsOk = false;
    const int bits = parts[2].trimmed().toInt(&bitsOk);
    const auto parity = parityOf(parts[1].trimmed());
    const auto stop = stopBitsOf(parts[3].trimmed());
    // QSerialPort::DataBits numbers its values by the bit count, so the range 5 to 8 is what makes
    // the cast below valid.
    if (!baudOk || baud <= 0 || !bitsOk || bits < 5 || bits > 8 || !parity || !stop)
        return std::nullopt;
    return LineSettings {baud, *parity, static_cast<QSerialPort::DataBits>(bits), *stop};
}
