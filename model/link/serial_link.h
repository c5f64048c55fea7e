#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The programming cable as the clone and test-mode sessions see it: a byte pipe to the radio
// that is opened with a line setting text ("2400,N,8,1") on a port (a device path, or COMn on
// Windows). The sessions only ever talk to this interface, so tests can put an in-process
// fake or a pseudo-terminal behind it.
class SerialLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Opens `port` with the line settings; false with errorString() set when the port cannot
    // be opened or the settings text is not valid. The port and settings are kept for reopen().
    bool open(const QString &port, const QString &settings);
    // Opens the port of the last open() again: for the next session on the same radio (the
    // verify after a write), or after the user plugged a lost adapter in again and asked to
    // retry. Never done behind the user's back after a loss: another device may have taken
    // the path since.
    bool reopen() { return open(m_port, m_settings); }
    const QString &port() const { return m_port; }

    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    // Queues the bytes and hands them to the system at once; false when the port refuses them.
    virtual bool write(const QByteArray &bytes) = 0;
    // Up to `maxBytes` of the bytes received and not yet read.
    virtual QByteArray read(qsizetype maxBytes) = 0;
    virtual qsizetype bytesWaiting() const = 0;
    // Throws away what was received and not yet read, or what was written and not yet sent.
    virtual void clearInput() = 0;
    virtual void clearOutput() = 0;
    // Why the last open, write or read failed, as the system says it.
    virtual QString errorString() const = 0;

signals:
    // New bytes are waiting to be read.
    void dataArrived();
    // The device went away while the link was open (an adapter unplugged, the far end of a
    // pseudo-terminal gone): the link has closed, and nothing more can be sent or received.
    void lost();

protected:
    virtual bool openPort(const QString &port, const QString &settings) = 0;

private:
    QString m_port;
    QString m_settings;
};
