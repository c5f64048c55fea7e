/*
 * Checks the rules for editing one grid cell: which cell and editor a click or key opens, which
 * keys a text editor takes, what the lists hold, and what becomes of a text or choice when it is
 * validated. For validation a row is written as twelve cells joined by bars, stored in the
 * workspace through ChannelRows, changed by CellEditRules and read back through the same table.
 * The expected cells are therefore what the record holds afterwards, and an edit may move cells
 * besides the edited one.
 */
#include "channel_test_rows.h"
#include "model/edits/cell_edit_rules.h"
#include "model/edits/workspace.h"

#include <QTest>

using Verdict = CellEditRules::Verdict;
// Test-data columns are typed by Qt's meta types, so the enum is declared as one before addColumn
// and QFETCH use it. The macro must stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(CellEditRules::Verdict)

namespace {

const QString Empty = QStringLiteral("|||||||||||");
// Five of the options (Low, Narrow, No, On, On) differ from those of a new channel, so an edit
// that reset them to the defaults would show.
const QString Programmed
    = QStringLiteral("145.12500|145.12500|67.0|D023N|Low|Narrow|No|Off|On|On|Off|AB");

} // namespace

class TestCellEditRules : public QObject
{
    Q_OBJECT

private slots:
    void validateText_data();
    void validateText();
    void validateList_data();
    void validateList();
    void gesturesChooseTheCell();
    void keyFilters_data();
    void keyFilters();
    void listContents_data();
    void listContents();
    void listSelection_data();
    void listSelection();
};

void TestCellEditRules::validateText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("after");
    QTest::newRow("new channel defaults")
        << Empty << 1 << "145.5" << Verdict::Accepted
        << "145.50000|145.50000|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    // A value out of range is still stored, moved to the nearest limit; the verdict reports that
    // it was moved.
    QTest::newRow("above the range")
        << Empty << 1 << "600" << Verdict::OutOfRange
        << "550.00000|550.00000|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    QTest::newRow("below the range")
        << Empty << 1 << "99.99" << Verdict::OutOfRange
        << "100.00000|100.00000|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    QTest::newRow("upper limit itself") << Empty << 1 << "550" << Verdict::Accepted
                                        << "550.00000|550.00000|None|None|High|Wide|Yes|Off|"
                                           "Off|Off|Off|";
    // The name is stored, but a channel that is not programmed shows nothing.
    QTest::newRow("a name typed on an empty row keeps it empty")
        << Empty << 12 << "A" << Verdict::Accepted << "|||||||||||";
    // 146.0071 rounds to 146.0075 on the 2.5 kHz raster. TX 145.125 lies on that raster as well,
    // so it stays, and the verdict is Accepted rather than TxMoved.
    QTest::newRow("new RX of a programmed channel keeps the rest")
        << Programmed << 1 << "146.0071" << Verdict::Accepted
        << "146.00750|145.12500|67.0|D023N|Low|Narrow|No|Off|On|On|Off|AB";
    QTest::newRow("clearing RX clears the row")
        << Programmed << 1 << "" << Verdict::Accepted << Empty;
    // The row shows what is stored at once: a cleared TX transmits on RX, and a decode tone
    // without an encode tone is stored with the first CTCSS tone as encode tone.
    QTest::newRow("clearing TX stores TX equal to RX")
        << Programmed << 2 << "" << Verdict::Accepted
        << "145.12500|145.12500|67.0|67.0|Low|Narrow|No|Off|On|On|Off|AB";
    QTest::newRow("TX follows the RX raster")
        << "145.00625||67.0||Low|Narrow|No|Off|On|On|Off|AB" << 2 << "145.6071" << Verdict::Accepted
        << "145.00625|145.60625|67.0|67.0|Low|Narrow|No|Off|On|On|Off|AB";
    // The record keeps a TX on its RX's raster: a new RX on the 2.5 kHz raster moves an
    // untouched TX of the 6.25 kHz raster, also one on the old RX, and the editor is told so.
    QTest::newRow("new RX moves the TX onto its raster")
        << "446.00625|446.10625|None|None|High|Wide|Yes|Off|Off|Off|Off|" << 1 << "446.0025"
        << Verdict::TxMoved << "446.00250|446.10500|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    // 446.00625 is midway between 446.005 and 446.0075 and ends on the lower one. TX does not go
    // along to the new 446.0025: having equal frequencies does not tie it to RX.
    QTest::newRow("new RX moves a TX that was on the old RX")
        << "446.00625|446.00625|None|None|High|Wide|Yes|Off|Off|Off|Off|" << 1 << "446.0025"
        << Verdict::TxMoved << "446.00250|446.00500|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    QTest::newRow("TX out of range") << Programmed << 2 << "9" << Verdict::OutOfRange
                                     << "145.12500|100.00000|67.0|D023N|Low|Narrow|No|Off|On|"
                                        "On|Off|AB";
    QTest::newRow("clearing the name") << Programmed << 12 << "" << Verdict::Accepted
                                       << "145.12500|145.12500|67.0|D023N|Low|Narrow|No|Off|"
                                          "On|On|Off|";
}

void TestCellEditRules::validateText()
{
    QFETCH(QString, before);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, after);
    Workspace workspace;
    ChannelRows table(workspace);
    CellEditRules rules(workspace);
    setRowCells(table, 10, before);
    QCOMPARE(rules.validateText({10, column}, typed), verdict);
    QCOMPARE(rowCells(table, 10), after);
}

void TestCellEditRules::validateList_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("functionOn");
    QTest::addColumn<QByteArray>("slotBits"); // 0xF50..0xF53: set bit = empty slot
    QTest::addColumn<QString>("cell");
    QTest::addColumn<Verdict>("verdict");
    const QByteArray allEmpty = QByteArray::fromHex("FFFFFFFF");
    // EF has bit 4 clear, which defines the fifth CTCSS slot, QT005; FB in the third byte has bit
    // 2 clear, which defines the third DCS slot, DT003. The other slots stay empty.
    const QByteArray qt5AndDt3 = QByteArray::fromHex("EFFFFBFF");
    // The cell held 67.0 before: a refused tone does not bring back the old value but leaves None.
    QTest::newRow("user tone while the function is off")
        << 3 << "QT005" << false << qt5AndDt3 << "None" << Verdict::RefusedUserTone;
    QTest::newRow("user tone of an empty slot")
        << 3 << "QT005" << true << allEmpty << "None" << Verdict::RefusedUserTone;
    QTest::newRow("defined user CTCSS")
        << 3 << "QT005" << true << qt5AndDt3 << "QT005" << Verdict::Accepted;
    QTest::newRow("defined user DCS inverted")
        << 4 << "DT003I" << true << qt5AndDt3 << "DT003I" << Verdict::Accepted;
    // The refused encode tone becomes "None", which beside a decode tone is stored as "67.0".
    QTest::newRow("DCS slot bits are not the CTCSS ones")
        << 4 << "DT005N" << true << qt5AndDt3 << "67.0" << Verdict::RefusedUserTone;
    QTest::newRow("standard tone while the function is off")
        << 4 << "D023N" << false << allEmpty << "D023N" << Verdict::Accepted;
    QTest::newRow("power") << 5 << "Mid" << false << allEmpty << "Mid" << Verdict::Accepted;
}

void TestCellEditRules::validateList()
{
    QFETCH(int, column);
    QFETCH(QString, chosen);
    QFETCH(bool, functionOn);
    QFETCH(QByteArray, slotBits);
    QFETCH(QString, cell);
    QFETCH(Verdict, verdict);
    Workspace workspace;
    // The function switch and the slot bits must be in the image before validateList runs, because
    // the verdict on a user tone depends on them.
    workspace.edit({}, [&](MemoryImage &image) {
        image.setBit(0xE97, 7, functionOn);
        image.write(0xF50, slotBits);
    });
    ChannelRows table(workspace);
    CellEditRules rules(workspace);
    setRowCells(table, 3, Programmed);
    QCOMPARE(rules.validateList({3, column}, chosen), verdict);
    QCOMPARE(table.text(3, column), cell);
}

void TestCellEditRules::gesturesChooseTheCell()
{
    Workspace workspace;
    ChannelRows table(workspace);
    CellEditRules rules(workspace);
    // Row 5 is programmed and row 7 stays empty, and the expectations below turn on that
    // difference.
    setRowCells(table, 5, Programmed);
    // Clicks: an empty row edits its RX.
    QCOMPARE(rules.cellForClick({7, 9}), (GridCell {7, 1}));
    QCOMPARE(rules.cellForClick({5, 4}), (GridCell {5, 4}));
    QCOMPARE(rules.cellForGridEnter({7, 12}), (GridCell {7, 1}));
    QCOMPARE(rules.cellForGridEnter({5, 12}), (GridCell {5, 12}));
    // Column 0 has nothing to edit even on a programmed row, so no cell is returned.
    QVERIFY(!rules.cellForGridEnter({5, 0}));
    // Typed keys: digits start a frequency, name keys a name, anything else does nothing.
    const auto typed = [&](GridCell cell, QChar key) {
        // openingForGridKey gives the cell to edit and the text the editor starts with, or nothing
        // for a key that is ignored. The lambda folds this into one string that is easy to
        // compare.
        const auto opening = rules.openingForGridKey(cell, key);
        return opening
            ? u"%1,%2:%3"_qs.arg(opening->cell.row).arg(opening->cell.column).arg(opening->typed)
            : u"none"_qs;
    };
    // On the empty row a digit typed at TX goes to RX, column 1, since a channel comes into being
    // with its RX.
    QCOMPARE(typed({7, 2}, u'1'), u"7,1:1"_qs);
    QCOMPARE(typed({5, 2}, u'.'), u"5,2:."_qs);
    QCOMPARE(typed({5, 5}, u'1'), u"none"_qs);
    QCOMPARE(typed({7, 1}, u'x'), u"none"_qs);
    QCOMPARE(typed({7, 12}, u'x'), u"7,12:X"_qs);
    // The star opens the name editor from the grid, although keyFilters expects textEditorKey to
    // drop it for the name column.
    QCOMPARE(typed({7, 12}, u'*'), u"7,12:*"_qs);
    QCOMPARE(typed({7, 12}, u'#'), u"none"_qs);
    QCOMPARE(rules.editorAt({7, 3}), CellEditRules::Editor::None);
    QCOMPARE(rules.editorAt({5, 3}), CellEditRules::Editor::ToneList);
}

void TestCellEditRules::keyFilters_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QChar>("taken"); // null: dropped
    QTest::newRow("name letter upper-cased") << 12 << QChar(u'a') << QChar(u'A');
    QTest::newRow("name hyphen") << 12 << QChar(u'-') << QChar(u'-');
    QTest::newRow("name star") << 12 << QChar(u'*') << QChar();
    QTest::newRow("name space") << 12 << QChar(u' ') << QChar();
    QTest::newRow("RX digit") << 1 << QChar(u'7') << QChar(u'7');
    QTest::newRow("TX point") << 2 << QChar(u'.') << QChar(u'.');
    QTest::newRow("RX letter") << 1 << QChar(u'a') << QChar();
}

void TestCellEditRules::keyFilters()
{
    QFETCH(int, column);
    QFETCH(QChar, key);
    // A dropped key comes back as a null QChar, which QTEST compares with the expected column.
    QTEST(CellEditRules::textEditorKey(column, key), "taken");
    // Nine characters hold a full frequency such as 145.12500; a name has five.
    QCOMPARE(CellEditRules::maxLength(column), column == 12 ? 5 : 9);
}

void TestCellEditRules::listContents_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("power") << 0 << 5 << QStringList {u"High"_qs, u"Mid"_qs, u"Low"_qs};
    QTest::newRow("beat shift") << 0 << 8
                                << QStringList {u"Off"_qs, u"Beat Shift1"_qs, u"Beat Shift2"_qs};
    QTest::newRow("scan add") << 0 << 7 << QStringList {u"No"_qs, u"Yes"_qs};
    QTest::newRow("BCL in Chinese") << 1 << 9 << QStringList {u"关"_qs, u"开"_qs};
}

void TestCellEditRules::listContents()
{
    QFETCH(int, language);
    QFETCH(int, column);
    Workspace workspace;
    workspace.setLanguage(language);
    CellEditRules rules(workspace);
    QTEST(rules.listItems(column), "items");
    const QStringList tones = rules.listItems(ChannelColumn::Decode);
    // Both languages give the same number of tones, while the first entry is translated.
    QCOMPARE(tones.size(), 313);
    QCOMPARE(tones.first(), language ? u"无"_qs : u"None"_qs);
}

void TestCellEditRules::listSelection_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("selection");
    QTest::newRow("two choices, second") << 7 << u"Yes"_qs << 1;
    QTest::newRow("two choices, first") << 6 << u"Wide"_qs << 0;
    // A list of two picks the second entry for a text it does not know, whereas a list of three
    // gives -1 for the empty text below.
    QTest::newRow("two choices, unknown text") << 6 << u"?"_qs << 1;
    QTest::newRow("three choices") << 5 << u"Mid"_qs << 1;
    QTest::newRow("three choices, empty") << 5 << QString() << -1;
    // The selection is the position in the tone list, counted from None at 0.
    QTest::newRow("tone") << 4 << u"D023N"_qs << 68;
}

void TestCellEditRules::listSelection()
{
    QFETCH(int, column);
    QFETCH(QString, cell);
    Workspace workspace;
    CellEditRules rules(workspace);
    QTEST(rules.listSelection(column, cell), "selection");
}

// Runs the tests under a QCoreApplication, without a GUI. The generated moc code is included below
// because the class with Q_OBJECT is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestCellEditRules)
#include "test_cell_edit_rules.moc"
