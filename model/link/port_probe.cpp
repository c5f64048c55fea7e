/*
 * Tries a port by opening and closing it; empty names fail unopened.
 */
#include "model/link/port_probe.h"

#include "model/link/serial_link.h"

bool checkPort(SerialLink &link, const QString &device)
{
    if (device.isEmpty() || !link.open(device, QStringLiteral("19200,N,8,1")))
        return false;
    link.close();
    return true;
}
