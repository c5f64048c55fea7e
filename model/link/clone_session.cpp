#include "model/link/clone_session.h"

#include "model/edits/workspace.h"
#include "model/link/serial_link.h"
#include "model/texts/text_ids.h"

#include <algorithm>
#include <utility>

CloneSession::CloneSession(Workspace &workspace, SerialLink &link, CloneDirection direction,
    ChannelList channels, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_link(link)
    , m_transfer(direction, workspace.image(), std::move(channels))
{
    for (QTimer *timer : {&m_sendTimer, &m_spacingTimer, &m_replyTimer, &m_closeTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_sendTimer, &QTimer::timeout, this, &CloneSession::sendRequest);
    connect(&m_spacingTimer, &QTimer::timeout, this, [this] {
        if (std::exchange(m_sendWhenRested, false))
            sendRequest();
    });
    connect(&m_replyTimer, &QTimer::timeout, this, &CloneSession::onReplyTimeout);
    connect(&m_closeTimer, &QTimer::timeout, this, &CloneSession::complete);
    connect(&m_link, &SerialLink::dataArrived, this, &CloneSession::onDataArrived);
}

bool CloneSession::isRunning() const
{
    return m_state != State::Idle && m_state != State::Completed && m_state != State::Cancelled
        && m_state != State::Aborted;
}

void CloneSession::start()
{
    m_link.clearInput();
    m_link.clearOutput();
    m_step = 0;
    m_autoRetries = 0;
    resetProgress();
    setState(State::Identifying);
    scheduleSend();
}

void CloneSession::retry()
{
    if (m_state != State::AskingRetry)
        return;
    if (!m_link.isOpen())
        m_link.reopen();
    m_autoRetries = 0;
    resetProgress();
    m_link.clearInput();
    m_link.clearOutput();
    m_step = 0;
    setState(State::Identifying);
    scheduleSend();
}

void CloneSession::cancel()
{
    if (!isRunning())
        return;
    stopTimers();
    if (m_link.isOpen())
        m_link.write(CloneProtocol::Cancel);
    m_link.close();
    finish(State::Cancelled);
}

void CloneSession::abort()
{
    if (!isRunning())
        return;
    stopTimers();
    m_link.close();
    finish(State::Aborted);
}

void CloneSession::scheduleSend()
{
    // The first request of a session and each resend wait for the send tick, and for the
    // rest of the radio's pause after the previous request.
    qint64 wait = m_timing.sendTick;
    if (m_sinceRequest.isValid())
        wait = std::max(wait, m_timing.requestSpacing - m_sinceRequest.elapsed());
    m_sendTimer.start(static_cast<int>(wait));
}

void CloneSession::sendRequest()
{
    // Asked from the send tick, not while a reply is being read, so that a question shown
    // here waits on a quiet link.
    if (std::exchange(m_approvalDue, false) && m_approveEmptiedChannels
        && !m_approveEmptiedChannels(
            m_transfer.channelsSentEmpty(), m_transfer.bandLimits().value())) {
        cancel();
        return;
    }
    const ClonePacket packet = m_transfer.buildClonePacket(m_step);
    // Cleared before the request goes out, never after: a reply that comes back at once
    // must not be thrown away with stale bytes.
    m_link.clearInput();
    m_link.write(packet.bytes);
    m_sinceRequest.start();
    if (m_timing.requestSpacing > 0)
        m_spacingTimer.start(m_timing.requestSpacing);
    if (m_step == totalSteps()) {
        setState(State::Closing);
        m_closeTimer.start(m_timing.closePause);
        return;
    }
    m_replyLength = packet.replyLength;
    m_awaitingReply = true;
    m_replyTimer.start(m_timing.replyTimeout);
}

void CloneSession::onDataArrived()
{
    if (!m_awaitingReply || m_link.bytesWaiting() < m_replyLength)
        return;
    m_replyTimer.stop();
    m_awaitingReply = false;
    const QByteArray reply = m_link.read(m_replyLength);
    if (!m_transfer.handleCloneReply(m_step, reply)) {
        // A wrong reply counts as a timeout, without waiting for one.
        m_replyTimer.start(m_timing.failureDelay);
        return;
    }
    acceptReply();
}

void CloneSession::acceptReply()
{
    const bool identification = m_step == 0;
    ++m_step;
    if (identification) {
        setState(State::Transferring);
        m_approvalDue
            = m_transfer.direction() == CloneDirection::Write && m_transfer.channelsSentEmpty() > 0;
    } else {
        const int percent = qRound(100.0 * (m_progress + 1) / totalSteps());
        setProgress(m_progress + 1,
            m_workspace.loadText(TextId::CompletionPercentage) + QString::number(percent) + u'%');
    }
    sendWhenRested();
}

// The next request goes out at once, or when the radio's pause after the previous request
// is over; at 2400 baud a reply takes longer than the pause, so it is over already.
void CloneSession::sendWhenRested()
{
    if (m_spacingTimer.isActive())
        m_sendWhenRested = true;
    else
        sendRequest();
}

void CloneSession::onReplyTimeout()
{
    m_awaitingReply = false;
    if (m_autoRetries < AutoRetryLimit) {
        // The same step again; the progress bar counts on from 0.
        ++m_autoRetries;
        resetProgress();
        m_link.clearInput();
        m_link.clearOutput();
        scheduleSend();
        return;
    }
    if (!m_link.isOpen())
        m_link.reopen();
    setState(State::AskingRetry);
    emit retryRequested();
}

void CloneSession::complete()
{
    m_link.close();
    if (m_transfer.direction() == CloneDirection::Read) {
        m_workspace.replaceImage(m_transfer.staging(), Workspace::Replacement::Read);
        m_workspace.setFrequencyLimits();
    }
    finish(State::Completed);
}

void CloneSession::finish(State outcome)
{
    m_awaitingReply = false;
    setState(outcome);
    emit finished(outcome);
}

void CloneSession::stopTimers()
{
    m_sendWhenRested = false;
    m_spacingTimer.stop();
    m_sendTimer.stop();
    m_replyTimer.stop();
    m_closeTimer.stop();
}

void CloneSession::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void CloneSession::resetProgress()
{
    setProgress(0, m_workspace.loadText(TextId::CompletionPercentage) + QStringLiteral(":  0%"));
}

void CloneSession::setProgress(int value, const QString &label)
{
    m_progress = value;
    m_label = label;
    emit progressChanged(value, totalSteps());
    emit labelChanged(label);
}
