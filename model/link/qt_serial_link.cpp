#include "model/link/qt_serial_link.h"

#include "model/link/line_settings.h"

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

QtSerialLink::QtSerialLink(QObject *parent)
    : SerialLink(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialLink::dataArrived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialLink::onError);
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
    m_port.setPortName(port);
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = m_port.errorString();
        return false;
    }
    if (!m_port.setBaudRate(line->baudRate) || !m_port.setParity(line->parity)
        || !m_port.setDataBits(line->dataBits) || !m_port.setStopBits(line->stopBits)
        || !m_port.setFlowControl(QSerialPort::NoFlowControl)) {
        m_error = m_port.errorString();
        m_port.close();
        return false;
    }
    m_error.clear();
    m_lowLatency.request(m_port.handle());
    return true;
}

void QtSerialLink::close()
{
    if (!m_port.isOpen())
        return;
#ifdef Q_OS_UNIX
    // Closing puts back the line settings the port had before, at once. The closing message
    // or the cancel byte may still be on the wire at 2400 baud; the rest of it would leave at
    // the other speed and the radio would never see it. Closing waits for the line to drain
    // anyway, so draining first costs no extra time: at most the 17 ms of "DONE".
    ::tcdrain(m_port.handle());
#endif
    m_lowLatency.restore();
    m_port.close();
}

bool QtSerialLink::write(const QByteArray &bytes)
{
    if (!m_port.isOpen()) {
        m_error = QStringLiteral("The port is not open");
        return false;
    }
    if (m_port.write(bytes) != bytes.size()) {
        m_error = m_port.errorString();
        return false;
    }
    m_port.flush();
    return true;
}

void QtSerialLink::clearInput()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Input);
}

void QtSerialLink::clearOutput()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Output);
}

void QtSerialLink::onError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    m_error = m_port.errorString();
    // A resource error means the device is gone; keeping it open would only spin on it.
    if (error == QSerialPort::ResourceError && m_port.isOpen()) {
        close();
        emit lost();
    }
}
