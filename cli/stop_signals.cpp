#include "cli/stop_signals.h"

#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A signal handler may only touch these: the write end of the pipe and the caught signal.
int wakeFd = -1;
volatile std::sig_atomic_t caughtSignal = 0;

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(wakeFd < 0);
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("zr47ctl: no pipe for the stop signals");
    wakeFd = m_pipe[1];
    caughtSignal = 0;
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::onNotified);

    struct sigaction action
    {
    };
    action.sa_handler = &StopSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &m_previousInterrupt);
    sigaction(SIGTERM, &action, &m_previousTerminate);
    sigaction(SIGHUP, &action, &m_previousHangUp);
}

StopSignals::~StopSignals()
{
    sigaction(SIGINT, &m_previousInterrupt, nullptr);
    sigaction(SIGTERM, &m_previousTerminate, nullptr);
    sigaction(SIGHUP, &m_previousHangUp, nullptr);
    wakeFd = -1;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

int StopSignals::caught() const
{
    return caughtSignal;
}

void StopSignals::handle(int signal)
{
    caughtSignal = signal;
    const char byte = static_cast<char>(signal);
    // Nothing can be done in a handler if the pipe is full; one byte already wakes the loop.
    [[maybe_unused]] const ssize_t written = ::write(wakeFd, &byte, 1);
}

void StopSignals::onNotified()
{
    char bytes[16];
    while (::read(m_pipe[0], bytes, sizeof bytes) > 0) { }
    emit stopRequested(caughtSignal);
}
