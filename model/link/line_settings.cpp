/*
 * Splits a comma-separated text into four parts and converts each on its own; the helpers expect a
 * part already trimmed, and a setting is built only once all four have passed.
 */
#include "model/link/line_settings.h"

#include <QList>
#include <QString>

namespace {

std::optional<LineSettings::Parity> parityOf(QStringView letter)
{
    // Also keeps front() off an empty view, as the parity part of "2400,,8,1" gives.
    if (letter.size() != 1)
        return std::nullopt;
    switch (letter.front().toUpper().unicode()) {
    case u'N':
        return LineSettings::Parity::None;
    case u'E':
        return LineSettings::Parity::Even;
    case u'O':
        return LineSettings::Parity::Odd;
    case u'M':
        return LineSettings::Parity::Mark;
    case u'S':
        return LineSettings::Parity::Space;
    default:
        return std::nullopt;
    }
}

std::optional<LineSettings::StopBits> stopBitsOf(QStringView text)
{
    // Matched as text, not as a number, so "1.0" gives nothing.
    if (text == u"1")
        return LineSettings::StopBits::One;
    if (text == u"1.5")
        return LineSettings::StopBits::OneAndHalf;
    if (text == u"2")
        return LineSettings::StopBits::Two;
    return std::nullopt;
}

} // namespace

std::optional<LineSettings> LineSettings::parse(QStringView text)
{
    // Empty parts are kept: "2400,N,8," still counts four and fails at the stop bits.
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    bool baudOk = false;
    const int baud = parts[0].trimmed().toInt(&baudOk);
    bool bitsOk = false;
    const int bits = parts[2].trimmed().toInt(&bitsOk);
    const auto parity = parityOf(parts[1].trimmed());
    const auto stop = stopBitsOf(parts[3].trimmed());
    // Must precede the dereferences of parity and stop below.
    if (!baudOk || baud <= 0 || !bitsOk || bits < 5 || bits > 8 || !parity || !stop)
        return std::nullopt;
    return LineSettings {baud, *parity, bits, *stop};
}
