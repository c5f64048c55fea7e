/*
 * Checks how typed CTCSS and DCS texts are normalised, encoded into the memory image and read
 * back. The two table-driven tests commit a text, put the result in one slot of a table read from
 * a fresh image and store it, then compare the raw bytes, the empty bits and a second read. The
 * other two start from prepared images, to show which bytes and bits a store must leave alone.
 */
#include "channels/user_tone_slots.h"
#include "core/memory_image.h"
#include "core/tone_table.h"
#include "settings/user_tone_table.h"

#include <QTest>

using namespace UserToneTable;

// The user CTCSS and DCS slots, their empty bits and the enable flag.
class TestUserToneTable : public QObject
{
    Q_OBJECT

private slots:
    void ctcssCells_data();
    void ctcssCells();
    void dcsCells_data();
    void dcsCells();
    void emptyingKeepsTheRangeIndex();
    void flagKeepsTheOtherBits();
};

void TestUserToneTable::ctcssCells_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell"); // null: refused
    QTest::addColumn<QByteArray>("stored"); // slot 3's bytes
    // Two bytes hold the tone in tenths as four decimal digits, the third its range index: 88.5 is
    // 0885, stored as 08 85, then 01.
    QTest::newRow("88.5") << u"88.5"_qs << u"88.5"_qs << QByteArray::fromHex("088501");
    QTest::newRow("59 clamps to 60.0") << u"59"_qs << u"60.0"_qs << QByteArray::fromHex("060000");
    QTest::newRow("300 clamps to 260.0")
        << u"300"_qs << u"260.0"_qs << QByteArray::fromHex("260009");
    // This row and the next pin a range boundary: 229.0 still gets index 8, 229.1 already gets 9.
    QTest::newRow("229.1, range 9") << u"229.1"_qs << u"229.1"_qs << QByteArray::fromHex("229109");
    QTest::newRow("229.0, range 8") << u"229.0"_qs << u"229.0"_qs << QByteArray::fromHex("229008");
    QTest::newRow("79.7, range 1") << u"79.7"_qs << u"79.7"_qs << QByteArray::fromHex("079701");
    QTest::newRow("70 gains a decimal") << u"70"_qs << u"70.0"_qs << QByteArray::fromHex("070000");
    QTest::newRow("two decimals round")
        << u"88.55"_qs << u"88.6"_qs << QByteArray::fromHex("088601");
    // A missing whole part is accepted, and the value then clamps to the lower limit as 59 does.
    QTest::newRow("leading point") << u".5"_qs << u"60.0"_qs << QByteArray::fromHex("060000");
    QTest::newRow("a lone point") << u"."_qs << QString() << QByteArray();
    QTest::newRow("two points") << u"8.8.5"_qs << QString() << QByteArray();
}

void TestUserToneTable::ctcssCells()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QByteArray, stored);
    const auto committed = ctcssCell(typed);
    QCOMPARE(committed.has_value(), !cell.isNull());
    if (!committed)
        return;
    QCOMPARE(*committed, cell);

    MemoryImage image;
    Slots table = read(image);
    table.ctcss[2] = cell;
    store(image, table);
    // CTCSS slots take three bytes each from 0xF00, so index 2 starts at 0xF06.
    QCOMPARE(image.read(0xF06, 3), stored);
    // A set bit marks an empty slot; 0xFB is all ones except bit 2.
    QCOMPARE(image.at(0xF50), quint8(0xFB)); // only slot 3 is defined
    QCOMPARE(read(image), table);
    QVERIFY(!UserToneSlots::slotEmpty(image, ToneTable().indexOf(u"QT003"_qs)));
}

void TestUserToneTable::dcsCells_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("stored"); // slot 12's bytes
    QTest::newRow("7") << u"7"_qs << u"007"_qs << QByteArray::fromHex("0007");
    // The digits are octal and stored as a big-endian number: 23 is 2 * 8 + 3 = 19, or 0x0013.
    QTest::newRow("23") << u"23"_qs << u"023"_qs << QByteArray::fromHex("0013");
    QTest::newRow("400") << u"400"_qs << u"400"_qs << QByteArray::fromHex("0100");
    QTest::newRow("754") << u"754"_qs << u"754"_qs << QByteArray::fromHex("01EC");
    QTest::newRow("not octal") << u"8"_qs << QString() << QByteArray();
}

void TestUserToneTable::dcsCells()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QByteArray, stored);
    const auto committed = dcsCell(typed);
    QCOMPARE(committed.has_value(), !cell.isNull());
    if (!committed)
        return;
    QCOMPARE(*committed, cell);

    MemoryImage image;
    Slots table = read(image);
    table.dcs[11] = cell;
    store(image, table);
    QCOMPARE(image.read(0xF30 + 22, 2), stored);
    QCOMPARE(image.at(0xF53), quint8(0xF7)); // slot 12 is bit 3 of 0xF53
    QCOMPARE(image.at(0xF52), quint8(0xFF));
    QCOMPARE(read(image), table);
    QVERIFY(!UserToneSlots::slotEmpty(image, ToneTable().indexOf(u"DT012I"_qs)));
}

void TestUserToneTable::emptyingKeepsTheRangeIndex()
{
    MemoryImage image;
    image.fill(0);
    Slots table = read(image);
    // Clear bits mean defined slots, so a zeroed image reads as 0.0; reading does not clamp to
    // 60.0 as typing does.
    QCOMPARE(table.ctcss[0], u"0.0"_qs);
    table.ctcss[0] = u"100.0"_qs;
    table.ctcss[15].clear();
    table.dcs[0].clear();
    store(image, table);
    QCOMPARE(image.read(0xF00, 3), QByteArray::fromHex("100002"));
    // Emptying overwrites the two digit bytes with FF but leaves the range byte, here 00.
    QCOMPARE(image.read(0xF2D, 3), QByteArray::fromHex("FFFF00"));
    QCOMPARE(image.read(0xF30, 2), QByteArray::fromHex("FFFF"));
    // CTCSS slot 16 is bit 7 of the second byte (0x80), DCS slot 1 is bit 0 of the third (0x01).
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
    // 0xCE is 1100 1110 in binary; clearing bit 7 alone gives 0x4E.
    QCOMPARE(image.at(0xE97), quint8(0x4E));
    QVERIFY(!read(image).enabled);
}

QTEST_GUILESS_MAIN(TestUserToneTable)
#include "test_user_tone_table.moc"
