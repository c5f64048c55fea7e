/*
 * Tries out a port by opening it, writing a short command and, if that was accepted, holding the
 * port open in a timed event loop before closing it.
 */
#include "model/link/port_probe.h"

#include "model/link/serial_link.h"

#include <QEventLoop>
#include <QTimer>

bool checkPort(SerialLink &link, const QString &device, int waitMs)
{
    if (device.isEmpty() || !link.open(device, QStringLiteral("19200,N,8,1")))
        return false;
    const bool written = link.write(QByteArrayLiteral("ATI1\r"));
    if (written) {
        QEventLoop loop;
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    link.close();
    return written;
}
