/*
 * Opens the import preview on a workspace and a list, from a fixture file or from bytes in memory,
 * works its controls and compares the table, the counts and the workspace. Changing the placement,
 * the first channel or the name cutting puts the rows through again inside the dialog; the
 * workspace changes only on Import. The dialog writes to the workspace it was given, so each test
 * declares the workspace first and it outlives the dialog.
 */
#include "gui/channels/import_preview_dialog.h"
#include "gui/channels/import_preview_model.h"
#include "model/edits/workspace.h"

#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

// The import preview: where the rows go by each placement, which rows are taken, Import as one
// undo step, Cancel as nothing, and a dialog that fits the screen for a list of any length.
class TestImportPreview : public QObject
{
    Q_OBJECT

private slots:
    void placementMovesTheRows();
    void importIsOneUndoStep();
    void onlyTheSelectedRows();
    void everyValueShownAndRefusedRowsAsTheFileHasThem();
    void cancelChangesNothing();
    void nameWithNothingTheRadioShows_data();
    void nameWithNothingTheRadioShows();
    void longListsFitTheScreen();
    void shortenedNamesMarkedAndCutOnRequest();
};

namespace {

ChannelImport openFixture(Workspace &workspace, const QString &name)
{
    // The source directory is compiled in, so the fixtures are found from whatever directory the
    // test is run.
    QFile file(QStringLiteral(ZR47_SOURCE_DIR "/tests/data/csv/") + name);
    file.open(QIODevice::ReadOnly);
    // The file closes when this function returns, so the import must have read all it needs by
    // then.
    return ChannelImport::open(workspace, file).value();
}

// The target channel of each row in the order of the list; 0 stands for a row that has no channel
// to go to.
QList<int> channelsOf(const ImportPreviewDialog &dialog)
{
    QList<int> channels;
    for (const ChannelImport::Row &row : dialog.import().rows())
        channels.append(row.number);
    return channels;
}

// Asks the model of the view for its display text, so the tests compare what a person reads in the
// table.
QString cell(const ImportPreviewDialog &dialog, int row, int column)
{
    return dialog.table()->model()->index(row, column).data().toString();
}

} // namespace

void TestImportPreview::placementMovesTheRows()
{
    Workspace workspace;
    // The last argument is the current channel. It only fills the box for the first channel; while
    // the rows go by location it has no effect on them.
    ImportPreviewDialog dialog(
        workspace, openFixture(workspace, u"zero_based_crlf.csv"_qs), u"list.csv"_qs, 10);
    QVERIFY(dialog.byLocationButton()->isChecked());
    QCOMPARE(channelsOf(dialog), QList<int>({1, 2, 3})); // numbered from 0
    QCOMPARE(cell(dialog, 0, 1), u"1"_qs);
    QCOMPARE(dialog.firstChannelBox()->value(), 10); // the current channel

    dialog.fileOrderButton()->setChecked(true);
    QCOMPARE(channelsOf(dialog), QList<int>({10, 11, 12}));
    // From 127 on there is room for two of the three rows: they go to 127 and 128, and the third
    // stays in the table as refused, with its reason.
    dialog.firstChannelBox()->setValue(127);
    QCOMPARE(channelsOf(dialog), QList<int>({127, 128, 0}));
    QCOMPARE(cell(dialog, 2, 2), u"refused"_qs);
    QCOMPARE(cell(dialog, 2, ImportPreviewModel::Details), u"no channel left after channel 128"_qs);

    // Back to 1, 2, 3 although the box still holds 127: the placement is worked out from the list
    // again, not from the placement before it.
    dialog.byLocationButton()->setChecked(true);
    QCOMPARE(channelsOf(dialog), QList<int>({1, 2, 3}));
}

void TestImportPreview::importIsOneUndoStep()
{
    Workspace workspace;
    const MemoryImage before = workspace.image();
    ImportPreviewDialog dialog(
        workspace, openFixture(workspace, u"zero_based_crlf.csv"_qs), u"list.csv"_qs, 1);
    dialog.fileOrderButton()->setChecked(true);
    dialog.firstChannelBox()->setValue(20);
    QCOMPARE(workspace.image(), before); // choosing changes nothing
    // The real button, found by its object name, so its connection to the import and to closing
    // with Accepted is tested too.
    dialog.findChild<QPushButton *>(u"importButton"_qs)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(workspace.history().count(), 1);
    QCOMPARE(workspace.channel(20).name, u"RPT1"_qs);
    QCOMPARE(workspace.channel(22).name, u"DCS"_qs);
    // Channel 1 is where the first row would go by location; it stays empty because file order
    // from 20 was chosen.
    QVERIFY(!workspace.channel(1).isProgrammed());
    workspace.history().undo();
    QCOMPARE(workspace.image(), before);
}

// The counts count the rows Import writes: the selected ones while the box is ticked.
void TestImportPreview::onlyTheSelectedRows()
{
    Workspace workspace;
    ImportPreviewDialog dialog(
        workspace, openFixture(workspace, u"zero_based_crlf.csv"_qs), u"list.csv"_qs, 1);
    // With no row selected there is nothing to limit the import to, so the box cannot be ticked.
    QVERIFY(!dialog.onlySelectedBox()->isEnabled());
    auto *counts = dialog.findChild<QLabel *>(u"importCounts"_qs);
    QCOMPARE(counts->text(), u"Rows: 3 taken, 0 changed, 0 refused."_qs);
    // Selecting a row also enables the box and ticks it, and the counts drop from 3 to 1.
    dialog.table()->selectRow(1);
    QVERIFY(dialog.onlySelectedBox()->isChecked());
    QCOMPARE(counts->text(), u"Rows: 1 taken, 0 changed, 0 refused."_qs);
    dialog.onlySelectedBox()->click();
    QCOMPARE(counts->text(), u"Rows: 3 taken, 0 changed, 0 refused."_qs);
    // The second click ticks the box again, so the import below takes the selected row alone.
    dialog.onlySelectedBox()->click();
    dialog.importRows();
    QVERIFY(!workspace.channel(1).isProgrammed());
    // The row keeps its place by location: the second row goes to channel 2 even though the first
    // is left out.
    QCOMPARE(workspace.channel(2).name, u"SIMP"_qs);
    QVERIFY(!workspace.channel(3).isProgrammed());
    QCOMPARE(workspace.history().count(), 1);
}

// Each value the import sets can be checked before importing, TX Power, W/N and Scan Add
// among them; a refused row shows what its file says where the file gives a value as one field.
void TestImportPreview::everyValueShownAndRefusedRowsAsTheFileHasThem()
{
    Workspace workspace;
    // Both rows ask for location 1: the first is taken and the second refused, which gives one row
    // of each kind to compare.
    const QByteArray list = "Location,Name,Frequency,Mode,Skip,Power\n"
                            "1,SIMP,446.006250,NFM,S,Low\n"
                            "1,AGAIN,446.100000,FM,,High\n";
    ImportPreviewDialog dialog(
        workspace, ChannelImport::open(workspace, list).value(), u"list.csv"_qs, 1);
    using M = ImportPreviewModel;
    const auto row = [&dialog](int r) {
        QStringList cells;
        // The order here must match the expected lists below, which are compared position by
        // position.
        for (int column : {M::Result, M::Rx, M::Tx, M::Power, M::Bandwidth, M::ScanAdd, M::Name})
            cells.append(cell(dialog, r, column));
        return cells;
    };
    // A taken row shows what will be stored, in the words of the grid: NFM becomes Narrow, the S
    // under Skip becomes No under Scan Add, and TX, which has no column in the list, equals RX.
    QCOMPARE(row(0),
        (QStringList {u"taken"_qs, u"446.00625"_qs, u"446.00625"_qs, u"Low"_qs, u"Narrow"_qs,
            u"No"_qs, u"SIMP"_qs}));
    // A refused row keeps the spelling of the file: six decimals, and FM rather than Wide. TX has
    // no field of its own in this list and stays empty.
    QCOMPARE(row(1),
        (QStringList {u"refused"_qs, u"446.100000"_qs, QString(), u"High"_qs, u"FM"_qs, QString(),
            u"AGAIN"_qs}));
    const QAbstractItemModel *model = dialog.table()->model();
    QCOMPARE(model->headerData(M::ScanAdd, Qt::Horizontal).toString(), u"Scan Add"_qs);
}

void TestImportPreview::cancelChangesNothing()
{
    Workspace workspace;
    const MemoryImage before = workspace.image();
    ImportPreviewDialog dialog(
        workspace, openFixture(workspace, u"not_as_they_are.csv"_qs), u"list.csv"_qs, 1);
    // reject() is what closing the dialog without importing comes down to; it must leave neither a
    // changed byte nor an undo step.
    dialog.reject();
    QCOMPARE(workspace.image(), before);
    QCOMPARE(workspace.history().count(), 0);
}

void TestImportPreview::nameWithNothingTheRadioShows_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("details");
    QTest::newRow("English") << 0
                             << u"Name: 中继 has no characters the radio can show; stored empty"_qs;
    QTest::newRow("Chinese") << 1 << u"Name: 中继 中没有对讲机能显示的字符，保存为空"_qs;
}

void TestImportPreview::nameWithNothingTheRadioShows()
{
    QFETCH(int, language);
    QFETCH(QString, details);
    Workspace workspace;
    // Set before the dialog is built, so that the details are expected in this language from the
    // start.
    workspace.setLanguage(language);
    // The import reads bytes, so the Chinese name is encoded as UTF-8 here.
    const QByteArray list = u"Location,Name,Frequency\n1,中继,445.5\n"_qs.toUtf8();
    ImportPreviewDialog dialog(
        workspace, ChannelImport::open(workspace, list).value(), u"list.csv"_qs, 1);
    QCOMPARE(cell(dialog, 0, ImportPreviewModel::Details), details);
}

// The names the radio will show are in the table, a changed one in bold with its note; the
// box for plain truncation, ticked with a click, puts the rows through again.
void TestImportPreview::shortenedNamesMarkedAndCutOnRequest()
{
    Workspace ws;
    // H-TAC1 has six characters and five fit. Shortening drops the hyphen and keeps the digit,
    // giving HTAC1; a plain cut gives H-TAC for both of the first two rows, which then can no
    // longer be told apart.
    const QByteArray list
        = "Location,Name,Frequency\n1,H-TAC1,446.1\n2,H-TAC2,446.2\n3,SIMP,446.3\n";
    ImportPreviewDialog dialog(ws, ChannelImport::open(ws, list).value(), u"list.csv"_qs, 1);
    const QAbstractItemModel *model = dialog.table()->model();
    // Reads through the model pointer at each call. The pointer is kept across the click on the
    // box, so the dialog has to refill this model rather than give the table another one.
    const auto name = [model](int row, int role) {
        return model->index(row, ImportPreviewModel::Name).data(role);
    };
    QCOMPARE(name(0, Qt::DisplayRole).toString(), u"HTAC1"_qs);
    QVERIFY(name(0, Qt::FontRole).value<QFont>().bold());
    QCOMPARE(name(0, Qt::ToolTipRole).toString(), u"shortened to 5 characters: HTAC1"_qs);
    // SIMP fits as it is, so it has no font of its own at all, not merely one that is not bold.
    QVERIFY(!name(2, Qt::FontRole).isValid());

    dialog.show();
    QCheckBox *cut = dialog.cutNamesBox();
    // Aimed at the tick mark at the left edge: the widget may be wider than its label, and a click
    // in the empty part would not tick it.
    QTest::mouseClick(cut, Qt::LeftButton, {}, QPoint(cut->height() / 2, cut->height() / 2));
    QVERIFY(dialog.cutNamesBox()->isChecked());
    QCOMPARE(name(0, Qt::DisplayRole).toString(), u"H-TAC"_qs);
    QCOMPARE(name(1, Qt::DisplayRole).toString(), u"H-TAC"_qs);
    QTest::mouseClick(dialog.findChild<QPushButton *>(u"importButton"_qs), Qt::LeftButton);
    QCOMPARE(ws.channel(2).name, u"H-TAC"_qs);
}

void TestImportPreview::longListsFitTheScreen()
{
    QByteArray bytes = "Location,Frequency\n";
    // Locations run from 0 to 199 and repeat 100 times, so by far the most rows cannot be placed.
    // They are still listed, which the row count at the end checks.
    for (int row = 0; row < 20000; ++row)
        bytes += QByteArray::number(row % 200) + ",446.0\n";
    Workspace workspace;
    ImportPreviewDialog dialog(
        workspace, ChannelImport::open(workspace, bytes).value(), u"list.csv"_qs, 1);
    dialog.show();
    // The sizes below are settled only once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    // The frame includes the title bar, and the available geometry leaves out panels and task
    // bars, so the whole window has to fit the usable area.
    QVERIFY(dialog.frameGeometry().height() <= screen.height());
    QVERIFY(dialog.frameGeometry().width() <= screen.width());
    QCOMPARE(dialog.table()->model()->rowCount(), 20000);
}

QTEST_MAIN(TestImportPreview)
#include "test_import_preview.moc"
