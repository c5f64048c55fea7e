/*
 * Checks the channel window at three depths: the text the grid shows, the bytes stored in the
 * workspace image, and the messages recorded by the scripted UI services. Before each test
 * function or data row, Qt Test calls init(), which builds a new workspace and window with the
 * focus on the grid; cleanup() destroys them afterwards. The helpers send keys to the widget that
 * has the focus, so the tests depend on the focus moving into an editor when it opens and back to
 * the grid when it closes. Rows are filled directly through ChannelRows where typing them is not
 * the point. The last test builds a second window of its own, because it also measures painting.
 */
#include "channel_test_rows.h"
#include "gui/channels/cell_editors.h"
#include "gui/channels/channel_grid_model.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "model/channels/channel_name.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/text_ids.h"
#include "painted_areas.h"
#include "scripted_ui_services.h"
#include "test_images.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

// The channel window driven as a person drives it: keys typed on the grid and into its
// editors, clicks on cells and buttons.
class TestChannelWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newChannelFromTheKeyboard();
    void newRxSaysWhenTheTxMoves();
    void outOfRangeIsClampedWithAWarning_data();
    void outOfRangeIsClampedWithAWarning();
    void escapeRestoresTheCell();
    void clearingRxClearsTheRow();
    void clearedTxShowsWhatIsStored();
    void clickOnAnEmptyRowEditsRx();
    void listsChooseAndMoveOn();
    void refusedUserTone();
    void nameEditorOnTheLastRow();
    void finishCellEditValidatesTheOpenEditor();
    void commitAfterDelete();
    void reorderButtons();
    void channelNumbersHeadTheRows();
    void closeBoxHidesAndCommits();
    void deactivationCommits();
    void memoryMapGesture();
    void languageSwitch();
    void editorKeysStayInTheEditor();
    void droppedTextIsRefused();
    void inputMethodTextPassesTheFilter();
    void editorRepaintsOnlyTheCell();

private:
    ChannelGridView &grid() { return m_form->grid(); }
    ChannelRows table() { return ChannelRows(*m_workspace); }
    // Row and column are one-based, as in GridCell: row 5 is channel 5, column 1 is RX.
    void clickCell(int row, int column);
    void type(const QString &keys);
    void press(Qt::Key key);
    QString current() const;

    QTemporaryDir m_settingsDir;
    // The window works on this workspace and these services without owning them, so both must
    // outlive it.
    Workspace *m_workspace = nullptr;
    ScriptedUiServices *m_ui = nullptr;
    QMdiArea *m_area = nullptr;
    // Owned by m_area once init() has added it as a subwindow, so it is not deleted separately.
    ChannelWindow *m_form = nullptr;
};

void TestChannelWindow::initTestCase()
{
    // A QSettings object made without arguments takes its location from these names, the default
    // format and the path. All of them are set before the first such object exists, so the tests
    // read and write an INI file in the temporary directory and not the user's own settings.
    QCoreApplication::setOrganizationName(u"ZR47-test"_qs);
    QCoreApplication::setApplicationName(u"test_channel_window"_qs);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void TestChannelWindow::init()
{
    // The settings file lasts for the whole run. Without this, the gesture stored by
    // memoryMapGesture() would still apply in later tests.
    QSettings().clear();
    m_workspace = new Workspace;
    m_ui = new ScriptedUiServices;
    m_area = new QMdiArea;
    m_area->resize(1000, 800);
    m_form = new ChannelWindow(*m_workspace, *m_ui);
    m_area->addSubWindow(m_form);
    m_area->show();
    // QApplication::focusWidget() is null while no window of the application is active, and type()
    // and press() send their keys to that widget.
    QVERIFY(QTest::qWaitForWindowActive(m_area));
    m_form->setWindowShown(true);
    // The tests that begin by typing rely on this: the grid has the focus, and its current cell is
    // channel 1's RX.
    QCOMPARE(QApplication::focusWidget(), &grid());
}

void TestChannelWindow::cleanup()
{
    // The area goes first because it destroys the window with it, and the window still refers to
    // the services and the workspace.
    delete m_area;
    delete m_ui;
    delete m_workspace;
}

void TestChannelWindow::clickCell(int row, int column)
{
    const QModelIndex index = m_form->gridModel().indexOf({row, column});
    // visualRect() is in viewport coordinates, so a row that is scrolled out of view would give a
    // point outside the viewport and the click would miss the cell.
    grid().scrollTo(index);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(index).center());
}

// Each key goes to whatever has the focus, as it would at the keyboard.
void TestChannelWindow::type(const QString &keys)
{
    // The focus is looked up again for each key. With "145.5" the first key goes to the grid,
    // which opens the editor, and the remaining keys go to that editor. toLatin1() gives 0 for
    // characters outside Latin-1, so Chinese text cannot be typed this way.
    for (QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

void TestChannelWindow::press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

QString TestChannelWindow::current() const
{
    // Gives "row,column" as one string so that a failed comparison prints both numbers: "1,2" is
    // channel 1's TX.
    const GridCell cell = m_form->grid().currentCell();
    return u"%1,%2"_qs.arg(cell.row).arg(cell.column);
}

void TestChannelWindow::newChannelFromTheKeyboard()
{
    // The same line edit serves the RX, TX and name cells, so this pointer stays good while the
    // editor closes on one cell and opens on the next.
    QLineEdit *editor = m_form->editors().textEditor();
    type(u"1"_qs);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), u"1"_qs);
    QCOMPARE(QApplication::focusWidget(), editor);
    type(u"45.5"_qs);
    press(Qt::Key_Return);
    QVERIFY(!editor->isVisible());
    // One frequency programs the whole channel: TX takes the value of RX, the other columns get
    // their defaults, and the name stays empty.
    QCOMPARE(
        rowCells(table(), 1), u"145.50000|145.50000|None|None|High|Wide|Yes|Off|Off|Off|Off|"_qs);
    QCOMPARE(current(), u"1,2"_qs);
    QCOMPARE(QApplication::focusWidget(), &grid());
    QVERIFY(m_ui->shown.isEmpty());
    // Enter opens the TX editor on its whole text; typing replaces it.
    press(Qt::Key_Return);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->selectedText(), u"145.50000"_qs);
    // The x is not taken, and 145.6071 is 0.4 kHz below 145.60750, the nearest multiple of 2.5
    // kHz, which is what the cell stores.
    type(u"145.6071x"_qs);
    press(Qt::Key_Return);
    QCOMPARE(table().text(1, ChannelColumn::Tx), u"145.60750"_qs);
    QCOMPARE(current(), u"1,3"_qs);
}

// A new RX on the 2.5 kHz raster moves the untouched TX onto it; the status bar says where.
void TestChannelWindow::newRxSaysWhenTheTxMoves()
{
    QSignalSpy notes(m_form, &ChannelWindow::statusMessage);
    // 446.00625 is a multiple of 6.25 kHz but not of 2.5 kHz. TX is filled with the same value,
    // and filling an empty TX gives no message.
    type(u"446.00625"_qs);
    press(Qt::Key_Return);
    QVERIFY(notes.isEmpty());
    // Enter has moved on to TX, so Left goes back to RX. The new RX, 446.0025, is a multiple of
    // 2.5 kHz but not of 6.25 kHz. The old TX, 446.00625, lies halfway between 446.00500 and
    // 446.00750 and goes to the lower one.
    press(Qt::Key_Left);
    type(u"446.0025"_qs);
    press(Qt::Key_Return);
    QCOMPARE(table().text(1, ChannelColumn::Tx), u"446.00500"_qs);
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.first().first().toString(),
        u"Tx Freq moved to 446.00500 to stay on the channel's raster"_qs);
}

void TestChannelWindow::outOfRangeIsClampedWithAWarning_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rx");
    QTest::addColumn<bool>("warned");
    QTest::newRow("above") << "600"
                           << "550.00000" << true;
    QTest::newRow("below") << "99.99"
                           << "100.00000" << true;
    // The limits belong to the range, so 550 itself is stored without a warning, while 600 is
    // pulled down to it with one.
    QTest::newRow("upper limit") << "550"
                                 << "550.00000" << false;
}

void TestChannelWindow::outOfRangeIsClampedWithAWarning()
{
    QFETCH(QString, typed);
    QFETCH(QString, rx);
    QFETCH(bool, warned);
    type(typed);
    press(Qt::Key_Enter);
    QCOMPARE(table().text(1, ChannelColumn::Rx), rx);
    // TX is filled from the clamped RX and not from the typed text, so one entry gives one warning
    // and not two.
    QCOMPARE(table().text(1, ChannelColumn::Tx), rx);
    QCOMPARE(m_ui->shown.size(), warned ? 1 : 0);
    if (warned) {
        const UiServices::Message &message = m_ui->shown.first();
        QCOMPARE(message.textId, TextId::FrequencyIsOutOfRange);
        QCOMPARE(message.text, u"Frequency is out of range."_qs);
        QCOMPARE(message.title, u"ZR47"_qs);
        QCOMPARE(message.icon, UiServices::Icon::Warning);
        QCOMPARE(message.buttons, int(UiServices::Ok));
    }
}

void TestChannelWindow::escapeRestoresTheCell()
{
    setRowCells(table(), 3, NewChannel145);
    clickCell(3, ChannelColumn::Rx);
    QLineEdit *editor = m_form->editors().textEditor();
    QVERIFY(editor->isVisible());
    // A click opens the editor with its text selected, so the first key replaces 145.12500 instead
    // of being added to it.
    type(u"438"_qs);
    QCOMPARE(editor->text(), u"438"_qs);
    press(Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QCOMPARE(rowCells(table(), 3), NewChannel145);
    QCOMPARE(QApplication::focusWidget(), &grid());
}

void TestChannelWindow::clearingRxClearsTheRow()
{
    setRowCells(table(), 3, u"145.12500|145.12500|None|None|High|Wide|Yes|Off|Off|Off|Off|AB"_qs);
    clickCell(3, ChannelColumn::Rx);
    // The text is selected when the editor opens, so a single Backspace empties it. Committing an
    // empty RX makes the channel unprogrammed, and the name AB goes with it.
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    QCOMPARE(rowCells(table(), 3), u"|||||||||||"_qs);
}

// A cleared TX is stored as TX equal to RX, and the grid shows that at once rather than an
// empty cell that the next refresh would fill.
void TestChannelWindow::clearedTxShowsWhatIsStored()
{
    setRowCells(table(), 2, u"145.12500|145.72500|None|None|High|Wide|Yes|Off|Off|Off|Off|"_qs);
    clickCell(2, ChannelColumn::Tx);
    press(Qt::Key_Backspace);
    press(Qt::Key_Return);
    QCOMPARE(rowCells(table(), 2), NewChannel145);
    // Enter on a list column opens the list and leaves the current cell where it is; only a second
    // Enter would choose and move on.
    grid().setCurrentCell({2, ChannelColumn::Encode});
    press(Qt::Key_Return);
    QCOMPARE(current(), u"2,4"_qs);
    QVERIFY(m_form->editors().list(CellEditRules::Editor::ToneList)->isVisible());
}

void TestChannelWindow::clickOnAnEmptyRowEditsRx()
{
    // A channel without an RX has nothing to edit in its other columns, so a click on VOX goes to
    // column 1 of the same row and opens the editor there.
    clickCell(9, ChannelColumn::Vox);
    QCOMPARE(current(), u"9,1"_qs);
    QVERIFY(m_form->editors().textEditor()->isVisible());
    // Keys that start nothing do nothing: a letter on a frequency, a digit on a list column.
    press(Qt::Key_Escape);
    type(u"x"_qs);
    QVERIFY(!m_form->editors().isOpen());
    // Row 9 is programmed first so that the digit is ignored because of the Power column and not
    // because the row is empty.
    setRowCells(table(), 9, NewChannel145);
    grid().setCurrentCell({9, ChannelColumn::Power});
    type(u"1"_qs);
    QVERIFY(!m_form->editors().isOpen());
}

void TestChannelWindow::listsChooseAndMoveOn()
{
    setRowCells(table(), 4, NewChannel145);
    clickCell(4, ChannelColumn::ScanAdd);
    QComboBox *list = m_form->editors().list(CellEditRules::Editor::TwoChoiceList);
    QVERIFY(list->isVisible());
    QCOMPARE(list->currentText(), u"Yes"_qs);
    // The list opens on the stored value, and No stands above Yes, so one Up selects it. The cell
    // changes only when Enter commits the choice.
    press(Qt::Key_Up);
    QCOMPARE(list->currentText(), u"No"_qs);
    press(Qt::Key_Return);
    QCOMPARE(table().text(4, ChannelColumn::ScanAdd), u"No"_qs);
    // The beat shift column has no width and is passed over.
    QCOMPARE(current(), u"4,9"_qs);
    // The first Enter opens the list on Off, Down selects On, and the second Enter commits it and
    // moves to column 10.
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(table().text(4, ChannelColumn::Bcl), u"On"_qs);
    QCOMPARE(current(), u"4,10"_qs);
}

void TestChannelWindow::refusedUserTone()
{
    setRowCells(table(), 5, NewChannel145);
    clickCell(5, ChannelColumn::Decode);
    QComboBox *tones = m_form->editors().list(CellEditRules::Editor::ToneList);
    QVERIFY(tones->isVisible());
    QCOMPARE(tones->currentText(), u"None"_qs);
    // The entry is selected directly instead of with the arrow keys, so the test does not depend
    // on its position in the list.
    tones->setCurrentIndex(tones->findText(u"QT005"_qs));
    press(Qt::Key_Return);
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::NonstandardToneInvalid});
    QCOMPARE(m_ui->shown.first().title, u"ZR47"_qs);
    QCOMPARE(m_ui->shown.first().icon, UiServices::Icon::Warning);
    // A refused tone leaves the stored value alone but does not hold the user on the cell: the
    // current cell still moves from column 3 to column 4.
    QCOMPARE(table().text(5, ChannelColumn::Decode), u"None"_qs);
    QCOMPARE(current(), u"5,4"_qs);
}

void TestChannelWindow::nameEditorOnTheLastRow()
{
    grid().setCurrentCell({128, ChannelColumn::Name});
    type(u"a"_qs);
    QLineEdit *editor = m_form->editors().textEditor();
    QCOMPARE(editor->text(), u"A"_qs);
    // The editor filters while typing: the asterisk is dropped, letters become capitals, and q is
    // refused because AB-9Z already has the full five characters.
    type(u"*b-9zq"_qs);
    QCOMPARE(editor->text(), u"AB-9Z"_qs);
    press(Qt::Key_Return);
    QVERIFY(!editor->isVisible());
    // The name is stored; a channel that is not programmed shows none.
    QCOMPARE(table().text(128, ChannelColumn::Name), QString());
    // The grid cannot show the name of an unprogrammed channel, so the check unpacks it from the
    // four bytes that start at offset 10 of the record.
    QCOMPARE(ChannelName::unpack(m_workspace->image().read(ChannelRecord::address(128) + 10, 4)),
        u"AB-9Z"_qs);
    // Column 12 of row 128 is the last cell, so Enter has nowhere to go and stays. On row 127 the
    // same key goes on to the first column of row 128.
    QCOMPARE(current(), u"128,12"_qs);
    // A first key typed on the grid may be one the editor refuses; the commit drops it.
    grid().setCurrentCell({127, ChannelColumn::Name});
    type(u"*"_qs);
    QCOMPARE(editor->text(), u"*"_qs);
    type(u"a"_qs);
    press(Qt::Key_Return);
    QCOMPARE(current(), u"128,1"_qs);
    QCOMPARE(table().text(127, ChannelColumn::Name), QString());
    QCOMPARE(m_workspace->image().read(ChannelRecord::address(127) + 10, 4).toHex(),
        QByteArray("fcaffffc"));
}

void TestChannelWindow::finishCellEditValidatesTheOpenEditor()
{
    type(u"7"_qs);
    // Closes the editor as Enter would, with the same validation: 7 is clamped to 100 with a
    // warning, and the focus returns to the grid.
    m_form->finishCellEdit();
    QVERIFY(!m_form->editors().isOpen());
    QCOMPARE(table().text(1, ChannelColumn::Rx), u"100.00000"_qs);
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::FrequencyIsOutOfRange});
    QCOMPARE(QApplication::focusWidget(), &grid());
    // Clicking another cell takes the focus from the editor, which validates it.
    grid().setCurrentCell({2, ChannelColumn::Rx});
    type(u"146"_qs);
    // One click does two things in order: it commits 146 to channel 2, then opens the editor on
    // channel 5.
    clickCell(5, ChannelColumn::Rx);
    QCOMPARE(table().text(2, ChannelColumn::Rx), u"146.00000"_qs);
    QCOMPARE(current(), u"5,1"_qs);
    QVERIFY(m_form->editors().textEditor()->isVisible());
    type(u"147"_qs);
    // Tab commits like Enter, but no new editor opens after it.
    press(Qt::Key_Tab);
    QVERIFY(!m_form->editors().isOpen());
    QCOMPARE(table().text(5, ChannelColumn::Rx), u"147.00000"_qs);
}

void TestChannelWindow::commitAfterDelete()
{
    // Each byte holds the low eight bits of its own address, so 0x0FC holds FC and 0x100 holds 00.
    // Bytes overwritten or shifted by the deletion would then differ from the copy taken here.
    for (int a = 0x0FC; a < 0x200; ++a)
        setByte(*m_workspace, a, static_cast<quint8>(a));
    const QByteArray between = m_workspace->image().read(0x0FC, 0x200 - 0x0FC);
    for (int row = 1; row <= 4; ++row)
        setRowCells(table(), row, NewChannel145);
    clickCell(3, ChannelColumn::Power);
    QTest::mouseClick(m_form->deleteButton(), Qt::LeftButton);
    QCOMPARE(rowCells(table(), 3), u"|||||||||||"_qs);
    // Deleting fills the record with FF and closes no gap: channel 4 keeps its own address and its
    // bytes.
    QCOMPARE(m_workspace->image().read(ChannelRecord::address(3), 14), QByteArray(14, '\xFF'));
    QCOMPARE(m_workspace->image().read(ChannelRecord::address(4), 14),
        QByteArray::fromHex("05ABCA000AC00000FE6EFFFFFFFF"));
    QCOMPARE(m_workspace->image().read(0x0FC, 0x200 - 0x0FC), between);
}

void TestChannelWindow::reorderButtons()
{
    setRowCells(table(), 1, NewChannel145);
    const QString second = u"146.00000|146.00000|None|None|Low|Wide|Yes|Off|Off|Off|Off|B"_qs;
    setRowCells(table(), 2, second);
    clickCell(2, ChannelColumn::Power);
    QTest::mouseClick(m_form->moveUpButton(), Qt::LeftButton);
    QCOMPARE(rowCells(table(), 1), second);
    QCOMPARE(rowCells(table(), 2), NewChannel145);
    QCOMPARE(current(), u"1,5"_qs);
    QCOMPARE(QApplication::focusWidget(), &grid());
    // The channel is already in row 1, so a second move up changes nothing.
    QTest::mouseClick(m_form->moveUpButton(), Qt::LeftButton);
    QCOMPARE(rowCells(table(), 1), second);
    // Two moves take the channel from row 1 to row 3, past the end of the programmed rows, because
    // an empty row can be swapped like a filled one. The current cell follows and keeps its
    // column.
    QTest::mouseClick(m_form->moveDownButton(), Qt::LeftButton);
    QTest::mouseClick(m_form->moveDownButton(), Qt::LeftButton);
    QCOMPARE(rowCells(table(), 3), second);
    QCOMPARE(current(), u"3,5"_qs);
}

// The channel numbers stand in a header of their own, wide enough for "128", with the cells
// starting right after it; a click on a number selects that channel's row.
void TestChannelWindow::channelNumbersHeadTheRows()
{
    const QHeaderView *numbers = grid().verticalHeader();
    QVERIFY(numbers->width() >= numbers->fontMetrics().horizontalAdvance(u"128"_qs)
            + 2 * numbers->style()->pixelMetric(QStyle::PM_HeaderMargin));
    // QRect::right() is the last pixel inside the rectangle, so the cells begin one pixel further
    // on.
    QCOMPARE(grid().viewport()->x(), numbers->geometry().right() + 1);
    // Header sections count from zero, so section 4 is channel 5.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
        QPoint(numbers->width() / 2,
            numbers->sectionViewportPosition(4) + numbers->sectionSize(4) / 2));
    QCOMPARE(grid().selectedChannels(), QList<int>({5}));
    // As many selected cells as there are columns means the whole row is selected and no second
    // row with it.
    QCOMPARE(grid().selectionModel()->selectedIndexes().size(), grid().model()->columnCount());
}

void TestChannelWindow::closeBoxHidesAndCommits()
{
    QSignalSpy closed(m_form, &ChannelWindow::closedByUser);
    // No Enter follows, so the text is still in the open editor when the window closes, and
    // closing has to commit it.
    type(u"145.5"_qs);
    m_form->close();
    QVERIFY(m_form->isHidden());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(m_workspace->image().read(0, 3), QByteArray::fromHex("05AFC0"));
    // Closing only hides the window. The same object is shown again, so m_form stays valid after
    // close().
    m_form->setWindowShown(true);
    QVERIFY(m_form->isVisible());
    QCOMPARE(table().text(1, ChannelColumn::Rx), u"145.50000"_qs);
}

void TestChannelWindow::deactivationCommits()
{
    // The window is deactivated when another subwindow becomes active, so the area needs a second
    // one.
    QMdiSubWindow *other = m_area->addSubWindow(new QWidget);
    other->show();
    setRowCells(table(), 6, NewChannel145);
    m_area->setActiveSubWindow(m_form);
    m_area->setActiveSubWindow(other);
    // The expected bytes match those of channel 4 in commitAfterDelete(): both rows hold
    // NewChannel145, and a record does not contain its channel number.
    QCOMPARE(m_workspace->image().read(ChannelRecord::address(6), 14),
        QByteArray::fromHex("05ABCA000AC00000FE6EFFFFFFFF"));
}

void TestChannelWindow::memoryMapGesture()
{
    QSignalSpy requested(m_form, &ChannelWindow::memoryMapRequested);
    setRowCells(table(), 2, NewChannel145);
    QPushButton *del = m_form->deleteButton();
    // Ctrl alone is not enough: without a stored setting the gesture needs Ctrl, Shift and the
    // right button together.
    QTest::mouseClick(del, Qt::RightButton, Qt::ControlModifier);
    QCOMPARE(requested.size(), 0);
    QTest::mouseClick(del, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(requested.size(), 1);
    // The gesture is made on the Delete button but must not delete: the current channel's record
    // still starts with its old byte.
    QCOMPARE(m_workspace->image().at(ChannelRecord::address(2)), quint8(0x05));
    // The setting is read at the time of the click, so it applies to the window already open. Of
    // the next two clicks only the middle one counts, which takes the total from 1 to 2.
    QSettings().setValue(SettingsKeys::MemoryMapGesture, u"Alt+MiddleButton"_qs);
    QTest::mouseClick(del, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::mouseClick(del, Qt::MiddleButton, Qt::AltModifier);
    QCOMPARE(requested.size(), 2);
    QCOMPARE(rowCells(table(), 2), NewChannel145);
}

void TestChannelWindow::languageSwitch()
{
    type(u"145.5"_qs);
    m_form->finishCellEdit();
    m_workspace->setLanguage(1);
    QCOMPARE(m_form->windowTitle(), u"信道信息"_qs);
    QCOMPARE(m_form->moveUpButton()->text(), u"信道上移"_qs);
    QCOMPARE(m_form->deleteButton()->text(), u"信道删除"_qs);
    QCOMPARE(m_form->gridModel().headerData(ChannelColumn::Power, Qt::Horizontal).toString(),
        u"发射功率"_qs);
    // The switch changes the words and not the data: the frequencies read as before, while each
    // choice appears in the new language.
    QCOMPARE(rowCells(table(), 1), u"145.50000|145.50000|无|无|高|宽带|是|关|关|关|关|"_qs);
    clickCell(1, ChannelColumn::Decode);
    QCOMPARE(m_form->editors().list(CellEditRules::Editor::ToneList)->currentText(), u"无"_qs);
}

// Keys an open editor has no use for (moving up or down, paging) do not move the grid's
// current cell away from the cell being edited.
void TestChannelWindow::editorKeysStayInTheEditor()
{
    type(u"14"_qs);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown})
        QTest::keyClick(m_form->editors().textEditor(), key);
    // This key goes to the focus widget, so 145 shows that the editor kept both the focus and the
    // cursor position after the 4.
    type(u"5"_qs);
    QCOMPARE(current(), u"1,1"_qs);
    QCOMPARE(m_form->editors().textEditor()->text(), u"145"_qs);
    setRowCells(table(), 3, NewChannel145);
    clickCell(3, ChannelColumn::Bandwidth);
    QComboBox *list = m_form->editors().list(CellEditRules::Editor::TwoChoiceList);
    QVERIFY(list->isVisible());
    // The keys are sent straight to the list and not to the focus widget, so Tab still reaches it
    // after Escape.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_Tab})
        QTest::keyClick(list, key);
    QCOMPARE(current(), u"3,6"_qs);
}

// Only typed keys pass the editor's filter: text dragged onto it is refused like a paste.
void TestChannelWindow::droppedTextIsRefused()
{
    grid().setCurrentCell({2, ChannelColumn::Name});
    type(u"a"_qs);
    QLineEdit *editor = m_form->editors().textEditor();
    QMimeData mime;
    mime.setText(u"x*y"_qs);
    const QPointF at = editor->rect().center();
    // No real drag takes place, so the two events a drag would deliver are sent by hand, the enter
    // before the drop.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(editor, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(editor, &drop);
    // The filter would accept x and y as letters, so a plain A shows that the drop is refused
    // whole and not filtered.
    QCOMPARE(editor->text(), u"A"_qs);
}

// Text an input method commits (Chinese characters, or letters and digits) meets the same
// filter as typed keys.
void TestChannelWindow::inputMethodTextPassesTheFilter()
{
    grid().setCurrentCell({2, ChannelColumn::Name});
    type(u"a"_qs);
    QLineEdit *editor = m_form->editors().textEditor();
    // Text still being composed is not part of text(). Only the commit string is, and there the
    // Chinese character and the asterisk are dropped and b becomes B.
    QInputMethodEvent composing(u"zhong"_qs, {});
    QApplication::sendEvent(editor, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(u"中b*7"_qs);
    QApplication::sendEvent(editor, &committed);
    QCOMPARE(editor->text(), u"AB7"_qs);
}

// An editor opened over a cell and closed again, with a change and without, repaints the row of
// that cell: not the window with its title bar and frame, not the scroll bars or headers. In a
// main window, whose toolbar follows the undo history.
void TestChannelWindow::editorRepaintsOnlyTheCell()
{
    WindowWithGrid shown;
    QVERIFY(shown.start());
    ChannelGridView &grid = shown.form->grid();
    grid.setCurrentCell({5, ChannelColumn::Rx});
    // Lets the repaint caused by moving the current cell finish before the filter is installed, so
    // that it is not counted.
    QCoreApplication::processEvents();
    PaintedAreas areas;
    QWidget *viewport = grid.viewport();
    const QList<QWidget *> others = {shown.form, &grid, grid.verticalScrollBar(),
        grid.horizontalScrollBar(), grid.horizontalHeader(), grid.verticalHeader()};
    for (QWidget *widget : others + QList<QWidget *> {viewport})
        widget->installEventFilter(&areas);
    // Channel 5's row with the grid lines above and below it.
    const QRegion row(0, grid.rowViewportPosition(4) - 1, viewport->width(), grid.rowHeight(4) + 2);

    // Opens and closes the editor without a change; the typed frequency below covers the case with
    // one. Qt merges pending repaints until events are processed, so each step is followed by
    // processEvents() to have its own painting recorded.
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    press(Qt::Key_Escape);
    QCoreApplication::processEvents();
    type(u"145.5"_qs);
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    // Shows that the keys reached this window and not the one from init(); otherwise the painting
    // checks would say nothing about an edit.
    QCOMPARE(ChannelRows(shown.workspace).text(5, ChannelColumn::Rx), u"145.50000"_qs);

    // Without this, a filter that recorded nothing would let the checks below pass.
    QVERIFY(!areas.painted.value(viewport).isEmpty());
    // Subtracting the row from what was painted leaves the pixels outside it, and there must be
    // none.
    QVERIFY2((areas.painted.value(viewport) - row).isEmpty(), "painted beyond channel 5's row");
    for (QWidget *widget : others)
        QVERIFY2(areas.painted.value(widget).isEmpty(), widget->metaObject()->className());
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestChannelWindow)
#include "test_channel_window.moc"
