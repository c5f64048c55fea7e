/*
 * Checks how data files and channel lists reach a real window by name, and what the settings carry
 * from one window to the next. Ten numbered data files are written once and shared by the tests,
 * each recognisable by one byte of its image. Each test starts with empty settings and builds its
 * own window; the tests about restarts build a second one after the first is destroyed, so only
 * the settings connect the two.
 */
#include "gui/app/recent_files.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "gui/channels/import_preview_dialog.h"
#include "model/formats/data_file.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/app_window_text_ids.h"
#include "test_images.h"
#include "window_with_grid.h"

#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Files by name: a drop on the window, Recent Files, and the window's place after a restart.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void droppedFileOpensAfterTheUnsavedChangesQuestion_data();
    void droppedFileOpensAfterTheUnsavedChangesQuestion();
    void importGoesToTheChannelOfTheCursor_data();
    void importGoesToTheChannelOfTheCursor();
    void recentFilesKeepTheLastEight();
    void recentFilesAreStoredWhenTheWindowCloses();
    void missingRecentFileIsSaidAndRemoved();
    void windowsComeBackWhereTheyWere();

private:
    QString file(int n) const { return m_dir.filePath(u"radio%1.dat"_qs.arg(n)); }
    // A file told apart by a byte outside the channels, which a commit of the grid keeps.
    static MemoryImage image(int n)
    {
        MemoryImage image = defaultImage();
        image.set(0xF00, quint8(n));
        return image;
    }
    static void drop(QWidget &window, const QString &path);

    // Shared by all tests of the class, so a test must not change the numbered files; the one that
    // needs a file to vanish makes its own.
    QTemporaryDir m_dir;
};

void TestFiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Ten files are two more than the recent list keeps, enough to see the oldest drop out.
    for (int n = 0; n < 10; ++n)
        QVERIFY(saveDataFile(file(n), image(n)));
}

void TestFiles::init()
{
    // Without this, the recent files and window places stored by one test would show up in the
    // next.
    QSettings().clear();
}

// Plays a drop as Qt delivers it, the enter event first and the drop only if that was accepted.
// sendEvent() returns after the event is handled, so the local `data` lives long enough for both.
void TestFiles::drop(QWidget &window, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &dropped);
}

void TestFiles::droppedFileOpensAfterTheUnsavedChangesQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    // The answer is not queued in this row, because no question is expected.
    QTest::newRow("nothing to save") << false << int(UiServices::NoButton) << true;
    QTest::newRow("changes dropped") << true << int(UiServices::No) << true;
    QTest::newRow("cancelled") << true << int(UiServices::Cancel) << false;
}

void TestFiles::droppedFileOpensAfterTheUnsavedChangesQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    WindowWithGrid w;
    QVERIFY(w.start());
    if (modified) {
        // This byte lies beside the one that numbers the files, so the changed image matches none
        // of them.
        setByte(w.workspace, 0xF01, 1);
        w.ui.answers.enqueue(UiServices::Button(answer));
    }
    drop(w.window, file(3));
    // Lets an open that was put off until after the drop event run before the results are checked.
    QCoreApplication::processEvents();
    QCOMPARE(w.workspace.image() == image(3), opened);
    QCOMPARE(w.ui.shownIds().contains(TextId::FileModifiedSaveNow), modified);
    QCOMPARE(w.workspace.state().fileName == file(3), opened);
}

void TestFiles::importGoesToTheChannelOfTheCursor_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::newRow("Import CSV") << false;
    QTest::newRow("a dropped channel list") << true;
}

// With the cursor on channel 118, "in file order from channel" offers 118 and the rows land
// from 118 on; the channel above keeps what it holds.
void TestFiles::importGoesToTheChannelOfTheCursor()
{
    QFETCH(bool, dropped);
    const QString list = QStringLiteral(ZR47_SOURCE_DIR "/tests/data/csv/zero_based_crlf.csv");
    WindowWithGrid w;
    QVERIFY(w.start());
    ChannelGridView &grid = w.form->grid();
    // Grid rows count from 0 and channels from 1, so row 117 is channel 118.
    const QModelIndex cell = grid.model()->index(117, 1); // channel 118's RX
    grid.scrollTo(cell);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the editor the click opened
    int offered = 0;
    // The step is queued before the import starts, as it acts on the dialog while that is open.
    // The cast relies on the preview being the first dialog to appear.
    w.ui.dialogSteps.enqueue([&offered](QDialog &dialog) {
        auto &preview = static_cast<ImportPreviewDialog &>(dialog);
        offered = preview.firstChannelBox()->value();
        preview.fileOrderButton()->click();
        preview.findChild<QPushButton *>(u"importButton"_qs)->click();
    });
    if (dropped) {
        drop(w.window, list);
    } else {
        w.ui.openNames.enqueue(list);
        w.window.findChild<QAction *>(u"miImportCsv"_qs)->trigger();
    }
    // The dialog may open only after the drop has returned, hence the wait. `offered` starts at 0,
    // so a dialog that never opens fails here.
    QTRY_COMPARE(offered, 118);
    QVERIFY(!w.workspace.channel(117).isProgrammed());
    QCOMPARE(w.workspace.channel(118).name, u"RPT1"_qs);
    // The list's third row lands two channels after its first: 118 + 2 = 120.
    QCOMPARE(w.workspace.channel(120).name, u"DCS"_qs);
}

void TestFiles::recentFilesKeepTheLastEight()
{
    WindowWithGrid w;
    QVERIFY(w.start());
    for (int n = 0; n < 10; ++n)
        w.window.openDataFileNamed(file(n));
    const QStringList recent = w.window.recentFiles()->files();
    QCOMPARE(recent.size(), 8);
    // The newest file comes first: after opening 0 to 9 the list runs from 9 down to 2, and 0 and
    // 1 have dropped out.
    QCOMPARE(recent.first(), file(9));
    QCOMPARE(recent.last(), file(2));
    auto *menu = w.window.findChild<QMenu *>(u"miRecentFiles"_qs);
    QCOMPARE(menu->actions().size(), 10); // the files, a line and Clear List
    // Entries 0 to 3 are radio9, radio8, radio7 and radio6. Opening one from the menu moves it to
    // the front.
    menu->actions().at(3)->trigger(); // radio6
    QCOMPARE(w.workspace.image(), image(6));
    QCOMPARE(w.window.recentFiles()->files().first(), file(6));
    // Clear List empties the list, in the menu and in the settings.
    menu->findChild<QAction *>(u"miClearRecentFiles"_qs)->trigger();
    QVERIFY(w.window.recentFiles()->files().isEmpty());
    // The one entry left is disabled, so the empty menu offers nothing to run.
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(!menu->actions().first()->isEnabled());
}

// The list reaches the settings a moment after an Open, and at the latest when the window goes.
void TestFiles::recentFilesAreStoredWhenTheWindowCloses()
{
    {
        // The block destroys the window right after the Open, without waiting, so the list has to
        // be stored on the way out.
        WindowWithGrid w;
        QVERIFY(w.start());
        w.window.openDataFileNamed(file(4));
    }
    QCOMPARE(QSettings().value(SettingsKeys::RecentFiles).toStringList().value(0), file(4));
    WindowWithGrid w;
    QVERIFY(w.start());
    QCOMPARE(w.window.recentFiles()->files().value(0), file(4));
}

void TestFiles::missingRecentFileIsSaidAndRemoved()
{
    const QString gone = m_dir.filePath(u"gone.dat"_qs);
    QVERIFY(saveDataFile(gone, image(1)));
    WindowWithGrid w;
    QVERIFY(w.start());
    w.window.openDataFileNamed(gone);
    w.window.openDataFileNamed(file(0));
    QVERIFY(QFile::remove(gone));
    auto *menu = w.window.findChild<QMenu *>(u"miRecentFiles"_qs);
    // file(0) was opened last and is entry 0, which puts the deleted file at entry 1.
    menu->actions().at(1)->trigger();
    QCOMPARE(w.ui.shownIds(), QList<int> {TextId::RecentFileMissing});
    QCOMPARE(w.window.recentFiles()->files(), QStringList {file(0)});
    // The failed choice leaves the file that was open in place.
    QCOMPARE(w.workspace.image(), image(0));
}

void TestFiles::windowsComeBackWhereTheyWere()
{
    QRect channels;
    {
        WindowWithGrid w;
        QVERIFY(w.start());
        w.window.setGeometry(40, 50, 700, 500);
        w.form->setGeometry(12, 8, 500, 300);
        channels = w.form->geometry();
        // The places are stored by the time this window is gone; the second window has only the
        // settings to restore them from.
        w.window.close();
    }
    WindowWithGrid w;
    QVERIFY(w.start());
    // Only the size is compared, since the window system may decide the position of a top-level
    // window itself.
    QCOMPARE(w.window.size(), QSize(700, 500));
    // The inner window may get its final place only after the start, so this check waits for it.
    QTRY_COMPARE(w.form->geometry(), channels);
}

QTEST_MAIN(TestFiles)
#include "test_files.moc"
