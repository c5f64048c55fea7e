#pragma once

#include <QStringView>
#include <optional>

// A serial line setting as the program writes it: baud rate, parity letter, data bits and
// stop bits separated by commas, for example "2400,N,8,1" for the clone session.
struct LineSettings
{
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    int baudRate = 2400;
    Parity parity = Parity::None;
    int dataBits = 8; // 5..8
    StopBits stopBits = StopBits::One;

    // Nothing when the text is not of that form or names a value the port cannot take.
    static std::optional<LineSettings> parse(QStringView text);
    bool operator==(const LineSettings &) const = default;
};
