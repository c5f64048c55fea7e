#include "reply_pacer.h"

#include <cerrno>
#include <ctime>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The timer, which counts in whole milliseconds, is aimed this long before a byte is due, so
// that it wakes the radio before the deadline and not after it; from a wake-up that close, the
// rest is slept on the monotonic clock to the exact deadline.
constexpr qint64 WakeAheadNs = 1'500'000;
constexpr qint64 SleepWithinNs = WakeAheadNs + 1'000'000;
// A sleep may end late by the scheduler's wake-up latency; the last stretch is spun instead.
constexpr qint64 SpinNs = 250'000;

qint64 monotonicNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void sleepUntil(qint64 deadlineNs)
{
    const qint64 wakeNs = deadlineNs - SpinNs;
    const timespec wake {
        static_cast<time_t>(wakeNs / 1'000'000'000), static_cast<long>(wakeNs % 1'000'000'000)};
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) { }
    while (monotonicNs() < deadlineNs) { }
}

} // namespace

ReplyPacer::ReplyPacer(int fd, int baud, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
    , m_byteNs(baud > 0 ? 10'000'000'000LL / baud : 0)
{
    // Sleeps end when asked, not up to the default 50 us later.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReplyPacer::writeDue);
}

void ReplyPacer::send(const QByteArray &reply, qsizetype requestLength, int delayMs)
{
    const qint64 now = monotonicNs();
    if (delayMs > 0)
        m_heldUntilNs = now + delayMs * 1'000'000LL;
    if (m_byteNs == 0 && m_pending.isEmpty() && now >= m_heldUntilNs) {
        writeNow(reply);
        return;
    }
    if (m_pending.isEmpty()) {
        // The line is free: the reply starts once the request has arrived in full.
        m_nextDueNs = qMax(now + (requestLength + 1) * m_byteNs, m_heldUntilNs);
    }
    m_pending.append(reply);
    writeDue();
}

void ReplyPacer::writeDue()
{
    qint64 now = monotonicNs();
    if (!m_pending.isEmpty() && m_nextDueNs > now && m_nextDueNs - now <= SleepWithinNs) {
        sleepUntil(m_nextDueNs);
        now = monotonicNs();
    }
    qsizetype due = 0;
    while (due < m_pending.size() && m_nextDueNs + due * m_byteNs <= now)
        ++due;
    if (due > 0) {
        writeNow(QByteArrayView(m_pending).first(due));
        m_pending.remove(0, due);
        m_nextDueNs += due * m_byteNs;
    }
    if (!m_pending.isEmpty()) {
        const qint64 wakeNs = m_nextDueNs - WakeAheadNs - now;
        m_timer.start(static_cast<int>(qMax<qint64>(0, wakeNs) / 1'000'000));
    }
}

void ReplyPacer::writeNow(QByteArrayView bytes)
{
    // The pseudo-terminal takes a few replies' worth at once; a full one drops the rest, as a
    // radio talking to a cable nobody reads would.
    if (!bytes.isEmpty() && ::write(m_fd, bytes.data(), static_cast<size_t>(bytes.size())) < 0)
        return;
}
