/*
 * Stores port and settings before opening, so reopen() can retry a failed open.
 */
#include "model/link/serial_link.h"

bool SerialLink::open(const QString &port, const QString &settings)
{
    m_port = port;
    m_settings = settings;
    if (isOpen())
        close();
    return openPort(port, settings);
}
