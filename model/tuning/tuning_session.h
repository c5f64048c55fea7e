#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class SerialLink;

// The intervals of the test-mode exchanges, in milliseconds. Tests that check only the logic
// scale them down; a session with a real radio uses the defaults.
struct TuningTiming
{
    int sendTick = 1; // from the start of an exchange, or an accepted reply, to the next request
    int replyTimeout = 500; // from a request to giving up on its first reply byte
    int replyAllowance = 70; // beyond the wire time of a reply, for the rest of it to come
    int requestSpacing = 20; // least time from the first byte of a reply to the next request
    int endPause = 100; // after End, before the port closes
};

// The radio's service test mode on the event loop. Each exchange opens the port, sends its
// requests one reply at a time and closes the port again:
//   Run: Enter test mode, then Read value of the tuning code (Entering, Reading -> Active);
//   Adjust: the new value, live (Adjusting -> Active);
//   Store: Leave test mode, Store, End (Storing -> Idle);
//   Leave: Leave test mode, End, storing nothing (Leaving -> Idle).
// A port that cannot be opened ends Idle with openFailed. When a reply does not come, or comes
// too short, the session reports it with answerLost: at the entry code, as a radio that does
// not answer; once the radio has answered, it first tries to take the radio out of test mode
// as closing does (Leave, then End, a Leaving exchange) and reports whether that worked. A value
// changed or a Store or Leave asked for while an Adjust is under way follows it, so the radio
// always ends at the value last asked for; a Leave asked for while entering follows the entry.
class TuningSession : public QObject
{
    Q_OBJECT

public:
    // The numbers are those of the dialog's state; the sub-step counts the requests of a Store
    // (0 Leave, 1 Store, 2 End) or a Leave (0 Leave, 2 End).
    enum class State { Idle = 0, Active, Entering, Reading, Adjusting, Storing, Leaving };
    Q_ENUM(State)
    // What became of the radio when it stopped answering.
    enum class Lost {
        NoAnswer, // the entry code got no reply: the radio is off, elsewhere or not listening
        LeftTestMode, // it answered the Leave that followed and is out of test mode
        StillInTestMode, // the Leave got no answer either: it may still be in test mode
    };
    Q_ENUM(Lost)

    TuningSession(SerialLink &link, QByteArray entryCode, QObject *parent = nullptr);
    ~TuningSession() override;

    void setTiming(const TuningTiming &timing) { m_timing = timing; }

    // From Idle: enters test mode on `device` and reads the value of the tuning code; every
    // later exchange uses the same device and code.
    void run(const QString &device, int code);
    void adjust(int value);
    void store(int value);
    void leave();

    State state() const { return m_state; }
    int subStep() const { return m_subStep; }
    int code() const { return m_code; }
    const QString &device() const { return m_device; }
    // The value last read from the radio, 0 until then.
    int lastReadValue() const { return m_lastReadValue; }

signals:
    void stateChanged(TuningSession::State state);
    // A Read value reply came; `value` is already in the code's range.
    void valueRead(int value);
    // The port cannot be opened: the device and the system's reason.
    // The device, and the system's reason why it could not be opened.
    void openFailed(const QString &device, const QString &systemReason);
    // The radio stopped answering; the session is Idle again.
    void answerLost(TuningSession::Lost lost);

private:
    enum class Follow { None, Adjust, Store, Leave };

    void startExchange(State state, int value);
    void scheduleSend();
    void sendRequest();
    QByteArray request(int *replyLength) const;
    void onDataArrived();
    void takeReply();
    void endExchange();
    // After an exchange that got no (whole) reply: leave test mode if the radio may be in it.
    void recoverFromSilence();
    void follow(Follow action, int value);
    void setState(State state);

    SerialLink &m_link;
    QByteArray m_entryCode;
    TuningTiming m_timing;
    QTimer m_sendTimer;
    QTimer m_replyTimer; // the reply timeout, and the pause after End
    QTimer m_completionTimer; // from the first byte of a reply to giving up on the rest
    QElapsedTimer m_sinceReply;
    QString m_device;
    State m_state = State::Idle;
    int m_subStep = 0;
    int m_code = 0;
    int m_value = 0; // the value of the running Adjust or Store
    int m_replyLength = 0; // 0: no reply awaited
    bool m_replyStarted = false;
    bool m_succeeded = false;
    bool m_answered = false; // a byte came in this exchange
    bool m_recovering = false; // the Leaving exchange after the radio fell silent
    int m_lastReadValue = 0;
    Follow m_follow = Follow::None;
    int m_followValue = 0;
};
