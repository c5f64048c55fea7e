#pragma once

#include <QList>
#include <QString>

// A serial device present on the system as the port dialog lists it.
struct PortInfo
{
    QString device; // the system path, /dev/ttyUSB0
    QString description;
    QString manufacturer;
    QString usbId; // vendor:product in hex, "0403:6001"; empty for a port that is not USB
    QString serialNumber;

    bool operator==(const PortInfo &) const = default;
};

// The serial devices present now, in port map order (USB adapters first).
QList<PortInfo> presentPorts();
