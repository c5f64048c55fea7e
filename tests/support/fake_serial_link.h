#pragma once

#include "model/link/serial_link.h"

#include <QList>
#include <QStringList>
#include <functional>

// A serial link with a scripted radio behind it, for fast fault tests of the sessions.
// Everything written is recorded; the responder turns each write into the radio's answer
// (empty: silence). An answer reaches the input buffer at once, as from a radio that answers
// instantly, and dataArrived follows from the event loop, as from a real port.
class FakeSerialLink final : public SerialLink
{
    Q_OBJECT

public:
    using Responder = std::function<QByteArray(const QByteArray &written)>;

    explicit FakeSerialLink(QObject *parent = nullptr)
        : SerialLink(parent)
    {
    }

    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }
    bool write(const QByteArray &bytes) override;
    QByteArray read(qsizetype maxBytes) override;
    qsizetype bytesWaiting() const override { return m_input.size(); }
    void clearInput() override { m_input.clear(); }
    void clearOutput() override { }
    QString errorString() const override { return m_error; }

    // Bytes arriving from the radio unasked.
    void receive(const QByteArray &bytes);
    // The cable is pulled: the port closes, reports itself lost and cannot be opened again.
    void unplug();

    Responder responder;
    QString openError; // when set, open() fails with this reason
    QList<QByteArray> written;
    QStringList openedPorts;
    QStringList openedSettings;

protected:
    bool openPort(const QString &port, const QString &settings) override;

private:
    bool m_open = false;
    bool m_unplugged = false;
    QByteArray m_input;
    QString m_error;
};
