#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

// Puts the radio's replies on the line. Without a baud rate they go out at once. With one, a
// reply waits until the request that caused it would have crossed the wire, then each byte
// leaves when a serial line at that rate (10 bits a byte) would have sent it, so a session
// against the simulated radio takes as long as the wire makes it take. Each byte keeps its
// deadline to well below a millisecond: a timer wakes the radio shortly before it and a sleep
// on the monotonic clock ends exactly on it. A late wake-up delays only the bytes already due;
// the ones after keep the line's schedule.
class ReplyPacer : public QObject
{
    Q_OBJECT

public:
    ReplyPacer(int fd, int baud, QObject *parent = nullptr);

    // The reply to a request of `requestLength` bytes that has just been received. A reply
    // `delayMs` late holds the line: the replies after it wait their turn behind it, as
    // behind a radio or a cable that holds bytes.
    void send(const QByteArray &reply, qsizetype requestLength, int delayMs = 0);

private:
    void writeDue();
    void writeNow(QByteArrayView bytes);

    int m_fd;
    qint64 m_byteNs = 0;
    QTimer m_timer;
    QByteArray m_pending;
    qint64 m_nextDueNs = 0; // monotonic clock time when the first pending byte has fully crossed
    qint64 m_heldUntilNs = 0; // no byte leaves before this monotonic clock time
};
