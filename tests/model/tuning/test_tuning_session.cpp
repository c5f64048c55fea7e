#include "fake_serial_link.h"
#include "model/tuning/tuning_protocol.h"
#include "model/tuning/tuning_session.h"

#include <QSignalSpy>
#include <QTest>

using State = TuningSession::State;

namespace {

const QByteArray EntryCode = "QWERTY";
const QString Device = u"/dev/ttyFAKE"_qs;
// The logic without the radio's pauses; replies come at once from the fake link.
const TuningTiming Quick {0, 50, 20, 0, 1};

QList<State> states(const QSignalSpy &spy)
{
    QList<State> list;
    for (const QList<QVariant> &arguments : spy)
        list.append(arguments.first().value<State>());
    return list;
}

} // namespace

// The test-mode exchanges against a scripted radio: the requests of each exchange in order,
// the states they pass, the port opened for each exchange only, and the ways they fail.
class TestTuningSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void runAdjustStore();
    void cancelLeavesWithoutStoring();
    void silenceLeavesTestModeAndIsReported_data();
    void silenceLeavesTestModeAndIsReported();
    void portCannotOpen();
    void requestsDuringAnAdjustFollowIt();
    void leaveDuringEntryFollowsIt();

private:
    // The radio: 18 bytes for the entry code, the value for a read, one byte for the rest,
    // nothing for End; silent from the request with number `m_silentFrom` on (from 1), up to
    // the one numbered `m_silentTo` (0: for good).
    QByteArray answer(const QByteArray &request);
    void runToActive(int code);
    QList<QByteArray> writtenSince(int first) const { return m_link->written.mid(first); }

    FakeSerialLink *m_link = nullptr;
    TuningSession *m_session = nullptr;
    QSignalSpy *m_states = nullptr;
    int m_silentFrom = 0;
    int m_silentTo = 0;
    int m_requests = 0;
    QByteArray m_readReply;
    int m_replyBytes = -1; // when set, every reply is cut to this many bytes
};

void TestTuningSession::init()
{
    m_link = new FakeSerialLink;
    m_link->responder = [this](const QByteArray &request) {
        return answer(request);
    };
    m_session = new TuningSession(*m_link, EntryCode);
    m_session->setTiming(Quick);
    m_states = new QSignalSpy(m_session, &TuningSession::stateChanged);
    m_silentFrom = 0;
    m_silentTo = 0;
    m_requests = 0;
    m_readReply = QByteArray::fromHex("548000");
    m_replyBytes = -1;
}

void TestTuningSession::cleanup()
{
    delete m_states;
    delete m_session;
    delete m_link;
}

QByteArray TestTuningSession::answer(const QByteArray &request)
{
    ++m_requests;
    const bool silent = m_silentFrom > 0 && m_requests >= m_silentFrom
        && (m_silentTo == 0 || m_requests < m_silentTo);
    if (request == TuningProtocol::endRequest() || silent)
        return {};
    QByteArray reply = request == EntryCode ? QByteArray(18, '\x06')
        : request.startsWith('T')           ? m_readReply
                                            : QByteArray("\x06");
    return m_replyBytes >= 0 ? reply.left(m_replyBytes) : reply;
}

void TestTuningSession::runToActive(int code)
{
    m_session->run(Device, code);
    QTRY_COMPARE(m_session->state(), State::Active);
}

void TestTuningSession::runAdjustStore()
{
    QSignalSpy read(m_session, &TuningSession::valueRead);
    runToActive(0);
    QCOMPARE(m_link->written, (QList<QByteArray> {EntryCode, QByteArray::fromHex("54000200")}));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().first().toInt(), 0x80);
    QCOMPARE(m_session->lastReadValue(), 0x80);
    QVERIFY(!m_link->isOpen());

    m_session->adjust(200);
    QCOMPARE(m_session->state(), State::Adjusting);
    QTRY_COMPARE(m_session->state(), State::Active);
    m_session->store(200);
    QCOMPARE(m_session->state(), State::Storing);
    QTRY_COMPARE(m_session->state(), State::Idle);
    QCOMPARE(writtenSince(2),
        (QList<QByteArray> {
            QByteArray::fromHex("4100C800"), "done", QByteArray::fromHex("5701AEE2C800"), "DONE"}));
    QCOMPARE(states(*m_states),
        (QList<State> {State::Entering, State::Reading, State::Active, State::Adjusting,
            State::Active, State::Storing, State::Idle}));
    // One port opening for each exchange, at the test mode's line settings; closed after it.
    QCOMPARE(m_link->openedPorts, QStringList(3, Device));
    QCOMPARE(m_link->openedSettings, QStringList(3, u"2400,N,8,2"_qs));
    QVERIFY(!m_link->isOpen());
}

void TestTuningSession::cancelLeavesWithoutStoring()
{
    m_readReply = QByteArray::fromHex("541A60");
    runToActive(6);
    QCOMPARE(m_session->lastReadValue(), 300);
    m_session->leave();
    QCOMPARE(m_session->state(), State::Leaving);
    QTRY_COMPARE(m_session->state(), State::Idle);
    QCOMPARE(writtenSince(2), (QList<QByteArray> {"done", "DONE"}));
    // Idle again: another Run enters afresh.
    runToActive(6);
}

void TestTuningSession::silenceLeavesTestModeAndIsReported_data()
{
    QTest::addColumn<int>("silentFrom");
    QTest::addColumn<int>("silentTo");
    QTest::addColumn<int>("replyBytes");
    QTest::addColumn<QByteArray>("readReply");
    QTest::addColumn<QString>("then"); // what is asked once Active
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<TuningSession::Lost>("lost");
    using Lost = TuningSession::Lost;
    const QByteArray read = QByteArray::fromHex("548000");
    const QStringList leftAfterRead {u"entry"_qs, u"read"_qs, u"done"_qs, u"DONE"_qs};
    QTest::newRow("silent at the entry")
        << 1 << 0 << -1 << read << QString() << QStringList {u"entry"_qs} << Lost::NoAnswer;
    QTest::newRow("silent from the read")
        << 2 << 0 << -1 << read << QString() << QStringList {u"entry"_qs, u"read"_qs, u"done"_qs}
        << Lost::StillInTestMode;
    QTest::newRow("read lost once")
        << 2 << 3 << -1 << read << QString() << leftAfterRead << Lost::LeftTestMode;
    QTest::newRow("entry reply too short")
        << 0 << 0 << 17 << read << QString() << QStringList {u"entry"_qs, u"done"_qs, u"DONE"_qs}
        << Lost::LeftTestMode;
    QTest::newRow("read reply too short")
        << 0 << 0 << -1 << read.left(2) << QString() << leftAfterRead << Lost::LeftTestMode;
    QTest::newRow("silent from an adjust")
        << 3 << 0 << -1 << read << u"adjust"_qs
        << QStringList {u"entry"_qs, u"read"_qs, u"adjust"_qs, u"done"_qs} << Lost::StillInTestMode;
    QTest::newRow("adjust lost once")
        << 3 << 4 << -1 << read << u"adjust"_qs
        << QStringList {u"entry"_qs, u"read"_qs, u"adjust"_qs, u"done"_qs, u"DONE"_qs}
        << Lost::LeftTestMode;
    QTest::newRow("silent at the leave")
        << 3 << 0 << -1 << read << u"leave"_qs << QStringList {u"entry"_qs, u"read"_qs, u"done"_qs}
        << Lost::StillInTestMode;
    QTest::newRow("store lost after the leave")
        << 4 << 0 << -1 << read << u"store"_qs
        << QStringList {u"entry"_qs, u"read"_qs, u"done"_qs, u"store"_qs, u"DONE"_qs}
        << Lost::LeftTestMode;
}

// A radio that stops answering is reported, never dropped in silence: at the entry code as
// not answering; later the session first tries to take it out of test mode (Leave, End) and
// tells whether that worked. Then a new Run starts afresh.
void TestTuningSession::silenceLeavesTestModeAndIsReported()
{
    QFETCH(int, silentFrom);
    QFETCH(int, replyBytes);
    QFETCH(QByteArray, readReply);
    QFETCH(QString, then);
    QFETCH(int, silentTo);
    QSignalSpy lost(m_session, &TuningSession::answerLost);
    m_silentFrom = silentFrom;
    m_silentTo = silentTo;
    m_readReply = readReply;
    m_replyBytes = replyBytes;
    m_session->run(Device, 0);
    if (!then.isEmpty()) {
        QTRY_COMPARE(m_session->state(), State::Active);
        if (then == u"adjust"_qs)
            m_session->adjust(5);
        else if (then == u"store"_qs)
            m_session->store(5);
        else
            m_session->leave();
    }
    QTRY_COMPARE(lost.size(), 1);
    QCOMPARE(m_session->state(), State::Idle);
    QTEST(lost.first().first().value<TuningSession::Lost>(), "lost");
    QStringList requests;
    for (const QByteArray &request : std::as_const(m_link->written)) {
        requests.append(request == EntryCode ? u"entry"_qs
                : request.startsWith('T')    ? u"read"_qs
                : request.startsWith('A')    ? u"adjust"_qs
                : request.startsWith('W')    ? u"store"_qs
                                             : QString::fromLatin1(request));
    }
    QTEST(requests, "requests");
    QVERIFY(!m_link->isOpen());
    m_silentFrom = 0;
    m_replyBytes = -1;
    m_readReply = QByteArray::fromHex("548000");
    runToActive(0);
}

void TestTuningSession::portCannotOpen()
{
    m_link->openError = u"Permission denied"_qs;
    QSignalSpy failed(m_session, &TuningSession::openFailed);
    m_session->run(Device, 0);
    QCOMPARE(m_session->state(), State::Idle);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first(), (QVariantList {u"/dev/ttyFAKE"_qs, u"Permission denied"_qs}));
    QVERIFY(m_link->written.isEmpty());
    QVERIFY(m_states->isEmpty());
}

void TestTuningSession::requestsDuringAnAdjustFollowIt()
{
    runToActive(0);
    // Values changed while an adjustment is on its way: the radio ends at the last one.
    m_session->adjust(10);
    m_session->adjust(11);
    m_session->adjust(12);
    QTRY_COMPARE(m_session->state(), State::Active);
    QCOMPARE(writtenSince(2),
        (QList<QByteArray> {QByteArray::fromHex("41000A00"), QByteArray::fromHex("41000C00")}));
    // OK while an adjustment is on its way stores once it is acknowledged.
    m_session->adjust(13);
    m_session->store(14);
    m_session->adjust(15); // too late: the store is under way
    QTRY_COMPARE(m_session->state(), State::Idle);
    QCOMPARE(writtenSince(4),
        (QList<QByteArray> {
            QByteArray::fromHex("41000D00"), "done", QByteArray::fromHex("5701AEE20E00"), "DONE"}));
}

void TestTuningSession::leaveDuringEntryFollowsIt()
{
    m_session->run(Device, 0);
    m_session->leave();
    m_session->store(9); // nothing to store before the value has been read
    QTRY_COMPARE(m_session->state(), State::Idle);
    QCOMPARE(writtenSince(2), (QList<QByteArray> {"done", "DONE"}));
}

QTEST_GUILESS_MAIN(TestTuningSession)
#include "test_tuning_session.moc"
