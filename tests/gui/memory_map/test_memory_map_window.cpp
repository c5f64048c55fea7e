#include "channel_test_rows.h"
#include "gui/app/application.h"
#include "gui/app/main_window.h"
#include "gui/channels/batch_window.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "gui/memory_map/memory_map_table.h"
#include "gui/memory_map/memory_map_window.h"
#include "model/channels/channel_name.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "painted_areas.h"
#include "scripted_ui_services.h"
#include "test_images.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The memory map driven as a user drives it, on a main window with its real channel window;
// with it the other windows that open over the channel window.
class TestMemoryMapWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedDigitsEnterAndMoveOn();
    void openingRepaintsOnlyTheChannelWindowsFrame_data();
    void openingRepaintsOnlyTheChannelWindowsFrame();
    void cellsShowTheirBytes();
    void commitRules_data();
    void commitRules();
    void escapeAndScrollingCancel();
    void tabReachesOkAndWindowsStackByActivation();
    void labelsFollowTheCurrentCell();
    void okWithoutEditsKeepsOtherWindowsChanges();
    void escapeOnTheTableCloses();
    void openingAgainKeepsTheOpenCopy();
    void closedMapOpensOnTheImageAsItIsNow();
    void savedFileHoldsTheMapsEdit();

private:
    MemoryMapWindow *openMap();
    QTableView *grid() const { return m_map->grid(); }
    void clickCell(int row, int column);
    QString cell(int row, int column) const { return m_map->table().cellText(row, column); }

    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ScriptedUiServices> m_ui;
    std::unique_ptr<MainWindow> m_window;
    ChannelWindow *m_form = nullptr;
    MemoryMapWindow *m_map = nullptr;
};

void TestMemoryMapWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

void TestMemoryMapWindow::init()
{
    QSettings().clear();
    m_workspace = std::make_unique<Workspace>();
    m_ui = std::make_unique<ScriptedUiServices>();
    m_window = std::make_unique<MainWindow>(*m_workspace, *m_ui);
    m_form = m_window->createChannelWindow();
    m_window->start();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_map = nullptr;
}

void TestMemoryMapWindow::cleanup()
{
    m_window.reset();
    m_ui.reset();
    m_workspace.reset();
}

// The hidden gesture on the channel window's "CH Del" commits the grid and opens the map.
MemoryMapWindow *TestMemoryMapWindow::openMap()
{
    QTest::mouseClick(
        m_form->deleteButton(), Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
    m_map = m_window->memoryMapWindow();
    return m_map && QTest::qWaitForWindowExposed(m_map) ? m_map : nullptr;
}

void TestMemoryMapWindow::clickCell(int row, int column)
{
    const QModelIndex index = m_map->table().index(row, column);
    grid()->scrollTo(index);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(index).center());
}

void TestMemoryMapWindow::typedDigitsEnterAndMoveOn()
{
    QVERIFY(openMap());
    QCOMPARE(m_map->windowTitle(), u"Memory Map"_qs);
    QCOMPARE(m_map->addressLabel()->text(), u"0000"_qs);
    QTest::keyClick(grid(), Qt::Key_A); // opens the editor with "A"
    QLineEdit *editor = m_map->editor();
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), u"A"_qs);
    QTest::keyClicks(editor, u"bc"_qs); // the third digit is dropped
    QCOMPARE(editor->text(), u"AB"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!editor->isVisible());
    QCOMPARE(cell(0, 0), u"AB"_qs);
    QCOMPARE(grid()->currentIndex().column(), 1);
    QVERIFY(grid()->hasFocus());

    clickCell(127, 15); // from row 128 on, Enter at the last column stays
    QVERIFY(editor->isVisible());
    QVERIFY(editor->hasSelectedText());
    QTest::keyClicks(editor, u"1"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(cell(127, 15), u"01"_qs);
    QCOMPARE(grid()->currentIndex(), m_map->table().index(127, 15));
}

// The map, the batch edit window and a comparison open over the channel window, which turns
// inactive: its title bar and frame repaint to show it where they are in view, while its rows,
// headers, scroll bars and buttons keep what they painted, beside the new window and beneath it.
void TestMemoryMapWindow::openingRepaintsOnlyTheChannelWindowsFrame_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("memory map") << QString();
    QTest::newRow("batch edit") << u"miBatchEdit"_qs;
    QTest::newRow("compare with a file") << u"miCompareWith"_qs;
}

void TestMemoryMapWindow::openingRepaintsOnlyTheChannelWindowsFrame()
{
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString other = dir.filePath(u"other.dat"_qs);
    QVERIFY(saveDataFile(other, programmedImage()));
    m_ui->openNames.enqueue(other);
    QCoreApplication::processEvents();
    PaintedAreas areas;
    QWidget *content = m_form->widget();
    const QList<QWidget *> inside = content->findChildren<QWidget *>() << content;
    for (QWidget *widget : inside + QList<QWidget *> {m_form})
        widget->installEventFilter(&areas);

    if (command.isEmpty())
        QVERIFY(openMap());
    else
        m_window->dispatch(command);
    QMdiSubWindow *opened = m_window->childWindowArea()->activeSubWindow();
    QVERIFY(opened && opened != m_form && QTest::qWaitForWindowExposed(opened));
    QCoreApplication::processEvents();
    // A comparison fills the area and hides the channel window whole, which then paints
    // nothing; a window beside it leaves its frame in view, which repaints as inactive.
    if (!opened->geometry().contains(m_form->geometry()))
        QVERIFY(!areas.painted.value(m_form).isEmpty());
    QStringList repainted;
    if (!(areas.painted.value(m_form) & content->geometry()).isEmpty())
        repainted << u"inside the frame"_qs;
    for (QWidget *widget : inside) {
        if (!areas.painted.value(widget).isEmpty())
            repainted << QString::fromLatin1(widget->metaObject()->className());
    }
    QVERIFY2(repainted.isEmpty(), qPrintable(repainted.join(u", "_qs)));
}

// Each byte shows as its digits in its own cell: cells holding one byte look alike, cells of
// other bytes do not, and the current cell shows its digits on the highlight.
void TestMemoryMapWindow::cellsShowTheirBytes()
{
    setByte(*m_workspace, 0x001, 0x3C);
    setByte(*m_workspace, 0x011, 0x3C);
    setByte(*m_workspace, 0x003, 0xC3);
    QVERIFY(openMap());
    const auto cells = [this] {
        const QImage shown = grid()->viewport()->grab().toImage();
        return [this, shown](int row, int column) {
            const QRect cell = grid()->visualRect(m_map->table().index(row, column));
            return shown.copy(QRect(
                cell.topLeft() * shown.devicePixelRatio(), cell.size() * shown.devicePixelRatio()));
        };
    };
    const auto before = cells();
    QCOMPARE(before(0, 1), before(1, 1));
    QVERIFY(before(0, 1) != before(0, 3)); // 3C and C3
    QVERIFY(before(0, 2) != before(0, 1)); // FF and 3C
    QVERIFY(before(0, 0) != before(1, 0)); // FF current and FF
    QTest::keyClick(grid(), Qt::Key_Right);
    const auto after = cells();
    QCOMPARE(after(0, 0), before(1, 0));
    QVERIFY(after(0, 1) != before(0, 1));
    QVERIFY(after(0, 1) != before(0, 0)); // 3C and FF on the highlight
}

void TestMemoryMapWindow::commitRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("emptied") << QString() << u"FF"_qs;
    QTest::newRow("one digit") << u"7"_qs << u"07"_qs;
    QTest::newRow("lower case") << u"e9"_qs << u"E9"_qs;
    QTest::newRow("no hex") << u"xy"_qs << u"FF"_qs;
}

void TestMemoryMapWindow::commitRules()
{
    QFETCH(QString, typed);
    QVERIFY(openMap());
    QTest::keyClick(grid(), Qt::Key_Return); // opens with the text selected
    QTest::keyClick(m_map->editor(), Qt::Key_Backspace);
    QTest::keyClicks(m_map->editor(), typed);
    QTest::keyClick(m_map->editor(), Qt::Key_Return);
    QTEST(cell(0, 0), "shown");
}

void TestMemoryMapWindow::escapeAndScrollingCancel()
{
    QVERIFY(openMap());
    QTest::keyClick(grid(), Qt::Key_5);
    QTest::keyClick(m_map->editor(), Qt::Key_Escape);
    QVERIFY(!m_map->editor()->isVisible());
    QCOMPARE(cell(0, 0), u"FF"_qs);
    QVERIFY(m_map->isVisible());
    // The current cell stays where it was, with the grid's focus.
    grid()->setCurrentIndex(m_map->table().index(0xF5, 0));
    QTest::keyClick(grid(), Qt::Key_1);
    QTest::keyClick(m_map->editor(), Qt::Key_Escape);
    QCOMPARE(m_map->addressLabel()->text(), u"F50"_qs);
    QCOMPARE(QApplication::focusWidget(), grid());

    QTest::keyClick(grid(), Qt::Key_3);
    grid()->verticalScrollBar()->setValue(40);
    QVERIFY(!m_map->editor()->isVisible());
    QCOMPARE(cell(0, 0), u"FF"_qs);
    QCOMPARE(m_map->addressLabel()->text(), u"F50"_qs);
}

// Tab goes from the grid on to OK (the arrows move around the cells). The windows inside the
// main window stack as they are activated: a click in the batch window or the channel grid
// brings that window above the map, a click in the map or its gesture brings the map back.
void TestMemoryMapWindow::tabReachesOkAndWindowsStackByActivation()
{
    QVERIFY(openMap());
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_map->okButton());
    auto *area = m_map->mdiArea();
    const auto top = [area] {
        return area->subWindowList(QMdiArea::StackingOrder).last();
    };
    m_window->dispatch(u"miBatchEdit"_qs);
    BatchWindow *batch = m_window->batchWindow();
    QVERIFY(batch && QTest::qWaitForWindowExposed(batch));
    clickCell(1, 1);
    QCOMPARE(top(), m_map);
    auto *box = batch->findChild<QLineEdit *>();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCOMPARE(area->activeSubWindow(), batch);
    QCOMPARE(top(), batch);
    QTest::mouseClick(m_form->grid().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(top(), m_form);
    QVERIFY(openMap());
    QCOMPARE(top(), m_map);
}

void TestMemoryMapWindow::labelsFollowTheCurrentCell()
{
    setByte(*m_workspace, 0xE91, 0x2A);
    QVERIFY(openMap());
    grid()->setCurrentIndex(m_map->table().index(0xE9, 1));
    QCOMPARE(m_map->addressLabel()->text(), u"E91"_qs);
    QCOMPARE(m_map->valueLabel()->text(), u"42"_qs);
    QTest::keyClick(grid(), Qt::Key_Left);
    QCOMPARE(m_map->addressLabel()->text(), u"E90"_qs);
    grid()->setCurrentIndex(m_map->table().index(0, 3));
    QCOMPARE(m_map->addressLabel()->text(), u"03"_qs);
}

void TestMemoryMapWindow::okWithoutEditsKeepsOtherWindowsChanges()
{
    QVERIFY(openMap());
    setByte(*m_workspace, 0x300, 0x11); // another window, meanwhile
    QTest::mouseClick(m_map->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_map->isVisible());
    QCOMPARE(m_workspace->image().at(0x300), 0x11);
}

void TestMemoryMapWindow::escapeOnTheTableCloses()
{
    QVERIFY(openMap());
    QTest::keyClick(grid(), Qt::Key_7);
    QTest::keyClick(m_map->editor(), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_Escape);
    QTRY_VERIFY(!m_map->isVisible());
    QCOMPARE(m_workspace->image(), defaultImage());
}

void TestMemoryMapWindow::openingAgainKeepsTheOpenCopy()
{
    QVERIFY(openMap());
    QTest::keyClick(grid(), Qt::Key_4);
    QTest::keyClick(m_map->editor(), Qt::Key_Return);
    setByte(*m_workspace, 0x001, 0x22);
    MemoryMapWindow *first = m_map;
    QVERIFY(openMap());
    QCOMPARE(m_map, first);
    QCOMPARE(cell(0, 0), u"04"_qs);
    QCOMPARE(cell(0, 1), u"FF"_qs); // the copy taken when it opened
    QCOMPARE(m_window->childWindowArea()->activeSubWindow(), m_map);
}

// Closed with an edit typed and another left in the editor, the map opens again on the image
// as other windows left it meanwhile, at its first cell, with none of the edits.
void TestMemoryMapWindow::closedMapOpensOnTheImageAsItIsNow()
{
    QVERIFY(openMap());
    QTest::keyClick(grid(), Qt::Key_4);
    QTest::keyClick(m_map->editor(), Qt::Key_Return);
    clickCell(0xF5, 3);
    QTest::keyClicks(m_map->editor(), u"6"_qs);
    QTest::mouseClick(m_map->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_map->isVisible());
    QCOMPARE(m_workspace->image(), defaultImage());
    setByte(*m_workspace, 0x001, 0x22);

    QVERIFY(openMap());
    QVERIFY(!m_map->editor()->isVisible());
    QVERIFY(grid()->isVisible());
    QCOMPARE(m_map->addressLabel()->text(), u"0000"_qs);
    QCOMPARE(grid()->verticalScrollBar()->value(), 0);
    const QImage shown = grid()->viewport()->grab().toImage();
    const auto shownCell = [this, &shown](int row, int column) {
        const QRect cell = grid()->visualRect(m_map->table().index(row, column));
        return shown.copy(QRect(
            cell.topLeft() * shown.devicePixelRatio(), cell.size() * shown.devicePixelRatio()));
    };
    QCOMPARE(shownCell(0, 2), shownCell(1, 0)); // FF, the edit of the first cell gone
    QVERIFY(shownCell(0, 1) != shownCell(0, 2)); // 22 from the other window
    QCOMPARE(cell(0xF5, 3), u"FF"_qs);
    QTest::mouseClick(m_map->okButton(), Qt::LeftButton);
    QCOMPARE(m_workspace->image().at(0x001), 0x22);
    QCOMPARE(m_workspace->image().at(0x000), 0xFF);
}

// A channel programmed in the grid, its name byte changed in the map, OK, Save: the file
// holds the map's byte, since the grid shows what the map left and commits nothing stale.
void TestMemoryMapWindow::savedFileHoldsTheMapsEdit()
{
    setRowCells(ChannelRows(m_form->workspace()), 1, NewChannel145 + u"ABCDE"_qs);
    QVERIFY(openMap());
    const int nameByte = ChannelRecord::address(1) + ChannelRecord::Name;
    clickCell(nameByte / 16, nameByte % 16);
    QTest::keyClicks(m_map->editor(), u"05"_qs);
    QTest::keyClick(m_map->editor(), Qt::Key_Return);
    QTest::mouseClick(m_map->okButton(), Qt::LeftButton);
    QTRY_VERIFY(!m_map->isVisible());

    const QByteArray names = m_workspace->image().read(nameByte, ChannelName::PackedSize);
    QCOMPARE(names.at(0), '\x05');
    QCOMPARE(
        ChannelRows(m_form->workspace()).text(1, ChannelColumn::Name), ChannelName::unpack(names));
    QVERIFY(ChannelRows(m_form->workspace()).text(1, ChannelColumn::Name) != u"ABCDE"_qs);

    QTemporaryDir dir;
    const QString file = dir.filePath(u"radio.dat"_qs);
    m_ui->saveNames.enqueue(file);
    m_window->dispatch(u"miSave"_qs);
    const auto saved = loadDataFile(file);
    QVERIFY(saved.ok());
    QCOMPARE(saved.value().at(nameByte), 0x05);
    QCOMPARE(saved.value(), m_workspace->image());
}

QTEST_MAIN(TestMemoryMapWindow)
#include "test_memory_map_window.moc"
