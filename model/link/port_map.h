#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class PortFacts;
class QSettings;

// Which device stands behind each of the user's port numbers COM1..COM20. On Windows that is
// COMn itself. Elsewhere the settings key "Ports/COMn" names the device when it is set (any
// path, a pseudo-terminal of the simulated radio included). The numbers not set take the
// serial devices present in order, USB cable adapters (ttyUSB*, ttyACM*) first, then the
// others, each group in name order with numbers compared as numbers (ttyS2 before ttyS10);
// setting one number thus hides no device, and a device set for a number is not offered again,
// also when the number names it by another path (its stable name in /dev/serial/by-id).
class PortMap
{
public:
    static constexpr int PortCount = 20;

    // The devices present are those the system lists now.
    explicit PortMap(QSettings &settings);
    // The devices present, and the devices that paths stand for, are those of `facts`.
    PortMap(QSettings &settings, const PortFacts &facts);
    // The devices present are the given paths, each path a device of its own (tests).
    PortMap(QSettings &settings, const QStringList &systemDevices);

    // The device of a port number 1..20; empty when none stands behind it.
    QString device(int portNumber) const;
    // The settings key that pins a port number to a device.
    static QString settingsKey(int portNumber);
    // The system devices in the order the port numbers take them.
    static QStringList ordered(QStringList devices);

private:
    using Resolve = std::function<QString(const QString &path)>;
    PortMap(QSettings &settings, const QStringList &systemDevices, Resolve resolve);

    QSettings &m_settings;
    QStringList m_devices;
    Resolve m_resolve; // the device a path stands for; empty when nothing is there
};
