/*
 * Runs the radio's service test mode as a chain of timer and serial events, so no method blocks.
 * The public methods start an exchange or queue one behind the running one; startExchange opens
 * the port, then scheduleSend, sendRequest, onDataArrived and takeReply pass control around once
 * per request. endExchange is where success and silence meet: it closes the port, then settles the
 * next state, starts the queued action or hands over to recoverFromSilence. The state and the
 * sub-step together pick the next request, so both must be set before the send timer fires.
 */
#include "model/tuning/tuning_session.h"

#include "model/link/serial_link.h"
#include "model/tuning/tuning_protocol.h"

#include <algorithm>
#include <cmath>

namespace {

// A byte on the line at 2400 baud with a start bit, eight data bits and two stop bits.
constexpr double ByteMs = 11 * 1000.0 / 2400;

// Rounded up to whole milliseconds: the 17 bytes after the first of an 18-byte reply take 77.9 ms
// and count as 78.
int wireTime(int bytes)
{
    return static_cast<int>(std::ceil(bytes * ByteMs));
}

} // namespace

// The link is borrowed and must outlive the session, whose destructor still closes it.
TuningSession::TuningSession(SerialLink &link, QByteArray entryCode, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_entryCode(std::move(entryCode))
{
    for (QTimer *timer : {&m_sendTimer, &m_replyTimer, &m_completionTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_sendTimer, &QTimer::timeout, this, &TuningSession::sendRequest);
    connect(&m_replyTimer, &QTimer::timeout, this, &TuningSession::endExchange);
    connect(&m_completionTimer, &QTimer::timeout, this, &TuningSession::endExchange);
    connect(&m_link, &SerialLink::dataArrived, this, &TuningSession::onDataArrived);
}

TuningSession::~TuningSession()
{
    m_link.close();
}

void TuningSession::run(const QString &device, int code)
{
    if (m_state != State::Idle)
        return;
    m_device = device;
    m_code = code;
    m_follow = Follow::None;
    startExchange(State::Entering, 0);
}

void TuningSession::adjust(int value)
{
    // Only one action waits at a time. If 101 and then 102 are asked for while 100 is being sent,
    // 102 replaces 101 and goes out next. A waiting Store or Leave is not displaced by a new
    // value.
    if (m_state == State::Active)
        startExchange(State::Adjusting, value);
    else if (m_state == State::Adjusting && m_follow != Follow::Store && m_follow != Follow::Leave)
        follow(Follow::Adjust, value);
}

void TuningSession::store(int value)
{
    // A Store carries its own value, so it may replace a waiting Adjust without losing anything; a
    // waiting Leave stays.
    if (m_state == State::Active)
        startExchange(State::Storing, value);
    else if (m_state == State::Adjusting && m_follow != Follow::Leave)
        follow(Follow::Store, value);
}

void TuningSession::leave()
{
    if (m_state == State::Active)
        startExchange(State::Leaving, 0);
    else if (m_state == State::Entering || m_state == State::Reading || m_state == State::Adjusting)
        follow(Follow::Leave, 0);
}

void TuningSession::follow(Follow action, int value)
{
    m_follow = action;
    m_followValue = value;
}

void TuningSession::startExchange(State state, int value)
{
    // A failed open also ends a recovery, so its flag and the queued action are cleared here. The
    // state is Idle before the signal goes out, which lets a directly connected slot call run
    // again.
    if (!m_link.open(m_device, TuningProtocol::LineSettings)) {
        const QString reason = m_link.errorString();
        m_link.close();
        m_follow = Follow::None;
        m_recovering = false;
        setState(State::Idle);
        emit openFailed(m_device, reason);
        return;
    }
    m_link.clearInput();
    m_link.clearOutput();
    m_value = value;
    m_subStep = 0;
    m_replyLength = 0;
    m_succeeded = false;
    m_answered = false;
    setState(state);
    scheduleSend();
}

void TuningSession::scheduleSend()
{
    // The radio needs a rest between its reply and the next request.
    qint64 wait = m_timing.sendTick;
    // Invalid until the first reply byte ever received. After a one-byte reply nearly the whole 20
    // ms remains to wait; after an 18-byte reply the spacing has already passed and the 1 ms tick
    // applies.
    if (m_sinceReply.isValid())
        wait = std::max(wait, m_timing.requestSpacing - m_sinceReply.elapsed());
    m_sendTimer.start(static_cast<int>(wait));
}

QByteArray TuningSession::request(int *replyLength) const
{
    using namespace TuningProtocol;
    *replyLength = AckReplyLength;
    switch (m_state) {
    case State::Entering:
        *replyLength = EnterReplyLength;
        return m_entryCode;
    case State::Reading:
        *replyLength = ReadReplyLength;
        return readRequest(m_code);
    case State::Adjusting:
        return adjustRequest(m_code, m_value);
    case State::Storing:
    case State::Leaving:
        // A Store walks through sub-steps 0, 1 and 2, while a Leave jumps from 0 to 2, so the
        // Store request is never reached from Leaving.
        if (m_subStep == 0)
            return leaveRequest();
        if (m_subStep == 1)
            return storeRequest(m_code, m_value);
        *replyLength = 0;
        return endRequest();
    case State::Idle:
    case State::Active:
        break;
    }
    *replyLength = 0;
    return {};
}

void TuningSession::sendRequest()
{
    int replyLength = 0;
    const QByteArray bytes = request(&replyLength);
    // Cleared before the request goes out, so that a reply that comes at once is kept.
    m_link.clearInput();
    m_link.write(bytes);
    m_replyLength = replyLength;
    m_replyStarted = false;
    if (replyLength == 0) {
        // End gets no reply; the pause lets it leave the line before the port closes.
        m_succeeded = true;
        m_replyTimer.start(m_timing.endPause);
        return;
    }
    m_replyTimer.start(m_timing.replyTimeout);
}

void TuningSession::onDataArrived()
{
    // The link stays connected for the session's whole life; bytes that come while no reply is
    // awaited are ignored here and dropped by the next clearInput.
    if (m_replyLength == 0)
        return;
    if (!m_replyStarted) {
        // From the first byte on, the rest of the reply has its wire time and an allowance.
        m_replyStarted = true;
        m_answered = true;
        m_sinceReply.start();
        m_replyTimer.stop();
        // For the 18-byte entry reply this gives 70 + 78 = 148 ms; a one-byte reply has nothing
        // left to wait for but the allowance.
        m_completionTimer.start(m_timing.replyAllowance + wireTime(m_replyLength - 1));
    }
    if (m_link.bytesWaiting() >= m_replyLength)
        takeReply();
}

void TuningSession::takeReply()
{
    m_completionTimer.stop();
    // When more bytes came than expected, the last ones are taken as the reply.
    const QByteArray reply = m_link.read(m_link.bytesWaiting()).right(m_replyLength);
    m_replyLength = 0;
    switch (m_state) {
    case State::Entering:
        // Still the same exchange: the port stays open, and success is not recorded until the
        // value has been read.
        setState(State::Reading);
        scheduleSend();
        return;
    case State::Reading:
        m_lastReadValue = TuningProtocol::decodeValue(m_code, reply);
        m_succeeded = true;
        // The state is still Reading during this signal, so an adjust or store called directly
        // from a slot is ignored, while a leave is queued.
        emit valueRead(m_lastReadValue);
        endExchange();
        return;
    case State::Adjusting:
        m_succeeded = true;
        endExchange();
        return;
    case State::Storing:
        m_subStep = m_subStep == 0 ? 1 : 2;
        scheduleSend();
        return;
    case State::Leaving:
        m_subStep = 2;
        scheduleSend();
        return;
    case State::Idle:
    case State::Active:
        return;
    }
}

void TuningSession::endExchange()
{
    m_sendTimer.stop();
    m_replyTimer.stop();
    m_completionTimer.stop();
    m_replyLength = 0;
    m_link.close();
    // A recovery comes here even when it succeeded, because its outcome must be reported through
    // answerLost.
    if (m_recovering || !m_succeeded) {
        recoverFromSilence();
        return;
    }
    const bool active = m_state == State::Reading || m_state == State::Adjusting;
    const Follow action = active ? m_follow : Follow::None;
    // Cleared before the state change is announced, so that an action queued by a slot is not
    // wiped afterwards.
    m_follow = Follow::None;
    setState(active ? State::Active : State::Idle);
    if (action == Follow::Adjust)
        adjust(m_followValue);
    else if (action == Follow::Store)
        store(m_followValue);
    else if (action == Follow::Leave)
        leave();
}

void TuningSession::recoverFromSilence()
{
    m_follow = Follow::None;
    Lost lost = Lost::StillInTestMode;
    if (m_recovering) {
        m_recovering = false;
        // End counts as success once it is sent, so a recovery fails only when its Leave goes
        // unanswered.
        lost = m_succeeded ? Lost::LeftTestMode : Lost::StillInTestMode;
    } else if (m_state == State::Entering && !m_answered) {
        lost = Lost::NoAnswer;
    } else if ((m_state == State::Storing || m_state == State::Leaving) && m_subStep == 0) {
        // The Leave itself went unanswered: another would fare no better.
        lost = Lost::StillInTestMode;
    } else if (m_state == State::Storing) {
        // The radio took the Leave and is out of test mode; End closes the session.
        m_recovering = true;
        startExchange(State::Leaving, 0);
        // Set after startExchange, which resets the sub-step to 0 but only arms the send timer;
        // the first request sent is therefore End.
        m_subStep = 2;
        return;
    } else {
        // Reached by a silent Read or Adjust, and by an entry reply that broke off: the radio may
        // be in test mode in each case, so the full Leave is tried.
        m_recovering = true;
        startExchange(State::Leaving, 0);
        return;
    }
    setState(State::Idle);
    emit answerLost(lost);
}

void TuningSession::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}
