#include "model/link/clone_session.h"

#include "model/edits/workspace.h"
#include "model/link/serial_link.h"
#include "model/texts/link_text_ids.h"

#include <algorithm>
#include <utility>

CloneSession::CloneSession(Workspace &workspace, SerialLink &link, CloneDirection direction,
    ChannelList channels, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_link(link)
    , m_transfer(direction, workspace.image(), std::move(channels))
{
    for (QTimer *timer :
        {&m_sendTimer, &m_spacingTimer, &m_replyTimer, &m_closeTimer, &m_quietTimer}) {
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
    connect(&m_quietTimer, &QTimer::timeout, this, &CloneSession::onLineQuiet);
    connect(&m_link, &SerialLink::dataArrived, this, &CloneSession::onDataArrived);
    // From the event loop: a link lost inside one of the session's own calls (a write) is
    // handled once that call is over.
    connect(&m_link, &SerialLink::lost, this, &CloneSession::onLinkLost, Qt::QueuedConnection);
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
    m_careful = false;
    m_stepResent = false;
    m_answered = false;
    m_furthestStep = 0;
    m_gaveUp = false;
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
    m_gaveUp = false;
    resetProgress();
    m_link.clearInput();
    m_link.clearOutput();
    m_step = 0;
    m_stepResent = false;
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
    if (const qsizetype unasked = m_link.bytesWaiting(); unasked > 0) {
        // Bytes after the last reply was taken: it may not have been the whole of it.
        if (!m_stepResent && m_step > 0)
            stepBack();
        m_stepResent = true;
        failStep(unasked);
        return;
    }
    const ClonePacket packet = m_transfer.buildClonePacket(m_step);
    // The input is not cleared here: a byte the system has received but the link has not yet
    // handed on (the tail of the last reply, a stray acknowledgement) would be thrown away
    // unseen, and the reply taken before it could not be known as short or shifted. Left in
    // place, such a byte shows up before the next reply and the step is fetched again.
    m_link.write(packet.bytes);
    m_lastRequest = packet.bytes;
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
    m_answered = true;
    if (m_lineWait == LineWait::Draining) {
        const QByteArray dropped = m_link.read(m_link.bytesWaiting());
        noteBytesSeen(dropped);
        m_stepBytes += dropped.size();
        m_quietTimer.start(m_timing.quietLine(m_replyLength));
        return;
    }
    if (m_lineWait == LineWait::Settling) {
        // More bytes right after a complete reply: it was not the only one on the line.
        m_quietTimer.stop();
        m_lineWait = LineWait::None;
        failStep(m_replyLength + m_link.bytesWaiting());
        return;
    }
    const qsizetype waiting = m_link.bytesWaiting();
    if (!m_awaitingReply || waiting < m_replyLength)
        return;
    m_replyTimer.stop();
    m_awaitingReply = false;
    // A wrong reply, or one with bytes beyond its length, counts as a timeout, without
    // waiting for one.
    if (waiting > m_replyLength) {
        failStep(waiting);
        return;
    }
    if (const QByteArray reply = m_link.read(m_replyLength);
        !m_transfer.handleCloneReply(m_step, reply)) {
        failStep(waiting, reply);
        return;
    }
    if (m_careful) {
        m_lineWait = LineWait::Settling;
        m_quietTimer.start(m_timing.settleAfterReply());
        return;
    }
    acceptReply();
}

void CloneSession::onLineQuiet()
{
    const LineWait wait = std::exchange(m_lineWait, LineWait::None);
    if (wait == LineWait::Settling) {
        acceptReply();
        return;
    }
    // More bytes than one reply came for a request sent right after the previous reply was
    // taken: the surplus may have begun in that reply, so it is fetched again too.
    if (m_stepBytes > m_replyLength && !m_stepResent && m_step > 0)
        stepBack();
    m_stepResent = true;
    m_link.clearOutput();
    scheduleSend();
}

void CloneSession::failStep(qsizetype bytesReceived, const QByteArray &readAlready)
{
    m_awaitingReply = false;
    m_careful = true;
    m_bytesSeen.clear();
    noteBytesSeen(readAlready);
    m_lastFailureSawBytes = bytesReceived > 0;
    if (m_autoRetries >= AutoRetryLimit) {
        noteBytesSeen(m_link.read(m_link.bytesWaiting()));
        m_gaveUp = true;
        setState(State::AskingRetry);
        emit retryRequested();
        return;
    }
    // The same step again; the progress bar counts on from 0.
    ++m_autoRetries;
    resetProgress();
    m_stepBytes = bytesReceived;
    m_lineWait = LineWait::Draining;
    noteBytesSeen(m_link.read(m_link.bytesWaiting()));
    m_quietTimer.start(m_timing.quietLine(m_replyLength));
}

// Resends cannot bring a device back: the session asks at once, with the link closed.
void CloneSession::onLinkLost()
{
    // The closing message has gone out: everything was moved already.
    if (!isRunning() || m_state == State::AskingRetry || m_state == State::Closing)
        return;
    stopTimers();
    m_awaitingReply = false;
    m_gaveUp = true;
    setState(State::AskingRetry);
    emit retryRequested();
}

void CloneSession::stepBack()
{
    if (--m_step == 0)
        setState(State::Identifying);
}

void CloneSession::acceptReply()
{
    const bool identification = m_step == 0;
    ++m_step;
    m_furthestStep = std::max(m_furthestStep, m_step);
    m_stepResent = false;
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
    failStep(m_link.bytesWaiting());
}

void CloneSession::complete()
{
    m_link.close();
    if (m_transfer.direction() == CloneDirection::Read && !m_leavesImage) {
        m_workspace.replaceImage(m_transfer.staging(), Workspace::Replacement::Read);
        m_workspace.setFrequencyLimits();
    }
    finish(State::Completed);
}

// Enough of what came for a failed step to show in a message: a few replies' worth.
void CloneSession::noteBytesSeen(const QByteArray &bytes)
{
    constexpr qsizetype Kept = 40;
    m_bytesSeen.append(
        bytes.first(std::min(bytes.size(), Kept - std::min(Kept, m_bytesSeen.size()))));
}

CloneFailure CloneSession::failure() const
{
    CloneFailure failure;
    failure.direction = m_transfer.direction();
    failure.port = m_link.port();
    failure.stepsDone = std::max(0, m_furthestStep - 1);
    failure.dataSteps = totalSteps() - 1;
    failure.failedStep = m_step;
    failure.request = m_lastRequest;
    failure.bytesSeen = m_bytesSeen;
    if (!m_gaveUp)
        failure.kind = CloneFailure::Kind::Cancelled;
    else if (!m_link.isOpen())
        failure.kind = CloneFailure::Kind::CableGone;
    else if (!m_answered)
        failure.kind = CloneFailure::Kind::NeverAnswered;
    else if (m_lastFailureSawBytes)
        failure.kind = CloneFailure::Kind::BadReplies;
    else
        failure.kind = CloneFailure::Kind::StoppedAnswering;
    return failure;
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
    m_quietTimer.stop();
    m_lineWait = LineWait::None;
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
