/*
 * Turns a port number into a device path by combining the pins in the settings with the list of
 * devices present. The constructors differ in where the list and the path resolver come from and
 * end in the private one, which sorts the list once. Outside Windows, device() reads the pins
 * afresh, so a changed setting takes effect at once, while a newly plugged device needs a new
 * PortMap.
 */
#include "model/link/port_map.h"

#include "model/link/system_port_facts.h"
#include "model/preferences/settings_keys.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <tuple>

namespace {

bool isUsbAdapter(const QString &name)
{
    return name.startsWith(u"ttyUSB") || name.startsWith(u"ttyACM");
}

// Sort key of a device: its group, its name without the trailing number, that number.
std::tuple<int, QString, qulonglong, QString> orderKey(const QString &device)
{
    const QString name = QFileInfo(device).fileName();
    qsizetype digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit())
        --digits;
    // "/dev/ttyUSB10" gives group 0, "ttyUSB" and 10, so it sorts after ttyUSB2 and before ttyS0.
    // A name without digits counts as number 0; the full path settles ties.
    return {isUsbAdapter(name) ? 0 : 1, name.left(digits), name.mid(digits).toULongLong(), device};
}

} // namespace

PortMap::PortMap(QSettings &settings)
    : PortMap(settings, SystemPortFacts::instance())
{
}

// The resolver keeps a reference to `facts`, which must therefore outlive the map.
PortMap::PortMap(QSettings &settings, const PortFacts &facts)
    : PortMap(settings, facts.serialDevices(),
        [&facts](const QString &path) { return facts.resolve(path); })
{
}

PortMap::PortMap(QSettings &settings, const QStringList &systemDevices)
    : PortMap(settings, systemDevices, [](const QString &path) { return path; })
{
}

PortMap::PortMap(QSettings &settings, const QStringList &systemDevices, Resolve resolve)
    : m_settings(settings)
    , m_devices(ordered(systemDevices))
    , m_resolve(std::move(resolve))
{
}

QString PortMap::settingsKey(int portNumber)
{
    return SettingsKeys::port(portNumber);
}

QStringList PortMap::ordered(QStringList devices)
{
    std::sort(devices.begin(), devices.end(),
        [](const QString &a, const QString &b) { return orderKey(a) < orderKey(b); });
    return devices;
}

QString PortMap::device(int portNumber) const
{
    if (portNumber < 1 || portNumber > PortCount)
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(portNumber);
#else
    QStringList pinned;
    QStringList pinnedDevices;
    for (int port = 1; port <= PortCount; ++port) {
        pinned.append(m_settings.value(settingsKey(port)).toString());
        // A pin to an absent device resolves to empty: it still occupies its number but withholds
        // no device.
        if (const QString device = m_resolve(pinned.back()); !device.isEmpty())
            pinnedDevices.append(device);
    }
    if (!pinned[portNumber - 1].isEmpty())
        return pinned[portNumber - 1];
    // The numbers not pinned take the devices present in order, and a device pinned to a
    // number is not offered under a second one.
    qsizetype next = 0;
    // With COM1 pinned to ttyUSB0 and ttyUSB0, ttyUSB1 and ttyS0 present, COM3 skips ttyUSB0,
    // passes ttyUSB1 at index 1 and returns ttyS0 at index 2.
    for (const QString &device : m_devices) {
        if (pinnedDevices.contains(m_resolve(device)))
            continue;
        while (next < PortCount && !pinned[next].isEmpty())
            ++next;
        if (next == portNumber - 1)
            return device;
        ++next;
    }
    return {};
#endif
}
