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
    void failuresReturnToIdle_data();
    void failuresReturnToIdle();
    void portCannotOpen();
    void requestsDuringAnAdjustFollowIt();
    void leaveDuringEntryFollowsIt();

private:
    // The radio: 18 bytes for the entry code, the value for a read, one byte for the rest,
    // nothing for End; silent from the request with number `m_silentFrom` on (from 1).
    QByteArray answer(const QByteArray &request);
    void runToActive(int code);
    QList<QByteArray> writtenSince(int first) const { return m_link->written.mid(first); }

    FakeSerialLink *m_link = nullptr;
    TuningSession *m_session = nullptr;
    QSignalSpy *m_states = nullptr;
    int m_silentFrom = 0;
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
    if (request == TuningProtocol::endRequest() || (m_silentFrom > 0 && m_requests >= m_silentFrom))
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

void TestTuningSession::failuresReturnToIdle_data()
{
    QTest::addColumn<int>("silentFrom");
    QTest::addColumn<int>("replyBytes");
    QTest::addColumn<QByteArray>("readReply");
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<int>("requests");
    const QByteArray read = QByteArray::fromHex("548000");
    QTest::newRow("silent at the entry") << 1 << -1 << read << false << 1;
    QTest::newRow("silent at the read") << 2 << -1 << read << false << 2;
    QTest::newRow("entry reply too short") << 0 << 17 << read << false << 1;
    QTest::newRow("read reply too short") << 0 << -1 << read.left(2) << false << 2;
    QTest::newRow("silent at an adjust") << 3 << -1 << read << true << 3;
}

void TestTuningSession::failuresReturnToIdle()
{
    QFETCH(int, silentFrom);
    QFETCH(int, replyBytes);
    QFETCH(QByteArray, readReply);
    QFETCH(bool, adjust);
    QFETCH(int, requests);
    m_silentFrom = silentFrom;
    m_readReply = readReply;
    m_session->run(Device, 0);
    if (adjust) {
        QTRY_COMPARE(m_session->state(), State::Active);
        m_replyBytes = replyBytes;
        m_session->adjust(5);
    } else {
        m_replyBytes = replyBytes;
    }
    QTRY_COMPARE(m_session->state(), State::Idle);
    QCOMPARE(m_link->written.size(), requests);
    QVERIFY(!m_link->isOpen());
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
