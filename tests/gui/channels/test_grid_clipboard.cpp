/*
 * Drives the channel window with key presses and checks what reaches the clipboard, the memory
 * image, the undo history and the messages. init() gives every test, and every data row, a new
 * window on programmedImage() with the grid in focus; key() then sends to whatever widget has the
 * focus. Messages gather in ui.shown, and the answer to a question must wait in ui.answers before
 * the key that raises it. Raw bytes are compared where a copy must be exact, cell texts where two
 * images may differ in bits the grid does not show.
 */
#include "channel_test_rows.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "model/channels/channel_record.h"
#include "model/formats/channel_clipboard.h"
#include "model/formats/channel_paste.h"
#include "model/image/radio_model.h"
#include "model/texts/channel_window_text_ids.h"
#include "test_images.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// Rows selected, copied, pasted, cut, undone and redone as a user does it with the keyboard in
// the channel window.
class TestGridClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyPasteUndoRedoWithTheKeyboard();
    void cutIsCopyThenDeleteInOneStep();
    void pastedRowsPassTheChecksOfTyping();
    void selectAllCopiesEveryRow();
    void pasteThatDoesNotFitAsks_data();
    void pasteThatDoesNotFitAsks();
    void pasteOutsideTheBandIsTold_data();
    void pasteOutsideTheBandIsTold();

private:
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    std::unique_ptr<WindowWithGrid> m_w;
};

namespace {

// The whole stored record, with the bits the grid does not show, so equal results mean that
// nothing of the channel was lost on the way.
QByteArray channelBytes(const Workspace &workspace, int channel)
{
    return workspace.image().read(ChannelRecord::address(channel), ChannelRecord::Size);
}

// What the grid shows of a channel: the stored bits it does not show may differ from image to
// image.
QStringList shownCells(Workspace &workspace, int channel)
{
    QStringList cells;
    for (const int column : ChannelClipboard::shownColumns())
        cells.append(ChannelRows(workspace).text(channel, column));
    return cells;
}

} // namespace

void TestGridClipboard::initTestCase()
{
    // Redirects the writable standard locations to test directories, so it has to come before
    // anything looks up a path.
    QStandardPaths::setTestModeEnabled(true);
    // Settings left by an earlier run would otherwise carry over into this one.
    QSettings().clear();
}

void TestGridClipboard::init()
{
    m_w = std::make_unique<WindowWithGrid>();
    QVERIFY(m_w->start());
    // The programmed channels (136-138 MHz) on a radio of the band 136-174 MHz.
    m_w->workspace.setModel(RadioModel::fromSelection(true, 1));
    // A clean replacement leaves no undo step and no unsaved change: the tests count one step
    // after one paste and expect imageModified() to be false once it is undone.
    m_w->workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    // The focus may arrive through the event loop, hence the polling. key() relies on it: without
    // a focused grid the key presses would go elsewhere.
    QTRY_COMPARE(QApplication::focusWidget(), &m_w->form->grid());
}

void TestGridClipboard::cleanup()
{
    // Runs after a failed test too, so the next one never meets the old window.
    m_w.reset();
}

void TestGridClipboard::key(int key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void TestGridClipboard::copyPasteUndoRedoWithTheKeyboard()
{
    // Reads the workspace at each call and keeps no cell texts, so the same table serves before
    // the paste, after it and after the undo.
    ChannelRows table(m_w->workspace);
    m_w->form->grid().setCurrentCell({3, ChannelColumn::Tx});
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier); // channels 3..5
    key(Qt::Key_C, Qt::ControlModifier);
    // Each copied row ends in a line feed, so a plain split would give a fourth, empty part after
    // the last of the three rows.
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // A mismatch leaves the test here, so lines[0] below is not reached with an empty list.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].split(u'\t').size(), 10);
    QCOMPARE(lines[0].split(u'\t').first(), table.text(3, ChannelColumn::Rx));
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(ChannelClipboard::CsvType));

    const MemoryImage before = m_w->workspace.image();
    // The current cell is in the Name column, yet whole records land from channel 40 on: the paste
    // goes by rows, and the column it starts in does not shift the cells.
    m_w->form->grid().setCurrentCell({40, ChannelColumn::Name});
    key(Qt::Key_V, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(channelBytes(m_w->workspace, 40 + i), channelBytes(m_w->workspace, 3 + i));
    QCOMPARE(rowCells(table, 43), rowCells(ChannelRows(m_w->workspace), 43));
    // Three channels were written, but one Ctrl+Z must take them all back.
    QCOMPARE(m_w->workspace.history().count(), 1);
    QCOMPARE(m_w->workspace.history().undoText(), u"Paste"_qs);
    const MemoryImage pasted = m_w->workspace.image();

    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_w->workspace.image(), before);
    QCOMPARE(table.text(40, ChannelColumn::Name), u"CH040"_qs);
    // The undo returns to the clean state of init(), so the document does not count as changed
    // although it was edited in between.
    QVERIFY(!m_w->workspace.imageModified());
    key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_w->workspace.image(), pasted);
    // Undone once more so that Ctrl+Shift+Z, the second shortcut for redo, has a step to bring
    // back.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_w->workspace.image(), pasted);
    // Rows that fit and are stored as they were copied raise no message, neither on the paste nor
    // on undo and redo.
    QVERIFY(m_w->ui.shown.isEmpty());
}

void TestGridClipboard::cutIsCopyThenDeleteInOneStep()
{
    ChannelRows table(m_w->workspace);
    // Taken before the cut, since channel 7 is empty afterwards and only the clipboard still holds
    // its content.
    const QByteArray seven = channelBytes(m_w->workspace, 7);
    m_w->form->grid().setCurrentCell({7, ChannelColumn::Rx});
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!table.isProgrammed(7) && !table.isProgrammed(8));
    QCOMPARE(m_w->workspace.history().undoText(), u"Cut"_qs);
    m_w->form->grid().setCurrentCell({100, ChannelColumn::Rx});
    key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(channelBytes(m_w->workspace, 100), seven);
    // The first undo takes back the paste at 100, the second the cut of 7 and 8. Had the cut made
    // a step for each row, one of the two channels would still be missing here.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_w->workspace.image(), programmedImage());
}

// Text from elsewhere: a row with a cell that cannot be taken (an RX outside the band, a
// user tone that is not set) is refused whole and the channel left as it was; a row taken
// with values other than pasted is listed with what they became; one message says it all, and
// one undo takes the paste back.
void TestGridClipboard::pastedRowsPassTheChecksOfTyping()
{
    ChannelRows table(m_w->workspace);
    const QString twelve = rowCells(table, 12);
    const QString fourteen = rowCells(table, 14);
    // The clipboard takes ownership of the data in setMimeData(), so the test does not delete it.
    auto *data = new QMimeData;
    // Three tab-separated rows in the column order of the grid, pasted from channel 12 on: 600
    // falls on 12, 145.5031 on 13 and QT001 on 14.
    data->setText(u"600\t\tNone\tNone\tHigh\tWide\tYes\tOff\tOff\tAB\n"
                  "145.5031\t145.5\tNone\tNone\tHigh\tNarrow\tYes\tOff\tOff\tok*1\n"
                  "145.5\t145.5\tQT001\tNone\tHigh\tWide\tYes\tOff\tOff\tXY\n"_qs);
    QApplication::clipboard()->setMimeData(data);
    m_w->form->grid().setCurrentCell({12, ChannelColumn::Rx});
    key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(rowCells(table, 12), twelve);
    QCOMPARE(table.text(13, ChannelColumn::Rx), u"145.50250"_qs);
    QCOMPARE(table.text(13, ChannelColumn::Bandwidth), u"Narrow"_qs);
    // The name is stored in capitals and without the star: ok*1 becomes OK1.
    QCOMPARE(table.text(13, ChannelColumn::Name), u"OK1"_qs);
    QCOMPARE(rowCells(table, 14), fourteen);
    QCOMPARE(m_w->ui.shown.size(), 1);
    QCOMPARE(m_w->ui.shown[0].textId, TextId::PasteSummary);
    QCOMPARE(m_w->ui.shown[0].icon, UiServices::Icon::Warning);
    // Each row is counted once: channel 13 has two notes but is one changed row, and it is not
    // counted as taken, so 0 + 1 + 2 gives the three rows. Refusals are listed before changes,
    // whatever the channel order.
    QCOMPARE(m_w->ui.shown[0].text.split(u'\n'),
        QStringList({u"1 channels pasted. Rows: 0 taken, 1 changed, 2 refused."_qs,
            u"Channel 12, Rx Freq \"600\": outside the band"_qs,
            u"Channel 14, Dec. \"QT001\": user tone not set"_qs,
            u"Channel 13, Name \"ok*1\": stored as OK1"_qs,
            u"Channel 13, Rx Freq \"145.5031\": rounded to 145.50250"_qs}));
    QCOMPARE(m_w->workspace.history().count(), 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_w->workspace.image(), programmedImage());
}

void TestGridClipboard::pasteThatDoesNotFitAsks_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("question");
    // Channels 126, 127 and 128 take three rows, so 6 rows lose 3 and the 4 rows of the next case
    // lose 1, which needs the singular text.
    QTest::newRow("three lost") << 6 << int(TextId::PasteRowsLost)
                                << u"3 of the rows pasted do not fit"_qs;
    QTest::newRow("one lost") << 4 << int(TextId::PasteRowLost)
                              << u"1 of the rows pasted does not fit"_qs;
}

// Rows pasted at channel 126 that would run past channel 128: the user is asked first, in
// words that agree with how many rows would be lost.
void TestGridClipboard::pasteThatDoesNotFitAsks()
{
    QFETCH(int, rows);
    QFETCH(int, textId);
    QFETCH(QString, question);
    ChannelRows table(m_w->workspace);
    QString text;
    // The names R0, R1 and so on tell afterwards which row landed on which channel.
    for (int row = 0; row < rows; ++row)
        text += u"446.1\t446.1\tNone\tNone\tHigh\tWide\tYes\tOff\tOff\tR%1\n"_qs.arg(row);
    auto *data = new QMimeData;
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
    m_w->form->grid().setCurrentCell({126, ChannelColumn::Rx});
    // Queued before the key press, because the question is asked while the paste is being handled.
    m_w->ui.answers.enqueue(UiServices::Cancel);
    key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_w->ui.shown.size(), 1);
    QCOMPARE(m_w->ui.shown[0].textId, textId);
    QVERIFY2(m_w->ui.shown[0].text.startsWith(question), qPrintable(m_w->ui.shown[0].text));
    QCOMPARE(m_w->workspace.image(), programmedImage());

    // Cancel left the image and the clipboard as they were, so the same paste can be repeated.
    // With Ok the rows that fit are written from the first on: R0 at 126 up to R2 at 128.
    m_w->ui.answers.enqueue(UiServices::Ok);
    key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(table.text(126, ChannelColumn::Name), u"R0"_qs);
    QCOMPARE(table.text(128, ChannelColumn::Name), u"R2"_qs);
}

void TestGridClipboard::pasteOutsideTheBandIsTold_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << 0
                             << u"Channel 20, Rx Freq \"442.10000\": stored; outside the radio's "
                                "band 136-174 MHz: it would be written empty"_qs;
    QTest::newRow("Chinese") << 1
                             << u"信道 20，接收频率 “442.10000”：已保存；超出对讲机的频段 136-174 "
                                "MHz：写入对讲机时将为空"_qs;
}

// Grid text outside the radio's band is pasted as typing takes it, and the message says that
// the write would send the channel empty.
void TestGridClipboard::pasteOutsideTheBandIsTold()
{
    QFETCH(int, language);
    QFETCH(QString, line);
    m_w->workspace.setLanguage(language);
    auto *data = new QMimeData;
    // The row ends after RX and TX; the missing cells do not refuse it. Unlike the 600 in
    // pastedRowsPassTheChecksOfTyping(), 442.1 is stored although the radio's band ends at 174
    // MHz.
    data->setText(u"442.10000\t442.10000\n"_qs);
    QApplication::clipboard()->setMimeData(data);
    m_w->form->grid().setCurrentCell({20, ChannelColumn::Rx});
    key(Qt::Key_V, Qt::ControlModifier);
    // Frequencies are counted in units of 10 Hz: 442.10000 MHz is 44210000.
    QCOMPARE(m_w->workspace.channel(20).rx, Frequency::F10(44210000));
    QCOMPARE(m_w->ui.shown.size(), 1);
    QCOMPARE(m_w->ui.shown[0].text.split(u'\n').value(1), line);
}

void TestGridClipboard::selectAllCopiesEveryRow()
{
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    // One line feed for each row, the last one included, makes the count equal to the 128
    // channels.
    QCOMPARE(QApplication::clipboard()->text().count(u'\n'), 128);
    Workspace other;
    // The band belongs to the model. With another model the same rows could bring out-of-band
    // notes, and notes() is expected to be empty.
    other.setModel(m_w->workspace.state().model);
    // The same paste without a window: plan() turns the clipboard into rows and notes, and apply()
    // writes them and returns how many channels it wrote.
    const ChannelPaste pasted
        = ChannelPaste::plan(other, *QApplication::clipboard()->mimeData(), 1, 1);
    QVERIFY(pasted.notes().isEmpty());
    QCOMPARE(pasted.apply(other, u"Paste"_qs), ChannelCount);
    for (int row = 1; row <= ChannelCount; ++row)
        QCOMPARE(shownCells(other, row), shownCells(m_w->workspace, row));
}

QTEST_MAIN(TestGridClipboard)
#include "test_grid_clipboard.moc"
