#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "model/edits/channel_edits.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

// Rows of the channel grid dragged with the mouse as a person drags them: pressed on the
// selection (a channel number or a selected cell), moved, released over another row. The
// drag runs its own event loop, so the moves after the drag has started and the release come
// from a timer inside that loop. This program runs on a platform whose drags follow the mouse
// events it is sent; the offscreen one ends every drag at once.
class TestGridDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dragMovesTheSelectedRows_data();
    void dragMovesTheSelectedRows();
    void dragOverUnselectedCellsSelects();

private:
    ChannelGridView &grid() const { return m_w->form->grid(); }
    QString names(int count) const;
    QPoint cellCenter(int channel, int column) const;
    QPoint numberCenter(int channel) const;
    void selectByNumbers(int first, int last);
    // Presses at `from` on `source` and moves a little there, which starts a drag from a
    // selection; then moves over the grid to `to`, calls `over` and releases there.
    bool drag(QWidget *source, QPoint from, QPoint to, const std::function<void()> &over = {});

    std::unique_ptr<WindowWithGrid> m_w;
};

void TestGridDrag::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestGridDrag::init()
{
    m_w = std::make_unique<WindowWithGrid>();
    QVERIFY(m_w->start());
    // The platform's screen is small; the rows of the test must be in sight.
    m_w->window.resize(1000, 1000);
    m_w->form->showMaximized();
    QTRY_VERIFY(grid().viewport()->height() > grid().rowViewportPosition(9));
    QList<Channel> channels;
    for (int i = 0; i < 8; ++i) {
        Channel channel = Channel::programmedAt(14500000 + 10000 * Frequency::F10(i));
        channel.name = QString(QChar(u'A' + i));
        channels.append(channel);
    }
    ChannelEdits(m_w->workspace).writeChannels(1, channels, u"Setup"_qs);
    m_w->workspace.history().clear();
}

void TestGridDrag::cleanup()
{
    m_w.reset();
}

QString TestGridDrag::names(int count) const
{
    QString result;
    for (int number = 1; number <= count; ++number) {
        const Channel &channel = m_w->workspace.channel(number);
        result += channel.isProgrammed() ? channel.name : u"."_qs;
    }
    return result;
}

QPoint TestGridDrag::cellCenter(int channel, int column) const
{
    return grid().visualRect(grid().model()->index(channel - 1, column)).center();
}

QPoint TestGridDrag::numberCenter(int channel) const
{
    const QHeaderView *numbers = grid().verticalHeader();
    return {numbers->width() / 2, numbers->sectionViewportPosition(channel - 1) + 4};
}

void TestGridDrag::selectByNumbers(int first, int last)
{
    QWidget *numbers = grid().verticalHeader()->viewport();
    QTest::mouseClick(numbers, Qt::LeftButton, {}, numberCenter(first));
    QTest::mouseClick(numbers, Qt::LeftButton, Qt::ShiftModifier, numberCenter(last));
}

bool TestGridDrag::drag(QWidget *source, QPoint from, QPoint to, const std::function<void()> &over)
{
    bool released = false;
    QTest::mousePress(source, Qt::LeftButton, {}, from);
    QTimer::singleShot(0, this, [&] {
        QWidget *viewport = grid().viewport();
        QTest::mouseMove(viewport, to - QPoint(0, 2));
        QTest::mouseMove(viewport, to);
        if (over)
            over();
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        released = true;
    });
    for (int step = 1; step <= QApplication::startDragDistance() + 1; ++step)
        QTest::mouseMove(source, from + QPoint(step, 0));
    return QTest::qWaitFor([&released] { return released; });
}

void TestGridDrag::dragMovesTheSelectedRows_data()
{
    QTest::addColumn<bool>("fromNumbers");
    QTest::newRow("pressed on a channel number") << true;
    QTest::newRow("pressed on a selected cell") << false;
}

void TestGridDrag::dragMovesTheSelectedRows()
{
    QFETCH(bool, fromNumbers);
    selectByNumbers(2, 3);
    QCOMPARE(grid().selectedChannels(), (QList<int> {2, 3}));
    QWidget *source = fromNumbers ? grid().verticalHeader()->viewport() : grid().viewport();
    const QPoint from = fromNumbers ? numberCenter(3) : cellCenter(3, 1);
    // Onto the upper half of channel 8's row: the rows land before channel 8, where the line
    // shows while the pointer is there.
    const int lineY = grid().rowViewportPosition(7);
    QColor line;
    QVERIFY(drag(source, from, {cellCenter(8, 2).x(), lineY + 3},
        [&] { line = grid().viewport()->grab().toImage().pixelColor(5, lineY); }));
    QCOMPARE(line, grid().palette().color(QPalette::Highlight));
    QCOMPARE(names(8), u"ADEFGBCH"_qs);
    QCOMPARE(grid().selectedChannels(), (QList<int> {6, 7}));
    QCOMPARE(m_w->workspace.history().count(), 1);
    m_w->workspace.history().undo();
    QCOMPARE(names(8), u"ABCDEFGH"_qs);
}

// A press on a cell outside the selection and a drag select the cells passed over, as before.
void TestGridDrag::dragOverUnselectedCellsSelects()
{
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCenter(7, 1));
    QVERIFY(drag(grid().viewport(), cellCenter(2, 1), cellCenter(5, 1)));
    QCOMPARE(grid().selectedChannels(), (QList<int> {2, 3, 4, 5}));
    QCOMPARE(names(8), u"ABCDEFGH"_qs);
    QCOMPARE(m_w->workspace.history().count(), 0);
}

QTEST_MAIN(TestGridDrag)
#include "test_grid_drag.moc"
