#pragma once

#include "radio_memory.h"
#include "radio_protocol.h"
#include "reply_pacer.h"
#include "sim_options.h"

#include <QObject>
#include <QSocketNotifier>
#include <cstdio>

// The simulated radio at its end of the pseudo-terminal: reads what the program sends,
// answers through the protocol and the pacer, applies the fault options to the replies and
// saves its memory after a write session when asked to.
class RadioSimulator : public QObject
{
    Q_OBJECT

public:
    RadioSimulator(
        int fd, RadioMemory memory, const SimOptions &options, QObject *parent = nullptr);

private:
    void onReadable();
    void handle(const RadioProtocol::Message &message);
    // The reply after the fault options; empty when the radio stays silent.
    QByteArray faulted(QByteArray reply);
    // One line on standard output when messages are traced, or when it is always `shown`.
    void trace(const QString &line, bool shown = false);

    int m_fd;
    SimOptions m_options;
    RadioMemory m_memory;
    RadioProtocol m_protocol;
    ReplyPacer m_pacer;
    QSocketNotifier m_notifier;
    int m_requests = 0;
};
