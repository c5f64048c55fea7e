#include "model/link/qt_serial_link.h"

#include "model/link/line_settings.h"
#include "model/link/serial_ports.h"
#include "model/texts/text_table.h"

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

QtSerialLink::QtSerialLink(QObject *parent)
    : SerialLink(parent)
{
}

QtSerialLink::~QtSerialLink()
{
    close();
}

bool QtSerialLink::openPort(const QString &port, const QString &settings)
{
    const std::optional<LineSettings> line = LineSettings::parse(settings);
    if (!line) {
        m_error = QStringLiteral("Invalid line settings \"%1\"").arg(settings);
        return false;
    }
    if (!m_device) {
        const auto ports = SerialPorts::load();
        if (!ports) {
            // Said as the system's reasons are, in English.
            m_error = ports.error().describe(TextTable(), 0);
            return false;
        }
        m_device = ports.value()->device();
        m_device->setHandlers([this] { emit dataArrived(); }, [this](bool gone) { onError(gone); });
    }
    if (!m_device->open(port, *line)) {
        m_error = m_device->errorString();
        return false;
    }
    m_error.clear();
    m_lowLatency.request(m_device->handle());
    return true;
}

bool QtSerialLink::isOpen() const
{
    return m_device && m_device->isOpen();
}

void QtSerialLink::close()
{
    if (!isOpen())
        return;
#ifdef Q_OS_UNIX
    // Closing puts back the line settings the port had before, at once. The closing message
    // or the cancel byte may still be on the wire at 2400 baud; the rest of it would leave at
    // the other speed and the radio would never see it. Closing waits for the line to drain
    // anyway, so draining first costs no extra time: at most the 17 ms of "DONE".
    ::tcdrain(m_device->handle());
#endif
    m_lowLatency.restore();
    m_device->close();
}

bool QtSerialLink::write(const QByteArray &bytes)
{
    if (!isOpen()) {
        m_error = QStringLiteral("The port is not open");
        return false;
    }
    if (m_device->write(bytes) != bytes.size()) {
        m_error = m_device->errorString();
        return false;
    }
    m_device->flush();
    return true;
}

QByteArray QtSerialLink::read(qsizetype maxBytes)
{
    return isOpen() ? m_device->read(maxBytes) : QByteArray();
}

qsizetype QtSerialLink::bytesWaiting() const
{
    return m_device ? m_device->bytesAvailable() : 0;
}

void QtSerialLink::clearInput()
{
    if (isOpen())
        m_device->clear(true);
}

void QtSerialLink::clearOutput()
{
    if (isOpen())
        m_device->clear(false);
}

void QtSerialLink::onError(bool gone)
{
    m_error = m_device->errorString();
    // A resource error means the device is gone; keeping it open would only spin on it.
    if (gone && m_device->isOpen()) {
        close();
        emit lost();
    }
}
