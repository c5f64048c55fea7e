/*
 * Follows user tones from typed text to image bytes and back. ctcssCell and dcsCell turn typed
 * text into a cell or refuse it, store writes a whole table of cells into an image, and read
 * rebuilds the table from it. The tests change a table obtained from read, store it, and compare
 * raw bytes, so the layout is checked apart from the code that reads it.
 */
#include "model/channels/tone_table.h"
#include "model/channels/user_tone_slots.h"
#include "model/image/memory_image.h"
#include "model/settings/user_tone_table.h"

#include <QTest>

using namespace UserToneTable;

// The user CTCSS and DCS slots, their empty bits and the enable flag.
class TestUserToneTable : public QObject
{
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void emptyingKeepsTheRangeIndex();
    void flagKeepsTheOtherBits();
};

// A typed cell committed, stored into one slot of a blank image and read back: user CTCSS slot
// 3 (3 bytes at 0xF06, empty bit 2 of 0xF50) or user DCS slot 12 (2 bytes at 0xF46, empty
// bit 3 of 0xF53). A null cell: the text is refused.
void TestUserToneTable::cells_data()
{
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("stored");
    const auto row = [](const QString &tone, const char *name, const QString &typed,
                         const QString &cell, const char *stored) {
        QTest::newRow(name) << tone << typed << cell << QByteArray::fromHex(stored);
    };
    // The CTCSS bytes are the four digits of the tone in tenths, two to a byte, then a range
    // index: 88.5 gives 08 85 01. The DCS digits are octal and stored as a number, high byte
    // first: 754 is 7*64 + 5*8 + 4 = 492, or 01 EC.
    const QString ctcss = u"QT003"_qs, dcs = u"DT012I"_qs;
    row(ctcss, "88.5", u"88.5"_qs, u"88.5"_qs, "088501");
    row(ctcss, "59 clamps to 60.0", u"59"_qs, u"60.0"_qs, "060000");
    row(ctcss, "300 clamps to 260.0", u"300"_qs, u"260.0"_qs, "260009");
    row(ctcss, "229.1, range 9", u"229.1"_qs, u"229.1"_qs, "229109");
    row(ctcss, "229.0, range 8", u"229.0"_qs, u"229.0"_qs, "229008");
    row(ctcss, "79.7, range 1", u"79.7"_qs, u"79.7"_qs, "079701");
    row(ctcss, "70 gains a decimal", u"70"_qs, u"70.0"_qs, "070000");
    row(ctcss, "two decimals round", u"88.55"_qs, u"88.6"_qs, "088601");
    row(ctcss, "leading point", u".5"_qs, u"60.0"_qs, "060000");
    row(ctcss, "a lone point", u"."_qs, QString(), "");
    row(ctcss, "two points", u"8.8.5"_qs, QString(), "");
    row(dcs, "DCS 7", u"7"_qs, u"007"_qs, "0007");
    row(dcs, "DCS 23", u"23"_qs, u"023"_qs, "0013");
    row(dcs, "DCS 400", u"400"_qs, u"400"_qs, "0100");
    row(dcs, "DCS 754", u"754"_qs, u"754"_qs, "01EC");
    row(dcs, "DCS not octal", u"8"_qs, QString(), "");
}

void TestUserToneTable::cells()
{
    QFETCH(QString, tone);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QByteArray, stored);
    const bool isDcs = tone.startsWith(u"DT");
    const auto committed = isDcs ? dcsCell(typed) : ctcssCell(typed);
    // Refused rows carry a null cell, so this checks acceptance and refusal alike.
    QCOMPARE(committed.has_value(), !cell.isNull());
    if (!committed)
        return;
    QCOMPARE(*committed, cell);

    MemoryImage image;
    Slots table = read(image);
    (isDcs ? table.dcs[11] : table.ctcss[2]) = cell;
    store(image, table);
    // DCS slot 12 has index 11, hence 11 * 2 = 22 bytes past 0xF30. A clear empty bit marks a
    // defined slot: index 11 clears bit 3 of the second DCS byte, leaving F7.
    QCOMPARE(image.read(isDcs ? 0xF30 + 22 : 0xF06, int(stored.size())), stored);
    // Only this slot is defined.
    QCOMPARE(image.read(0xF50, 4), QByteArray::fromHex(isDcs ? "FFFFFFF7" : "FBFFFFFF"));
    QCOMPARE(read(image), table);
    QVERIFY(!UserToneSlots::slotEmpty(image, ToneTable().indexOf(tone)));
}

void TestUserToneTable::emptyingKeepsTheRangeIndex()
{
    MemoryImage image;
    // All zero bits make every slot defined, so the slots cleared below really change from defined
    // to empty.
    image.fill(0);
    Slots table = read(image);
    QCOMPARE(table.ctcss[0], u"0.0"_qs);
    table.ctcss[0] = u"100.0"_qs;
    table.ctcss[15].clear();
    table.dcs[0].clear();
    store(image, table);
    QCOMPARE(image.read(0xF00, 3), QByteArray::fromHex("100002"));
    // Slot 16 starts at 0xF00 + 15 * 3 = 0xF2D. Emptying sets its two digit bytes to FF and leaves
    // the third as it was.
    QCOMPARE(image.read(0xF2D, 3), QByteArray::fromHex("FFFF00"));
    QCOMPARE(image.read(0xF30, 2), QByteArray::fromHex("FFFF"));
    // CTCSS index 15 sets bit 7 of the second byte, and DCS index 0 sets bit 0 of the third.
    QCOMPARE(image.read(0xF50, 4),
        QByteArray::fromHex("0080"
                            "0100"));
    QCOMPARE(read(image).ctcss[15], QString());
}

void TestUserToneTable::flagKeepsTheOtherBits()
{
    MemoryImage image = defaultImage(); // 0xE97 = 0xCE
    Slots table = read(image);
    QVERIFY(table.enabled);
    table.enabled = false;
    store(image, table);
    // The flag is the top bit: 0xCE without 0x80 is 0x4E, and the lower seven bits stay.
    QCOMPARE(image.at(0xE97), quint8(0x4E));
    QVERIFY(!read(image).enabled);
}

QTEST_GUILESS_MAIN(TestUserToneTable)
#include "test_user_tone_table.moc"
