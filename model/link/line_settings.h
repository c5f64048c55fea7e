#pragma once

#include <QSerialPort>
#include <QStringView>
#include <optional>

// A serial line setting as the program writes it: baud rate, parity letter, data bits and
// stop bits separated by commas, for example "2400,N,8,1" for the clone session.
struct LineSettings
{
    qint32 baudRate = 2400;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;

    // Nothing when the text is not of that form or names a value the port cannot take.
    static std::optional<LineSettings> parse(QStringView text);
    bool operator==(const LineSettings &) const = default;
};
