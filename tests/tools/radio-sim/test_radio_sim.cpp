#include "radio_memory.h"
#include "radio_protocol.h"

#include <QTest>

// The simulated radio's side of the protocols, which the end-to-end tests and the service
// tools rely on.
class TestRadioSim : public QObject
{
    Q_OBJECT

private slots:
    void cloneSession();
    void writeSessionEndsWithSave();
    void testModeSession();
    void testModeOnlyWhenEnabled();
};

namespace {

RadioMemory patterned()
{
    MemoryImage image;
    for (int a = 0; a < MemoryImage::Size; ++a)
        image.set(a, static_cast<quint8>(a));
    return RadioMemory(image);
}

QByteArray replyTo(RadioProtocol &protocol, const QByteArray &bytes)
{
    QByteArray replies;
    for (const RadioProtocol::Message &message : protocol.feed(bytes))
        replies += message.reply;
    return replies;
}

} // namespace

void TestRadioSim::cloneSession()
{
    RadioMemory memory = patterned();
    RadioProtocol protocol(memory, BandLimits {1360, 1740, 4000, 0x9000}, false);
    // A modem probe before the session is ignored; the identification may come in pieces.
    QCOMPARE(replyTo(protocol, "ATI1\rXTZ"), QByteArray());
    QCOMPARE(replyTo(protocol, "R47").toHex(), QByteArray("065a523437534d000000055006cc0fa09000"));
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("520EA200")).toHex(),
        "06" + memory.image().read(0x200, 14).toHex());
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("5210B260")).toHex(),
        "06" + memory.image().read(0xF50, 16).toHex());
    // Radio addresses that hold nothing read as 0xFF.
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("5204B200")).toHex(), QByteArray("06ffffffff"));
    const QList<RadioProtocol::Message> end = protocol.feed("DONE");
    QCOMPARE(end.size(), 1);
    QVERIFY(end.first().reply.isEmpty());
    QVERIFY(!end.first().endsWrite);
    // After the session, reads are not answered until the next identification.
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("520EA000")), QByteArray());
}

void TestRadioSim::writeSessionEndsWithSave()
{
    RadioMemory memory;
    RadioProtocol protocol(memory, BandLimits {}, false);
    replyTo(protocol, "XTZR47");
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("5702B211ABCD")), QByteArray("\x06"));
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("5703AED3090A1B")), QByteArray("\x06"));
    QCOMPARE(memory.image().read(0xF01, 2), QByteArray::fromHex("ABCD"));
    QCOMPARE(memory.image().read(0xED3, 3), QByteArray::fromHex("090A1B"));
    QVERIFY(protocol.feed("DONE").first().endsWrite);
    // A cancelled write ends the session without a save.
    replyTo(protocol, "XTZR47");
    replyTo(protocol, QByteArray::fromHex("5701A00042"));
    const QList<RadioProtocol::Message> cancel = protocol.feed("E");
    QCOMPARE(cancel.first().trace, u"cancel"_qs);
    QVERIFY(protocol.feed("DONE").isEmpty());
}

void TestRadioSim::testModeSession()
{
    RadioMemory memory;
    memory.write(0xAEE2, "\x80");
    memory.write(0xAEEC, "\x1A\x60");
    RadioProtocol protocol(memory, BandLimits {}, true);
    protocol.setEntryCode("QWERTY");
    // Only the entry code opens test mode.
    QCOMPARE(replyTo(protocol, "ZRTUNE"), QByteArray());
    QCOMPARE(replyTo(protocol, "QWERTY"), QByteArray(18, '\x06'));
    // Read value: the stored value until an adjustment, then the adjusted one.
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("54000200")).toHex(), QByteArray("548000"));
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("54060200")).toHex(), QByteArray("541a60"));
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("4100C800")), QByteArray("\x06"));
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("54000200")).toHex(), QByteArray("54c800"));
    QCOMPARE(memory.read(0xAEE2, 1), QByteArray("\x80"));
    // Leave, store, end.
    QCOMPARE(replyTo(protocol, "done"), QByteArray("\x06"));
    // A code the radio does not know reads as empty memory.
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("54C80200")).toHex(), QByteArray("54ff00"));
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("5701AEE2C800")), QByteArray("\x06"));
    // Each Store is shown with the value it stored, traced or not.
    const RadioProtocol::Message store = protocol.feed(QByteArray::fromHex("5702AEEC0E20")).first();
    QCOMPARE(store.reply, QByteArray("\x06"));
    QCOMPARE(store.trace, u"test-store AEEC 0E 20 = 398"_qs);
    QVERIFY(store.shown);
    // A test session that stored ends like a write session: --save saves the memory.
    const RadioProtocol::Message end = protocol.feed("DONE").first();
    QVERIFY(end.reply.isEmpty());
    QVERIFY(end.endsWrite);
    QCOMPARE(memory.read(0xAEE2, 2).toHex(), QByteArray("c8ff"));
    QCOMPARE(memory.read(0xAEEC, 2).toHex(), QByteArray("0e20"));
}

void TestRadioSim::testModeOnlyWhenEnabled()
{
    RadioMemory memory;
    RadioProtocol protocol(memory, BandLimits {}, false);
    QCOMPARE(replyTo(protocol, "QWERTY"), QByteArray());
    QCOMPARE(replyTo(protocol, QByteArray::fromHex("54000200")), QByteArray());
}

QTEST_GUILESS_MAIN(TestRadioSim)
#include "test_radio_sim.moc"
