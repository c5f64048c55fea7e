#pragma once

#include "model/link/clone_failure.h"
#include "model/link/clone_timing.h"
#include "model/link/clone_transfer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class SerialLink;
class Workspace;

// One read from or write to the radio over an open link, run on the event loop: step 0
// identifies the radio, the following steps move the data one request and one reply at a
// time, the last step sends the closing message. A request whose reply does not come within
// the reply timeout, or comes wrong, is sent again; seven such resends are allowed in the
// whole session, then the session asks (retryRequested) and waits for retry() or cancel().
// A link that reports its device lost makes the session ask at once.
// A reply carries no address, so the session keeps the line in step: a failed step is sent
// again only once the line has been quiet for one reply's time (what arrives meanwhile is
// dropped), bytes beyond a reply's length fail the step (and the step before it, when they
// may have begun there), and once the session has had to resend, a reply is taken only
// when the line stays quiet after it, so that a late reply and the reply to its resend are
// never taken for two steps.
// A completed read replaces the workspace image with the bytes it collected, as a clean image,
// and resets the frequency limits; every view follows the workspace's signals.
// A read that does not complete and every write leave the image as it was.
class CloneSession : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Idle,
        Identifying, // step 0
        Transferring, // the data steps
        Closing, // the closing message has gone out; the port closes after a pause
        AskingRetry, // waiting for retry() or cancel()
        Completed,
        Cancelled, // the user gave up: "E" was sent
        Aborted, // stopped from outside (the dialog closed): nothing more was sent
    };
    Q_ENUM(State)

    static constexpr int AutoRetryLimit = 7;

    CloneSession(Workspace &workspace, SerialLink &link, CloneDirection direction,
        ChannelList channels = {}, QObject *parent = nullptr);

    // Asked when a write has identified the radio and its bands would send programmed
    // channels as empty: how many, and the bands. It is asked before the first write request;
    // false gives the session up as cancel() does. Without it the write goes on.
    using EmptiedChannelsApproval = std::function<bool(int channels, const BandLimits &bands)>;

    void setTiming(const CloneTiming &timing) { m_timing = timing; }
    void setEmptiedChannelsApproval(EmptiedChannelsApproval approval)
    {
        m_approveEmptiedChannels = std::move(approval);
    }
    // Makes this a verify session: it reads back what a completed write sent, `sent` being
    // that write's buffer, and its transfer's mismatches() names what the radio holds
    // otherwise. Called before start().
    void verifyAgainst(const MemoryImage &sent)
    {
        m_transfer = CloneTransfer(CloneDirection::Verify, sent);
    }
    void start();
    // The answer Retry to retryRequested: the session starts again from the identification.
    void retry();
    // Gives the session up at any point while it runs (the answer Cancel): sends "E", so the
    // radio leaves clone mode, and closes the link.
    void cancel();
    // Stops a running session at once and closes the link; sends nothing more.
    void abort();

    State state() const { return m_state; }
    bool isRunning() const;
    int step() const { return m_step; }
    int totalSteps() const { return m_transfer.totalSteps(); }
    int autoRetries() const { return m_autoRetries; }
    int progress() const { return m_progress; }
    const QString &label() const { return m_label; }
    const CloneTransfer &transfer() const { return m_transfer; }
    // Why a session that asked retryRequested, or was cancelled or stopped, did not complete:
    // asked when the session gave up (before it is cancelled), or once it was cancelled.
    CloneFailure failure() const;
    // A read that leaves the workspace image as it was: what it collected stays in
    // transfer().staging() (the read of the radio on the cable before a write). Called before
    // start().
    void setLeavesImage(bool leaves) { m_leavesImage = leaves; }

signals:
    void stateChanged(CloneSession::State state);
    // Replies accepted since the last reset, out of the total steps.
    void progressChanged(int value, int maximum);
    void labelChanged(const QString &text);
    void retryRequested();
    // The session is over: Completed, Cancelled or Aborted.
    void finished(CloneSession::State outcome);

private:
    void scheduleSend();
    void sendRequest();
    void onDataArrived();
    void onLineQuiet();
    // The step failed after `bytesReceived` bytes came for it: drop what arrives until the
    // line is quiet, then send the step again (or ask, once the resends are used up).
    void failStep(qsizetype bytesReceived, const QByteArray &readAlready = {});
    void noteBytesSeen(const QByteArray &bytes);
    void stepBack();
    void acceptReply();
    void sendWhenRested();
    void onReplyTimeout();
    void onLinkLost();
    void complete();
    void finish(State outcome);
    void stopTimers();
    void setState(State state);
    void resetProgress();
    void setProgress(int value, const QString &label);

    Workspace &m_workspace;
    SerialLink &m_link;
    CloneTransfer m_transfer;
    CloneTiming m_timing;
    EmptiedChannelsApproval m_approveEmptiedChannels;
    bool m_approvalDue = false;
    QTimer m_sendTimer;
    QTimer m_spacingTimer; // runs for the radio's pause after each request
    QTimer m_replyTimer;
    QTimer m_closeTimer;
    QTimer m_quietTimer; // restarted by every byte while the line is drained or settles
    QElapsedTimer m_sinceRequest;
    State m_state = State::Idle;
    int m_step = 0;
    int m_replyLength = 0;
    bool m_awaitingReply = false;
    bool m_sendWhenRested = false; // a reply was accepted during the pause
    enum class LineWait {
        None,
        Draining, // a failed step: dropping bytes until the line is quiet
        Settling, // a reply is complete: taken if the line stays quiet
    };
    LineWait m_lineWait = LineWait::None;
    bool m_careful = false; // the session has resent: replies settle before they are taken
    bool m_stepResent = false; // the current request went out again after a quiet line
    qsizetype m_stepBytes = 0; // bytes received for the current request, dropped ones too
    int m_autoRetries = 0;
    bool m_leavesImage = false;
    // What failure() tells: whether any byte came in the session, the furthest step reached,
    // whether the session gave up (and whether its last failed step saw bytes), and the last
    // request and the bytes that came for the step that failed.
    bool m_answered = false;
    int m_furthestStep = 0;
    bool m_gaveUp = false;
    bool m_lastFailureSawBytes = false;
    QByteArray m_lastRequest;
    QByteArray m_bytesSeen;
    int m_progress = 0;
    QString m_label;
};
