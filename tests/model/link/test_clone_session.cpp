#include "fake_serial_link.h"
#include "model/edits/workspace.h"
#include "model/link/clone_session.h"
#include "simulated_radio.h"
#include "test_images.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <optional>

class TestCloneSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void completedReadReplacesImage();
    void completedWriteLeavesImage();
    void requestFollowsReplyAfterThePause();
    void silentRadioAsksAfterSevenResends();
    void cancelSendsEAndKeepsImage();
    void retryStartsFromIdentification();
    void wrongFirstByteIsResentAtOnce();
    void strayAcknowledgementBeforeAReply();
    void resendsAreSharedByTheSession();
    void progressAndLabel();
    void unpluggedCableEndsTheResends();

private:
    CloneSession *makeSession(CloneDirection direction, const CloneTiming &timing);
    int count(const QByteArray &message) const { return int(m_link->written.count(message)); }

    Workspace *m_workspace = nullptr;
    FakeSerialLink *m_link = nullptr;
    std::optional<SimulatedRadio> m_radio;
    CloneSession *m_session = nullptr;
};

void TestCloneSession::init()
{
    m_workspace = new Workspace;
    m_workspace->replaceImage(filled(0x11));
    m_workspace->takeSnapshot();
    m_workspace->setFrequencyLimits({.high = 480});
    m_radio.emplace(filled(0x22));
    m_link = new FakeSerialLink;
    m_link->responder = [this](const QByteArray &bytes) {
        return m_radio->answer(bytes);
    };
    QVERIFY(m_link->open(u"/dev/ttyUSB0"_qs, u"2400,N,8,1"_qs));
}

void TestCloneSession::cleanup()
{
    delete m_session;
    m_session = nullptr;
    delete m_link;
    delete m_workspace;
}

CloneSession *TestCloneSession::makeSession(CloneDirection direction, const CloneTiming &timing)
{
    m_session = new CloneSession(*m_workspace, *m_link, direction);
    m_session->setTiming(timing);
    return m_session;
}

// The whole protocol runs without pauses; only the reply timeout stays long, so that a
// session that waits for it where it should not does not finish in time.
static const CloneTiming Fast {0, 5000, 0, 0, 0};
// Timeouts that happen quickly, for the silent radio.
static const CloneTiming QuickTimeout {0, 20, 0, 0, 0};

void TestCloneSession::completedReadReplacesImage()
{
    // The fake's replies are in the input buffer as soon as a request is written: a session
    // that cleared the input after writing would lose them all and never finish.
    CloneSession *session = makeSession(CloneDirection::Read, Fast);
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait());
    QCOMPARE(finished.first().first().value<CloneSession::State>(), CloneSession::State::Completed);
    QCOMPARE(m_link->written.size(), 141);
    QCOMPARE(m_link->written.last(), CloneProtocol::Closing);
    QVERIFY(!m_link->isOpen());
    // What the protocol reads is the radio's; the rest of the image is kept.
    QCOMPARE(m_workspace->image().at(0x000), 0x22);
    QCOMPARE(m_workspace->image().at(0xECF), 0x22);
    QCOMPARE(m_workspace->image().at(0x0FC), 0x11);
    QCOMPARE(m_workspace->image().at(0x3D2), 0x11);
    QVERIFY(!m_workspace->imageModified());
    QCOMPARE(m_workspace->state().limits.high, 550);
}

void TestCloneSession::completedWriteLeavesImage()
{
    m_workspace->replaceImage(defaultImage());
    CloneSession *session = makeSession(CloneDirection::Write, Fast);
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait());
    QCOMPARE(session->state(), CloneSession::State::Completed);
    QCOMPARE(m_link->written.size(), 127);
    QCOMPARE(m_workspace->image(), defaultImage());
    QCOMPARE(m_workspace->snapshot(), filled(0x11));
    // With no channel programmed the work mode byte goes out as 0; the image keeps its 0x00.
    QCOMPARE(m_radio->memory().at(0xE91), 0x00);
    QCOMPARE(
        m_radio->memory().read(0xE00, 0x40), session->transfer().writeBuffer().read(0xE00, 0x40));
}

// An accepted reply is followed by the next request as soon as the radio's pause since the
// previous request is over; only the first request waits for the send tick. A session that
// waited for the tick after every reply would take over five seconds here.
void TestCloneSession::requestFollowsReplyAfterThePause()
{
    QList<qint64> sent;
    QElapsedTimer clock;
    clock.start();
    m_radio->fault = [&](int, const QByteArray &reply) {
        sent.append(clock.nsecsElapsed());
        return reply;
    };
    CloneSession *session = makeSession(CloneDirection::Read, CloneTiming {40, 60000, 5, 0, 0});
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait(5000));
    QCOMPARE(session->state(), CloneSession::State::Completed);
    QCOMPARE(sent.size(), 140);
    QVERIFY(sent.first() >= 40'000'000);
    for (qsizetype k = 1; k < sent.size(); ++k)
        QVERIFY2(sent[k] - sent[k - 1] >= 5'000'000, qPrintable(QString::number(k)));
}

void TestCloneSession::silentRadioAsksAfterSevenResends()
{
    m_radio->fault = [](int, const QByteArray &) {
        return QByteArray();
    };
    CloneSession *session = makeSession(CloneDirection::Read, QuickTimeout);
    QSignalSpy asked(session, &CloneSession::retryRequested);
    session->start();
    QVERIFY(asked.wait());
    QCOMPARE(count(CloneProtocol::Identification), 8);
    QCOMPARE(m_link->written.size(), 8);
    QCOMPARE(session->state(), CloneSession::State::AskingRetry);
    QTest::qWait(60);
    QCOMPARE(m_link->written.size(), 8);
}

void TestCloneSession::cancelSendsEAndKeepsImage()
{
    // The radio answers the identification and forty reads, then falls silent.
    m_radio->fault = [](int request, const QByteArray &reply) {
        return request <= 41 ? reply : QByteArray();
    };
    CloneSession *session = makeSession(CloneDirection::Read, QuickTimeout);
    QSignalSpy finished(session, &CloneSession::finished);
    connect(session, &CloneSession::retryRequested, session, &CloneSession::cancel);
    session->start();
    QVERIFY(finished.wait());
    QCOMPARE(session->state(), CloneSession::State::Cancelled);
    QCOMPARE(m_link->written.last(), CloneProtocol::Cancel);
    QCOMPARE(count(CloneProtocol::Closing), 0);
    QVERIFY(!m_link->isOpen());
    QCOMPARE(m_workspace->image(), filled(0x11));
    QCOMPARE(m_workspace->snapshot(), filled(0x11));
}

void TestCloneSession::retryStartsFromIdentification()
{
    bool silent = true;
    m_radio->fault = [&silent](int, const QByteArray &reply) {
        return silent ? QByteArray() : reply;
    };
    CloneSession *session = makeSession(CloneDirection::Read, QuickTimeout);
    QSignalSpy finished(session, &CloneSession::finished);
    connect(session, &CloneSession::retryRequested, session, [&] {
        QCOMPARE(session->autoRetries(), 7);
        silent = false;
        session->retry();
    });
    session->start();
    QVERIFY(finished.wait());
    QCOMPARE(session->state(), CloneSession::State::Completed);
    QCOMPARE(count(CloneProtocol::Identification), 9);
    QCOMPARE(session->autoRetries(), 0);
    QCOMPARE(m_workspace->image().at(0x000), 0x22);
}

void TestCloneSession::wrongFirstByteIsResentAtOnce()
{
    // Request 5 is read step 4; the reply timeout is far longer than the test may take.
    m_radio->fault = [](int request, QByteArray reply) {
        if (request == 5)
            reply[0] = 0x15;
        return reply;
    };
    CloneSession *session = makeSession(CloneDirection::Read, CloneTiming {0, 60000, 0, 0, 0});
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait());
    QCOMPARE(session->state(), CloneSession::State::Completed);
    QCOMPARE(session->autoRetries(), 1);
    QCOMPARE(m_link->written.size(), 142);
    QCOMPARE(m_link->written.at(4), m_link->written.at(5));
    QCOMPARE(m_link->written.at(4).toHex(), QByteArray("520ea02a"));
}

// A stray acknowledgement just before the reply to a read step shifts it by one byte, and a read
// reply starts with an acknowledgement too: the session has a whole reply's length before the
// reply's last byte comes, and takes it. That byte comes with the next reply, which is one byte
// too long: both steps are fetched again.
void TestCloneSession::strayAcknowledgementBeforeAReply()
{
    m_radio.emplace(patternImage(3));
    m_radio->fault = [late = QByteArray()](int request, const QByteArray &reply) mutable {
        if (request == 6) {
            late = reply.right(1);
            return QByteArray(1, CloneProtocol::Ack) + reply.chopped(1);
        }
        return request == 7 ? late + reply : reply;
    };
    CloneSession *session = makeSession(CloneDirection::Read, Fast);
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait());
    QCOMPARE(session->state(), CloneSession::State::Completed);

    // The same read without the stray byte.
    Workspace clean;
    clean.replaceImage(filled(0x11));
    FakeSerialLink link;
    link.responder = SimulatedRadio::responder(patternImage(3));
    QVERIFY(link.open(u"/dev/ttyUSB1"_qs, u"2400,N,8,1"_qs));
    CloneSession reference(clean, link, CloneDirection::Read);
    reference.setTiming(Fast);
    QSignalSpy referenceDone(&reference, &CloneSession::finished);
    reference.start();
    QVERIFY(referenceDone.wait());
    QCOMPARE(m_workspace->image(), clean.image());
}

void TestCloneSession::resendsAreSharedByTheSession()
{
    // Eight wrong replies spread over the session: the eighth is one too many.
    m_radio->fault = [](int request, QByteArray reply) {
        if (request % 10 == 0 && request <= 80)
            reply[0] = 0x15;
        return reply;
    };
    CloneSession *session = makeSession(CloneDirection::Read, Fast);
    QSignalSpy asked(session, &CloneSession::retryRequested);
    session->start();
    QVERIFY(asked.wait());
    QCOMPARE(session->autoRetries(), 7);
    QCOMPARE(m_radio->requests(), 80);
    QCOMPARE(m_workspace->image(), filled(0x11));
}

void TestCloneSession::progressAndLabel()
{
    m_radio->fault = [](int request, QByteArray reply) {
        if (request == 71)
            reply[0] = 0x15;
        return reply;
    };
    CloneSession *session = makeSession(CloneDirection::Read, Fast);
    QSignalSpy progress(session, &CloneSession::progressChanged);
    QSignalSpy labels(session, &CloneSession::labelChanged);
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait());
    const QString prefix = u"Completion percentage"_qs;
    QCOMPARE(labels.first().first().toString(), prefix + u":  0%"_qs);
    QCOMPARE(progress.first(), (QVariantList {0, 140}));
    // 69 data replies, then a wrong one: back to 0, counting on with the same step.
    QCOMPARE(progress.at(69), (QVariantList {69, 140}));
    QCOMPARE(labels.at(35).first().toString(), prefix + u"25%"_qs);
    QCOMPARE(progress.at(70), (QVariantList {0, 140}));
    QCOMPARE(labels.at(70).first().toString(), prefix + u":  0%"_qs);
    QCOMPARE(session->step(), 140);
    QCOMPARE(session->progress(), 139 - 69);
    QCOMPARE(labels.last().first().toString(), prefix + u"50%"_qs);

    // A whole read without a fault ends at 139 of 140, 99%.
    m_radio->fault = {};
    QVERIFY(m_link->open(u"/dev/ttyUSB0"_qs, u"2400,N,8,1"_qs));
    CloneSession again(*m_workspace, *m_link, CloneDirection::Read);
    again.setTiming(Fast);
    QSignalSpy done(&again, &CloneSession::finished);
    again.start();
    QVERIFY(done.wait());
    QCOMPARE(again.progress(), 139);
    QCOMPARE(again.label(), prefix + u"99%"_qs);
}

// A lost device cannot answer a resend, and its path may belong to another device by now: the
// session asks at once, without a resend and without opening the path again.
void TestCloneSession::unpluggedCableEndsTheResends()
{
    CloneSession *session = makeSession(CloneDirection::Read, QuickTimeout);
    m_radio->fault = [this](int request, const QByteArray &reply) {
        if (request == 30)
            m_link->unplug();
        return reply;
    };
    QSignalSpy asked(session, &CloneSession::retryRequested);
    session->start();
    QVERIFY(asked.wait());
    QCOMPARE(session->autoRetries(), 0);
    QCOMPARE(m_link->openedPorts, QStringList {u"/dev/ttyUSB0"_qs});
    QVERIFY(!m_link->isOpen());
    QTest::qWait(3 * QuickTimeout.replyTimeout);
    QCOMPARE(asked.count(), 1);
    session->cancel();
    QCOMPARE(session->state(), CloneSession::State::Cancelled);
    QCOMPARE(m_workspace->image(), filled(0x11));
}

QTEST_GUILESS_MAIN(TestCloneSession)
#include "test_clone_session.moc"
