/*
 * Checks MemoryMapTable as a plain model, with no view or editor widget: how an image's bytes
 * appear as cells, how typed text and keys are filtered and committed, where Enter goes next, and
 * what OK writes to a Workspace. Committing text changes the table's own copy, and writeChanges
 * later carries the edits over to the workspace. Qt Test runs committedText and enterMovement once
 * for each row of their _data slots, and QFETCH picks the values up by column name.
 */
#include "gui/memory_map/memory_map_table.h"
#include "model/edits/workspace.h"
#include "test_images.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

// The memory map's copy of the image as hex cells, its editor rules and its OK.
class TestMemoryMapTable : public QObject
{
    Q_OBJECT

private slots:
    void cellsAndHeaders();
    void committedText_data();
    void committedText();
    void editorKeys();
    void enterMovement_data();
    void enterMovement();
    void okWritesOnlyWhatTheMapChanged();
};

void TestMemoryMapTable::cellsAndHeaders()
{
    MemoryImage image = defaultImage();
    // A cell's row is the address divided by 16 and its column the remainder, so 0xE91 is row
    // 0xE9, column 1.
    image.set(0xE91, 0xAB);
    image.set(0x003, 0x07);
    MemoryMapTable table(image);
    // Attached before the queries below, the tester reports breaches of the item model contract as
    // test failures.
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(table.rowCount(), 256);
    QCOMPARE(table.columnCount(), 16);
    QCOMPARE(table.data(table.index(0xE9, 1)).toString(), u"AB"_qs);
    QCOMPARE(table.data(table.index(0, 3)).toString(), u"07"_qs);
    QCOMPARE(table.headerData(0xE9, Qt::Vertical).toString(), u"E9"_qs);
    QCOMPARE(table.headerData(255, Qt::Vertical).toString(), u"FF"_qs);
    QCOMPARE(table.headerData(0, Qt::Vertical).toString(), u"0"_qs);
    QCOMPARE(table.headerData(15, Qt::Horizontal).toString(), u"F"_qs);
    QCOMPARE(MemoryMapTable::addressText(0xE9, 1), u"E91"_qs);
    // The row's hex text is not padded: row 0 gives "0", then the column digit "3" follows.
    QCOMPARE(MemoryMapTable::addressText(0, 3), u"03"_qs);
    // The value is decimal: 0xAB is 10 * 16 + 11 = 171.
    QCOMPARE(table.valueText(0xE9, 1), u"171"_qs);
}

void TestMemoryMapTable::committedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("byte");
    QTest::newRow("two digits") << u"AB"_qs << 0xAB;
    QTest::newRow("empty") << u""_qs << 0xFF;
    QTest::newRow("one digit") << u"7"_qs << 0x07;
    QTest::newRow("zero") << u"00"_qs << 0x00;
}

void TestMemoryMapTable::committedText()
{
    QFETCH(QString, typed);
    QFETCH(int, byte);
    // The fill differs from each expected byte, so a commit that did nothing would fail and each
    // row must signal one change.
    MemoryMapTable table(filled(0x55));
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    table.commitText(2, 5, typed);
    QCOMPARE(table.copy().at(2, 5), byte);
    QCOMPARE(table.cellText(2, 5).size(), 2);
    QCOMPARE(changed.count(), 1);
}

void TestMemoryMapTable::editorKeys()
{
    QCOMPARE(MemoryMapTable::editorKey(u'a', 0, false), u'A');
    QCOMPARE(MemoryMapTable::editorKey(u'b', 1, false), u'B');
    QVERIFY(MemoryMapTable::editorKey(u'c', 2, false).isNull()); // a third digit
    // Two digits are already present, yet the key passes because the last argument is true.
    QCOMPARE(MemoryMapTable::editorKey(u'c', 2, true), u'C');
    QVERIFY(MemoryMapTable::editorKey(u'g', 0, false).isNull());
    QVERIFY(MemoryMapTable::editorKey(u' ', 0, false).isNull());
    QCOMPARE(MemoryMapTable::openingDigit(Qt::Key_A), u'A');
    QCOMPARE(MemoryMapTable::openingDigit(Qt::Key_7), u'7');
    QVERIFY(!MemoryMapTable::openingDigit(Qt::Key_G));
    QVERIFY(!MemoryMapTable::openingDigit(Qt::Key_Space));
}

void TestMemoryMapTable::enterMovement_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<int>("nextColumn");
    QTest::newRow("next column") << 0 << 3 << 0 << 4;
    QTest::newRow("next row") << 0 << 15 << 1 << 0;
    QTest::newRow("last wrapping row") << 126 << 15 << 127 << 0;
    // Rows count from 0 here, so row 127 is the 128th.
    QTest::newRow("stays from row 128 on") << 127 << 15 << 127 << 15;
    QTest::newRow("last cell") << 255 << 15 << 255 << 15;
}

void TestMemoryMapTable::enterMovement()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, nextRow);
    QFETCH(int, nextColumn);
    QCOMPARE(MemoryMapTable::nextCell(row, column), std::pair(nextRow, nextColumn));
}

// A byte another window changed while the map was open survives OK: the map writes back
// only its own edits, and without edits nothing at all.
void TestMemoryMapTable::okWritesOnlyWhatTheMapChanged()
{
    Workspace workspace;
    MemoryMapTable table(workspace.image());
    setByte(workspace, 0x100, 0x12);
    // Created after setByte, so that the other window's change is not counted.
    QSignalSpy changes(&workspace, &Workspace::imageChanged);

    QVERIFY(!table.writeChanges(workspace, u"Memory Map"_qs));
    QCOMPARE(changes.count(), 0);

    table.commitText(0x20, 1, u"3C"_qs);
    table.commitText(0x20, 2, u"FF"_qs); // typed over with the byte it held
    QVERIFY(table.writeChanges(workspace, u"Memory Map"_qs));
    // Both commits go out in one signal, whose diff holds only 0x201, from row 0x20, column 1.
    QCOMPARE(changes.count(), 1);
    const ImageDiff diff = changes.at(0).at(0).value<ImageDiff>();
    QCOMPARE(diff.byteCount(), 1);
    QCOMPARE(workspace.image().at(0x201), 0x3C);
    QCOMPARE(workspace.image().at(0x100), 0x12);
}

// Runs on a QCoreApplication, so no slot here may create a widget.
QTEST_GUILESS_MAIN(TestMemoryMapTable)
#include "test_memory_map_table.moc"
