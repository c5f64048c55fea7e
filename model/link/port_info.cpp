/*
 * Collects the serial ports Qt reports as PortInfo records and sorts them into the order PortMap
 * gives their device paths.
 */
#include "model/link/port_info.h"

#include "model/link/port_map.h"

#include <QSerialPortInfo>
#include <algorithm>

QList<PortInfo> presentPorts()
{
    QList<PortInfo> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        QString usbId;
        // Both ids are needed for a name. Each is padded to four hex digits: 0x403 and 0x6001 give
        // "0403:6001".
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            usbId = QStringLiteral("%1:%2")
                        .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                        .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        ports.append({info.systemLocation(), info.description(), info.manufacturer(), usbId,
            info.serialNumber()});
    }
    QStringList devices;
    for (const PortInfo &port : ports)
        devices.append(port.device);
    // ordered() works on bare paths, so each record is then placed by its path's position in this
    // list.
    const QStringList order = PortMap::ordered(devices);
    std::sort(ports.begin(), ports.end(), [&order](const PortInfo &a, const PortInfo &b) {
        return order.indexOf(a.device) < order.indexOf(b.device);
    });
    return ports;
}
