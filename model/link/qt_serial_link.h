#pragma once

#include "model/link/low_latency.h"
#include "model/link/serial_link.h"

#include <memory>

class SerialDevice;

// The link on a real serial port (or a pseudo-terminal) through the serial port module
// (model/link/serial_ports.h), loaded at the first open. Written bytes go to the system at
// once, so that a message written just before the port closes still leaves it: closing lets
// the output drain at the session's line settings before the port takes back the settings it
// had. A port that fails for good (a USB adapter unplugged, the far end of a pseudo-terminal
// gone) is closed and reported as lost. While the port is open, a USB adapter that knows the
// setting runs in low latency.
class QtSerialLink final : public SerialLink
{
    Q_OBJECT

public:
    explicit QtSerialLink(QObject *parent = nullptr);
    ~QtSerialLink() override;

    bool isOpen() const override;
    void close() override;
    bool write(const QByteArray &bytes) override;
    QByteArray read(qsizetype maxBytes) override;
    qsizetype bytesWaiting() const override;
    void clearInput() override;
    void clearOutput() override;
    QString errorString() const override { return m_error; }
    // What the request for low latency of the open port came to.
    LowLatency::Outcome lowLatency() const { return m_lowLatency.outcome(); }

protected:
    bool openPort(const QString &port, const QString &settings) override;

private:
    void onError(bool gone);

    std::unique_ptr<SerialDevice> m_device; // from the module, at the first open
    QString m_error;
    LowLatency m_lowLatency;
};
