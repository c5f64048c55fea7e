#include "reply_pacer.h"

#include <algorithm>
#include <unistd.h>

ReplyPacer::ReplyPacer(int fd, int baud, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
    , m_byteNs(baud > 0 ? 10'000'000'000LL / baud : 0)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReplyPacer::writeDue);
}

void ReplyPacer::send(const QByteArray &reply, qsizetype requestLength)
{
    if (m_byteNs == 0) {
        writeNow(reply);
        return;
    }
    if (m_pending.isEmpty()) {
        // The line is free: the reply starts once the request has arrived in full.
        m_nextDueNs = m_clock.nsecsElapsed() + (requestLength + 1) * m_byteNs;
    }
    m_pending.append(reply);
    writeDue();
}

void ReplyPacer::writeDue()
{
    const qint64 now = m_clock.nsecsElapsed();
    qsizetype due = 0;
    while (due < m_pending.size() && m_nextDueNs + due * m_byteNs <= now)
        ++due;
    if (due > 0) {
        writeNow(QByteArrayView(m_pending).first(due));
        m_pending.remove(0, due);
        m_nextDueNs += due * m_byteNs;
    }
    if (!m_pending.isEmpty()) {
        const qint64 waitNs = std::max<qint64>(0, m_nextDueNs - now);
        m_timer.start(static_cast<int>((waitNs + 999'999) / 1'000'000));
    }
}

void ReplyPacer::writeNow(QByteArrayView bytes)
{
    // The pseudo-terminal takes a few replies' worth at once; a full one drops the rest, as a
    // radio talking to a cable nobody reads would.
    if (!bytes.isEmpty() && ::write(m_fd, bytes.data(), static_cast<size_t>(bytes.size())) < 0)
        return;
}
