/*
 * Plays the port in memory: a write is recorded and handed to the responder, whose answer joins
 * the input buffer that read drains.
 */
#include "fake_serial_link.h"

#include <QTimer>
#include <utility>

bool FakeSerialLink::openPort(const QString &port, const QString &settings)
{
    // Recorded before the check, so refused attempts are listed too.
    openedPorts.append(port);
    openedSettings.append(settings);
    if (m_unplugged || !openError.isEmpty()) {
        m_error = m_unplugged ? QStringLiteral("No such file or directory") : openError;
        return false;
    }
    m_open = true;
    return true;
}

bool FakeSerialLink::write(const QByteArray &bytes)
{
    if (!m_open) {
        m_error = QStringLiteral("Device not open");
        return false;
    }
    written.append(bytes);
    if (responder)
        receive(responder(bytes));
    return true;
}

QByteArray FakeSerialLink::read(qsizetype maxBytes)
{
    QByteArray bytes = m_input.left(maxBytes);
    m_input.remove(0, bytes.size());
    return bytes;
}

void FakeSerialLink::receive(const QByteArray &bytes)
{
    if (bytes.isEmpty() || !m_open)
        return;
    m_input.append(bytes);
    // Deferred to the event loop, so write returns before the reader is told.
    QTimer::singleShot(0, this, &SerialLink::dataArrived);
}

void FakeSerialLink::unplug()
{
    m_unplugged = true;
    // The port is already closed when the signal goes out, and a second call does not repeat it.
    if (std::exchange(m_open, false))
        emit lost();
}
