/*
 * Drives a real window by menu ids, key presses and hand-made drag events, then checks the channel
 * names, the selection, the messages and the undo history. Each test gets a new window, fills the
 * list with program(), which leaves the undo history empty, runs its commands and reads the list
 * back as one string through names(). Modal dialogs and the context menu hold up the call that
 * opens them, so a timer set beforehand answers them.
 */
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "gui/channels/find_bar.h"
#include "gui/channels/sort_dialog.h"
#include "model/edits/channel_edits.h"
#include "model/texts/channel_window_text_ids.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

// The channel list tools as a user reaches them: the Edit menu's commands, the Delete key, the
// sort dialog, the find bar with F3, the duplicates message, a drop of dragged rows and the
// context menu, each change one undo step.
class TestChannelListTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuCommandsEditTheList();
    void insertRefusedWhenChannel128IsProgrammed();
    void deleteKeyClearsTheSelection();
    void sortDialogSortsTheSelection();
    void findBarAndF3();
    void duplicatesAreSelected();
    void dropMovesTheDraggedRows();
    void contextMenuOffersTheTools();

private:
    void program(const QStringList &names, int first = 1);
    // Channel 1 comes first and "." stands for an unprogrammed channel: after program({A, B}) the
    // result is "A B . . . .". The default of six is more than the lists here hold, so a row
    // pushed past the end of a list still shows.
    QString names(int count = 6) const;
    // The reference is good only between init() and cleanup(), as the grid goes with the window.
    ChannelGridView &grid() const { return m_w->form->grid(); }

    std::unique_ptr<WindowWithGrid> m_w;
};

void TestChannelListTools::initTestCase()
{
    // Must come before init() builds the first window, so that standard paths asked for from then
    // on are the test ones and not the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestChannelListTools::init()
{
    m_w = std::make_unique<WindowWithGrid>();
    // A failure here makes Qt Test skip the test function, so no test runs on a window that did
    // not start.
    QVERIFY(m_w->start());
}

void TestChannelListTools::cleanup()
{
    // Runs after a failed test too, so no window or focus is left over for the next one.
    m_w.reset();
}

// Channels from `first` named as given, RX 145.000, 145.100, ... in list order.
void TestChannelListTools::program(const QStringList &names, int first)
{
    QList<Channel> channels;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Frequencies count in steps of 10 Hz: i = 3 gives 14530000, which is 145.300 MHz. The
        // count starts at 145.000 in each call, whatever `first` is.
        Channel channel = Channel::programmedAt(14500000 + 10000 * Frequency::F10(i));
        channel.name = names.at(i);
        channels.append(channel);
    }
    ChannelEdits(m_w->workspace).writeChannels(first, channels, u"Setup"_qs);
    // The setup is itself an edit; without this the tests would count it among their own undo
    // steps.
    m_w->workspace.history().clear();
}

QString TestChannelListTools::names(int count) const
{
    QStringList result;
    for (int number = 1; number <= count; ++number) {
        const Channel &channel = m_w->workspace.channel(number);
        result.append(channel.isProgrammed() ? channel.name : u"."_qs);
    }
    return result.join(u' ');
}

void TestChannelListTools::menuCommandsEditTheList()
{
    program({u"A"_qs, u"B"_qs, u"C"_qs});
    grid().setCurrentCell({2, 1});
    // The insert acts at the current row: B and C move down one and channel 2 is left empty.
    m_w->window.dispatch(u"miInsertChannel"_qs);
    QCOMPARE(names(), u"A . B C . ."_qs);
    QCOMPARE(m_w->workspace.history().undoText(), u"Insert channel 2"_qs);
    m_w->window.dispatch(u"miCompactChannels"_qs);
    QCOMPARE(names(), u"A B C . . ."_qs);
    grid().setCurrentCell({1, 1});
    m_w->window.dispatch(u"miDeleteAndClose"_qs);
    QCOMPARE(names(), u"B C . . . ."_qs);
    // Three commands, three steps. The undo that follows takes back the delete alone.
    QCOMPARE(m_w->workspace.history().count(), 3);
    m_w->window.dispatch(u"miUndo"_qs);
    QCOMPARE(names(), u"A B C . . ."_qs);
}

void TestChannelListTools::insertRefusedWhenChannel128IsProgrammed()
{
    program({u"A"_qs});
    // An insert would push channel 128 off the end of the list, so the command must show its
    // message, change nothing and add no undo step.
    program({u"LAST"_qs}, ChannelCount);
    m_w->window.dispatch(u"miInsertChannel"_qs);
    QCOMPARE(m_w->ui.shownIds(), QList<int> {TextId::InsertRefusedLastProgrammed});
    QCOMPARE(m_w->workspace.channel(ChannelCount).name, u"LAST"_qs);
    QCOMPARE(m_w->workspace.history().count(), 0);
}

void TestChannelListTools::deleteKeyClearsTheSelection()
{
    program({u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs});
    grid().setFocus();
    grid().setCurrentCell({2, 1});
    // Channels 2 and 4 with 3 left out: the key empties just these and closes no gap, so C stays
    // at 3, and both go in one undo step.
    grid().selectChannels({2, 4});
    QTest::keyClick(&grid(), Qt::Key_Delete);
    QCOMPARE(names(), u"A . C . . ."_qs);
    QCOMPARE(m_w->workspace.history().count(), 1);
    QCOMPARE(m_w->workspace.history().undoText(), u"Clear channels"_qs);
}

void TestChannelListTools::sortDialogSortsTheSelection()
{
    program({u"D"_qs, u"X"_qs, u"B"_qs, u"A"_qs});
    grid().selectChannels({1, 3, 4});
    bool seen = false;
    // Set before the dispatch, which returns only once the dialog is closed; the dialog's own
    // event loop then runs the lambda. `seen` proves that it ran.
    QTimer::singleShot(0, this, [&seen] {
        auto *dialog = qobject_cast<SortDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *key = dialog->findChild<QComboBox *>();
        auto *selectedOnly = dialog->findChildren<QCheckBox *>().last();
        // With several channels selected, the dialog must offer the sort of the selection alone
        // and have it switched on.
        QVERIFY(selectedOnly->isEnabled() && selectedOnly->isChecked());
        key->setCurrentIndex(2); // Name
        QVERIFY(!key->accessibleName().isEmpty());
        seen = true;
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    m_w->window.dispatch(u"miSortChannels"_qs);
    QVERIFY(seen);
    // D, B and A from channels 1, 3 and 4 go back sorted into those same places; X, not selected,
    // stays at 2.
    QCOMPARE(names(), u"A X B D . ."_qs);
    QCOMPARE(m_w->workspace.history().undoText(), u"Sort channels by Name"_qs);
}

void TestChannelListTools::findBarAndF3()
{
    program({u"HOME"_qs, u"RPT1"_qs, u"SIMP"_qs, u"RPT2"_qs});
    grid().setCurrentCell({1, 1});
    m_w->window.dispatch(u"miFind"_qs);
    auto *bar = m_w->form->findChild<FindBar *>();
    auto *box = bar->findChild<QLineEdit *>();
    QVERIFY(bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), box);
    // Lower case on purpose: it must find RPT1 and RPT2.
    QTest::keyClicks(box, u"rpt"_qs);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid().currentCell().row, 2);
    m_w->window.dispatch(u"miFindNext"_qs);
    QCOMPARE(grid().currentCell().row, 4);
    m_w->window.dispatch(u"miFindPrevious"_qs);
    QCOMPARE(grid().currentCell().row, 2);
    // Return goes on from the current cell, so from channel 2 it reaches 4 and does not find 2
    // again.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid().currentCell().row, 4);
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier); // back, as Shift+F3
    QCOMPARE(grid().currentCell().row, 2);
    box->setText(u"145.3"_qs); // RX of channel 4, typed as in the grid
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(grid().currentCell().row, 4);
    box->setText(u"446"_qs);
    QTest::keyClick(box, Qt::Key_Return);
    // A search without a match leaves the current cell where it was.
    QCOMPARE(grid().currentCell().row, 4);
    QCOMPARE(m_w->window.statusBar()->currentMessage(), u"No channel matches \"446\"."_qs);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), &grid());
}

void TestChannelListTools::duplicatesAreSelected()
{
    m_w->window.dispatch(u"miDuplicates"_qs);
    QCOMPARE(m_w->ui.shownIds(), QList<int> {TextId::NoDuplicates});
    program({u"A"_qs, u"B"_qs});
    // A second call starts again at 145.000, so channel 5 equals channel 1 in both frequency and
    // name, while B at 145.100 matches neither.
    program({u"A"_qs}, 5);
    m_w->window.dispatch(u"miDuplicates"_qs);
    // The earlier message is still in the list, hence last().
    QCOMPARE(m_w->ui.shownIds().last(), int(TextId::DuplicatesSelected));
    QCOMPARE(m_w->ui.shown.last().informativeText,
        u"Same frequencies and tones: channels 1, 5\nSame name A: channels 1, 5"_qs);
    QCOMPARE(grid().selectedChannels(), (QList<int> {1, 5}));
}

void TestChannelListTools::dropMovesTheDraggedRows()
{
    program({u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs});
    QWidget *viewport = grid().viewport();
    // Onto the upper half of channel 5's row: the rows land before channel 5.
    const QPoint at(10, grid().rowViewportPosition(4) + 2); // model row 4 is channel 5
    std::unique_ptr<QMimeData> data(grid().dragData({1, 2}));
    // A drag enters first: the application then sends the drop to the widget that took it.
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    // A and B leave channels 1 and 2, C and D move up, and the pair lands before E at 3 and 4,
    // where the selection follows it.
    QCOMPARE(names(), u"C D A B E ."_qs);
    QCOMPARE(grid().selectedChannels(), (QList<int> {3, 4}));
    QCOMPARE(m_w->workspace.history().count(), 1);

    // Another grid's drag is not this grid's to take.
    ChannelGridView other;
    std::unique_ptr<QMimeData> foreign(other.dragData({1}));
    QDragEnterEvent refused(at, Qt::MoveAction, foreign.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &refused);
    QVERIFY(!refused.isAccepted());
    QCOMPARE(names(), u"C D A B E ."_qs);
}

void TestChannelListTools::contextMenuOffersTheTools()
{
    program({u"A"_qs, u"B"_qs});
    QStringList captions;
    // As with the sort dialog, the timer must be set before the signal is emitted, since the open
    // menu holds up the emit.
    QTimer::singleShot(0, this, [&captions] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                captions.append(action->text());
        }
        // Closing the menu lets the emit return, by which time the captions are complete.
        menu->close();
    });
    emit grid().customContextMenuRequested(QPoint(10, 10));
    QCOMPARE(captions,
        (QStringList {u"Cu&t"_qs, u"&Copy"_qs, u"&Paste"_qs, u"&Insert Channel"_qs,
            u"&Delete and Close Gap"_qs, u"C&lear Channels"_qs, u"&Sort Channels..."_qs,
            u"Chan&ge Selected Channels..."_qs, u"&Find..."_qs}));
}

QTEST_MAIN(TestChannelListTools)
#include "test_channel_list_tools.moc"
