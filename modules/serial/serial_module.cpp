// The serial port module: QSerialPort and QSerialPortInfo (and the device database they read),
// and the login manager's seats, behind model/link/serial_ports.h. The program loads it when a
// port is first opened or listed.

#include "model/link/serial_ports.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QtGlobal>
#include <cstdlib>
#include <systemd/sd-login.h>
#include <unistd.h>

namespace {

// Opens, lists and describes serial ports and checks for an active seat, keeping Qt's serial types
// behind plain interfaces. Each request for a device makes a new one, owned by the caller, who
// sets its handlers and opens it with line settings that the two conversion functions turn into
// Qt's values. From then on the port's signals reach the caller through those handlers, while
// reads and writes go straight to the port.
QSerialPort::Parity parityOf(LineSettings::Parity parity)
{
    switch (parity) {
    case LineSettings::Parity::None:
        return QSerialPort::NoParity;
    case LineSettings::Parity::Even:
        return QSerialPort::EvenParity;
    case LineSettings::Parity::Odd:
        return QSerialPort::OddParity;
    case LineSettings::Parity::Mark:
        return QSerialPort::MarkParity;
    case LineSettings::Parity::Space:
        return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits stopBitsOf(LineSettings::StopBits stopBits)
{
    switch (stopBits) {
    case LineSettings::StopBits::One:
        return QSerialPort::OneStop;
    case LineSettings::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case LineSettings::StopBits::Two:
        return QSerialPort::TwoStop;
    }
    return QSerialPort::OneStop;
}

class QtSerialDevice final : public SerialDevice
{
public:
    QtSerialDevice()
    {
        QObject::connect(&m_port, &QSerialPort::readyRead, &m_port, [this] {
            if (m_dataArrived)
                m_dataArrived();
        });
        QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
            [this](QSerialPort::SerialPortError error) {
                // Qt also emits this signal with NoError when an error is cleared, as open() does,
                // so that value is filtered out. The handler gets true for ResourceError, which Qt
                // reports when the device goes away, such as an unplugged adapter, and false for
                // other errors.
                if (error != QSerialPort::NoError && m_failed)
                    m_failed(error == QSerialPort::ResourceError);
            });
    }

    void setHandlers(std::function<void()> dataArrived, std::function<void(bool)> failed) override
    {
        // The connected lambdas read these members at each signal, so new handlers replace the old
        // ones without reconnecting, and an empty one turns its notice off.
        m_dataArrived = std::move(dataArrived);
        m_failed = std::move(failed);
    }

    bool open(const QString &port, const LineSettings &line) override
    {
        m_port.setPortName(port);
        if (!m_port.open(QIODevice::ReadWrite))
            return false;
        // Set after opening, because on a closed port Qt merely stores the values and a refusal by
        // the driver would not show here. The chain stops at the first refusal, so the error text
        // belongs to that setting. The cast works because Qt's DataBits values equal the bit
        // counts: 8 becomes Data8.
        if (!m_port.setBaudRate(line.baudRate) || !m_port.setParity(parityOf(line.parity))
            || !m_port.setDataBits(static_cast<QSerialPort::DataBits>(line.dataBits))
            || !m_port.setStopBits(stopBitsOf(line.stopBits))
            || !m_port.setFlowControl(QSerialPort::NoFlowControl)) {
            // The port's own error text stays for errorString() after it closes.
            m_closedError = m_port.errorString();
            m_port.close();
            return false;
        }
        // Drops the text kept from an earlier refused setup, so that errorString() reports the
        // open port's own errors again.
        m_closedError.clear();
        return true;
    }

    bool isOpen() const override { return m_port.isOpen(); }
    void close() override { m_port.close(); }
    int handle() const override { return m_port.isOpen() ? int(m_port.handle()) : -1; }
    // Qt buffers the bytes: the result counts those accepted, not those already on the wire. The
    // event loop or flush() sends them.
    qint64 write(const QByteArray &bytes) override { return m_port.write(bytes); }
    void flush() override { m_port.flush(); }
    QByteArray read(qsizetype maxBytes) override { return m_port.read(maxBytes); }
    qsizetype bytesAvailable() const override { return m_port.bytesAvailable(); }
    void clear(bool input) override
    {
        // Clears one direction per call: true drops received bytes not yet read, false drops bytes
        // still waiting to be sent.
        m_port.clear(input ? QSerialPort::Input : QSerialPort::Output);
    }
    QString errorString() const override
    {
        return m_closedError.isEmpty() ? m_port.errorString() : m_closedError;
    }

private:
    QSerialPort m_port;
    QString m_closedError;
    std::function<void()> m_dataArrived;
    std::function<void(bool)> m_failed;
};

class QtSerialPorts final : public SerialPorts
{
public:
    std::unique_ptr<SerialDevice> device() const override
    {
        return std::make_unique<QtSerialDevice>();
    }

    QStringList devices() const override
    {
        QStringList found;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            found.append(info.systemLocation());
        return found;
    }

    QString description(const QString &device) const override
    {
        return QSerialPortInfo(device).description();
    }

    bool activeAtSeat() const override
    {
        // The seats where this user's session is the active one; none (or an error) without a
        // login manager, where no uaccess tag gives access either.
        char **seats = nullptr;
        const int count = ::sd_uid_get_seats(::getuid(), 1, &seats);
        if (seats) {
            // The list ends with a null pointer, and the caller owns both the strings and the
            // array, so each string is freed before the array that points to it.
            for (char **seat = seats; *seat; ++seat)
                std::free(*seat);
            std::free(seats);
        }
        // The call returns a negative error code on failure, so 1 gives true while 0 and -2 both
        // give false.
        return count > 0;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const SerialPorts *zr47SerialPorts()
{
    static const QtSerialPorts ports;
    return &ports;
}
