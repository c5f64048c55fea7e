#pragma once

#include "model/link/band_limits.h"
#include "radio_memory.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// What the simulated radio makes of the bytes it receives: it cuts them into the messages of
// the clone protocol (and, when enabled, of the service test mode) and answers each from its
// memory. Bytes that begin no message it knows are dropped one at a time, as a radio would
// ignore line noise or a modem probe.
class RadioProtocol
{
public:
    // One complete message received.
    struct Message
    {
        QString trace; // one line naming the message, for the log
        QByteArray reply; // what the radio answers
        bool request = false; // the message waits for a reply (the fault options count these)
        bool endsWrite = false; // a clone session that wrote something has closed
        qsizetype requestLength = 0; // bytes the message took on the line
        bool shown = false; // printed also when the messages are not traced (what a Store stored)
    };

    RadioProtocol(RadioMemory &memory, const BandLimits &bands, bool testMode);

    // The letters that put the radio into test mode (the settings' entry code by default).
    void setEntryCode(const QByteArray &code) { m_entryCode = code; }

    // Takes the bytes received; returns the messages they completed, in order.
    QList<Message> feed(QByteArrayView bytes);

private:
    enum class Session { Idle, Clone, Test };
    // Bytes a message at the head of the buffer still needs; 0 when it is complete, -1 when
    // the head byte begins no message.
    qsizetype missing() const;
    Message take();
    Message identify();
    Message cloneMessage();
    Message testMessage();
    Message store(const QByteArray &message);

    RadioMemory &m_memory;
    BandLimits m_bands;
    bool m_testMode;
    QByteArray m_entryCode;
    Session m_session = Session::Idle;
    bool m_wrote = false; // a write session, or a test session that stored, changed memory
    QByteArray m_buffer;
    // Values adjusted in test mode but not yet stored, by tuning code.
    QHash<int, QByteArray> m_liveValues;
};
