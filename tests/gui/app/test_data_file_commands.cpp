/*
 * Drives a main window's file commands by dispatching their keys and checks what reaches the disk,
 * the workspace and the person at the screen. init() gives each test a fresh folder and window, so
 * no file or queued answer carries over. A test queues the names and answers the dialogs will
 * need, dispatches the command, then reads the recorded messages, the image and the file. Most
 * failure tests share one pattern: the old bytes are kept aside first and compared after the
 * refusal. Tests with several cases take them as rows from the _data function of the same name.
 */
#include "bomb_containers.h"
#include "file_size_limit.h"
#include "gui/app/application.h"
#include "gui/app/data_file_commands.h"
#include "gui/app/main_window.h"
#include "main_window_fixture.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/formats/eliminator.h"
#include "model/formats/file_lock.h"
#include "model/formats/file_replacement.h"
#include "model/texts/app_window_text_ids.h"
#include "scripted_ui_services.h"
#include "test_images.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <sys/stat.h>

// What an open or save test finds at its path besides a file.
enum class AtPath { File, Folder, Fifo };

// m_dir and m_fixture are owned here; the other pointers are borrowed from the fixture and hold
// only between init() and cleanup().
class TestDataFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveUntitledAsksForNameAndRenewsSnapshot();
    void saveAsAddsTheExtension();
    void saveAsCancelChangesNothing();
    void failedSaveKeepsOldFileAndShowsSystemError();
    void refusedSaveKeepsOldFile_data();
    void refusedSaveKeepsOldFile();
    void openModifiedQuestion_data();
    void openModifiedQuestion();
    void openLoadsImageTitleAndSnapshot();
    void openRejects_data();
    void openRejects();
    void closingWithUnsavedChangesAsks();
    void saveAsksBeforeOverwritingAChangedFile_data();
    void saveAsksBeforeOverwritingAChangedFile();
    void saveWaitsForAnotherProgramsSave();
    void refusedCsvExportKeepsOldFile_data();
    void refusedCsvExportKeepsOldFile();

private:
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    // A failed open marks the test as failed but returns only from this helper, so the calling
    // test runs on.
    void writeFile(const QString &file, const QByteArray &bytes) const;
    MemoryImage oneChannelImage() const;

    // Made in init() and deleted by hand in cleanup(), because each test needs an empty folder and
    // the deletion has to come after the fixture's.
    QTemporaryDir *m_dir = nullptr;
    std::unique_ptr<MainWindowFixture> m_fixture;
    Workspace *m_workspace = nullptr;
    ScriptedUiServices *m_ui = nullptr;
    ChannelSpy *m_channels = nullptr;
    MainWindow *m_window = nullptr;
};

void TestDataFileCommands::initTestCase()
{
    // Test mode comes before the settings are configured, so standard locations already point to
    // test folders instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

void TestDataFileCommands::init()
{
    m_dir = new QTemporaryDir;
    m_fixture = std::make_unique<MainWindowFixture>();
    m_workspace = &m_fixture->workspace;
    m_ui = &m_fixture->ui;
    m_window = &m_fixture->window;
    m_channels = &m_fixture->channels;
}

void TestDataFileCommands::cleanup()
{
    // The window goes before the folder, so the files it may still refer to exist for as long as
    // it does.
    m_fixture.reset();
    delete m_dir;
}

void TestDataFileCommands::writeFile(const QString &file, const QByteArray &bytes) const
{
    // The file closes when `out` leaves scope, so the bytes are on disk for whoever opens it once
    // this returns.
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

MemoryImage TestDataFileCommands::oneChannelImage() const
{
    MemoryImage image = defaultImage();
    // These 14 bytes at the start make the image differ from the default one; several tests rely
    // on that to tell which of the two a file or the workspace holds.
    image.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6EFFFFFFFF"));
    return image;
}

void TestDataFileCommands::saveUntitledAsksForNameAndRenewsSnapshot()
{
    m_workspace->replaceImage(oneChannelImage());
    // Answers are queued before the dispatch, since the command asks its questions while
    // dispatch() is still running.
    m_ui->saveNames.enqueue(path("radio.dat"));
    m_window->dispatch(u"miSave"_qs);
    QCOMPARE(m_ui->saveInitialNames, QStringList {u"Untitled.dat"_qs});
    QCOMPARE(m_ui->fileFilters, QStringList {u"KDX Data Files (*.dat)"_qs});
    QCOMPARE(m_workspace->state().fileName, path("radio.dat"));
    QVERIFY(m_window->windowTitle().endsWith(path("radio.dat") + u']'));
    QVERIFY(!m_workspace->imageModified());
    const auto loaded = loadDataFile(path("radio.dat"));
    QVERIFY(loaded);
    QCOMPARE(loaded.value(), oneChannelImage());
    // The first logged call ends the cell edit, so a value still being typed is part of what gets
    // saved. value(0) gives an empty string for an empty log, which fails the comparison instead
    // of reading out of range.
    QCOMPARE(m_channels->log.value(0), u"finishCellEdit"_qs);

    // A named file is saved again without a dialog.
    m_window->dispatch(u"miSave"_qs);
    // The count stays at the one dialog of the first save.
    QCOMPARE(m_ui->saveInitialNames.size(), 1);
}

void TestDataFileCommands::saveAsAddsTheExtension()
{
    // The name has no extension on purpose: "radio" must become "radio.dat" both in the workspace
    // and on disk, with no file left under the bare name.
    m_ui->saveNames.enqueue(path("radio"));
    m_window->dispatch(u"miSaveAs"_qs);
    QCOMPARE(m_workspace->state().fileName, path("radio.dat"));
    QVERIFY(QFile::exists(path("radio.dat")));
    QVERIFY(!QFile::exists(path("radio")));
}

void TestDataFileCommands::saveAsCancelChangesNothing()
{
    // No name is queued, which stands for a cancelled dialog.
    m_window->dispatch(u"miSaveAs"_qs);
    QCOMPARE(m_workspace->state().fileName, u"Untitled.dat"_qs);
    QVERIFY(m_ui->shown.isEmpty());
    // The relative name is looked up in the working directory, where a save under the untitled
    // name would land.
    QVERIFY(!QFile::exists(u"Untitled.dat"_qs));
}

void TestDataFileCommands::failedSaveKeepsOldFileAndShowsSystemError()
{
    // A file standing where the folder should be: no user, root included, can write there.
    writeFile(path("notafolder"), "x");
    m_ui->saveNames.enqueue(path("notafolder") + u"/radio.dat"_qs);
    // One changed byte gives the image something unsaved, so the check of imageModified() below
    // can show that the failed save did not clear it.
    setByte(*m_workspace, 0x110, 0x42);
    m_window->dispatch(u"miSaveAs"_qs);
    QCOMPARE(m_ui->shown.size(), 1);
    const UiServices::Message error = m_ui->shown.first();
    QCOMPARE(error.title, u"ZR47"_qs);
    QCOMPARE(error.icon, UiServices::Icon::Warning);
    QVERIFY(!error.text.isEmpty());
    QVERIFY(m_workspace->imageModified());
    // The name stays the one that holds the data, so the next Save asks again.
    QCOMPARE(m_workspace->state().fileName, u"Untitled.dat"_qs);
    QVERIFY(m_window->windowTitle().endsWith(u"Untitled.dat]"_qs));
    QFile old(path("notafolder"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("x"));
}

// A disk that refuses the write for real (a file-size limit), or a FIFO where the file should
// be: the warning says why, the file stays as it was and the image still counts as modified.
void TestDataFileCommands::refusedSaveKeepsOldFile_data()
{
    QTest::addColumn<AtPath>("atPath");
    QTest::addColumn<QString>("text");
    // The expected text is taken from the system for EFBIG, so the row does not depend on the
    // wording of one platform or language.
    QTest::newRow("disk refuses the write") << AtPath::File << qt_error_string(EFBIG);
    QTest::newRow("FIFO") << AtPath::Fifo
                          << u"Not a regular file: a data file can only replace a regular file."_qs;
}

void TestDataFileCommands::refusedSaveKeepsOldFile()
{
    QFETCH(AtPath, atPath);
    const QString file = path("radio.dat");
    // The old file holds the default image and the workspace gets another one, so a write that
    // went through would show in the bytes.
    const QByteArray old = encodeDataFile(defaultImage()).value();
    if (atPath == AtPath::Fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        writeFile(file, old);
    // With a name already set, Save goes straight to writing; the one message expected below is
    // then the warning.
    m_workspace->setFileName(file);
    m_workspace->replaceImage(oneChannelImage());
    {
        // The block confines the limit to the save, so the test's own file work before and after
        // runs without it.
        const FileSizeLimit limit(16);
        m_window->dispatch(u"miSave"_qs);
    }
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(m_ui->shown.first().title, u"ZR47"_qs);
    QCOMPARE(m_ui->shown.first().icon, UiServices::Icon::Warning);
    QTEST(m_ui->shown.first().text, "text");
    QVERIFY(m_workspace->imageModified());
    // A FIFO is not a regular file, so this also shows that the save did not put a regular file in
    // its place.
    QCOMPARE(QFileInfo(file).isFile(), atPath == AtPath::File);
    if (atPath == AtPath::File) {
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
    // Hidden entries are listed to catch a temporary file left behind, and QDir::System is needed
    // for the FIFO to appear at all.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
        QStringList {u"radio.dat"_qs});
}

// Another program wrote or replaced the file after it was opened: Save asks before it writes
// over it (No leaves that program's file and the unsaved image); a file nobody touched, or
// one this window saved itself, is saved without a question.
void TestDataFileCommands::saveAsksBeforeOverwritingAChangedFile_data()
{
    QTest::addColumn<bool>("replaced"); // a new file in its place, or written in place
    QTest::addColumn<UiServices::Button>("answer");
    QTest::newRow("replaced, Yes") << true << UiServices::Yes;
    QTest::newRow("replaced, No") << true << UiServices::No;
    QTest::newRow("written in place, No") << false << UiServices::No;
}

void TestDataFileCommands::saveAsksBeforeOverwritingAChangedFile()
{
    QFETCH(bool, replaced);
    QFETCH(UiServices::Button, answer);
    const QString file = path("radio.dat");
    // The first half covers the silent cases: a save right after opening, then a save over the
    // file this window has just written. The image changes in between so that each save has new
    // content.
    QVERIFY(saveDataFile(file, defaultImage()));
    m_window->openDataFileNamed(file);
    m_workspace->replaceImage(oneChannelImage());
    m_window->dispatch(u"miSave"_qs);
    m_workspace->replaceImage(defaultImage());
    m_window->dispatch(u"miSave"_qs);
    QCOMPARE(m_ui->shown.size(), 0);

    // The added text keeps these bytes different from what Save itself would write for the same
    // image. Without it, the file would equal `theirs` even after an overwrite, and the Yes row
    // could not be told from the No row.
    const QByteArray theirs = encodeDataFile(oneChannelImage()).value() + "other program";
    if (replaced) {
        writeFile(path("theirs.dat"), theirs);
        // The old file is removed first because QFile::rename() does not overwrite an existing
        // one.
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::rename(path("theirs.dat"), file));
    } else {
        writeFile(file, theirs);
    }
    m_workspace->replaceImage(oneChannelImage());
    m_ui->answers.enqueue(answer);
    m_window->dispatch(u"miSave"_qs);
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::FileChangedOnDisk});
    QCOMPARE(m_ui->shown.first().buttons, UiServices::Yes | UiServices::No);
    // With No as the default, pressing Enter leaves the other program's file alone.
    QCOMPARE(m_ui->shown.first().defaultButton, UiServices::No);
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Both comparisons work in two directions: No must keep the other file and the modified state,
    // Yes must overwrite the file and clear that state.
    QCOMPARE(kept.readAll() == theirs, answer == UiServices::No);
    QCOMPARE(m_workspace->imageModified(), answer == UiServices::No);
}

// Another program (zr47ctl set) holds the file locked while it reads and replaces it: Save
// waits for it, then finds the file changed and asks, instead of checking before that save
// and writing over it after.
void TestDataFileCommands::saveWaitsForAnotherProgramsSave()
{
    const QString file = path("radio.dat");
    QVERIFY(saveDataFile(file, defaultImage()));
    m_window->openDataFileNamed(file);
    m_workspace->replaceImage(oneChannelImage());
    const QByteArray theirs = encodeDataFile(patternImage(3)).value();
    // The lock is taken before the thread starts, so Save finds it held no matter which of the two
    // runs first.
    Result<FileLock> held = FileLock::acquire(file);
    QVERIFY(held && held.value().holdsFile());
    FileLock lock = std::move(held).value();
    bool replaced = false;
    std::unique_ptr<QThread> other(QThread::create([&] {
        // The pause gives Save time to reach the lock. The file is replaced before the lock is
        // released; in the reverse order Save could check the file while it was still unchanged.
        QThread::msleep(300);
        replaced = replaceFile(file, theirs).ok();
        lock.release();
    }));
    other->start();
    m_ui->answers.enqueue(UiServices::No);
    m_window->dispatch(u"miSave"_qs);
    // The thread uses this function's locals by reference, so it has to end before `replaced` is
    // read and before those locals go away.
    other->wait();
    QVERIFY(replaced);
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::FileChangedOnDisk});
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), theirs);
}

// Export CSV goes through the same replacement as a save: a disk that refuses the write
// leaves the old CSV and says why; the data file open in the window is never the target.
void TestDataFileCommands::refusedCsvExportKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    // The id is 0 where the text comes from the system instead of the program's own texts.
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("text");
    QTest::newRow("disk refuses the write") << u"list.csv"_qs << 0 << qt_error_string(EFBIG);
    QTest::newRow("the open data file")
        << u"radio.dat"_qs << 7300
        << u"is the data file being exported; choose another file for the CSV."_qs;
}

void TestDataFileCommands::refusedCsvExportKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(int, textId);
    QFETCH(QString, text);
    const QString file = m_dir->filePath(target);
    QVERIFY(saveDataFile(path("radio.dat"), oneChannelImage()));
    // In the "open data file" row the target is the data file just saved, so it keeps its own
    // content; only list.csv gets the old list.
    if (!QFile::exists(file))
        writeFile(file, "old list\n");
    QFile before(file);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    m_workspace->setFileName(path("radio.dat"));
    m_workspace->replaceImage(oneChannelImage(), Workspace::Replacement::Clean);
    m_ui->saveNames.enqueue(file);
    {
        const FileSizeLimit limit(16);
        m_window->dispatch(u"miExportCsv"_qs);
    }
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(m_ui->shown.first().icon, UiServices::Icon::Warning);
    QCOMPARE(m_ui->shown.first().textId, textId);
    // Only the end is compared, because the full text may hold the temporary folder's path, which
    // a row cannot know in advance.
    QVERIFY2(m_ui->shown.first().text.endsWith(text), qPrintable(m_ui->shown.first().text));
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old);
    // One file when the target is the data file itself, two when list.csv stands beside it; a
    // leftover temporary file would raise the count.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(),
        target == u"radio.dat" ? 1 : 2);
}

void TestDataFileCommands::openModifiedQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAsName"); // empty: the user cancels Save As
    QTest::addColumn<bool>("openDialogShown");
    QTest::addColumn<bool>("saved");
    QTest::newRow("cancel") << int(UiServices::Cancel) << QString() << false << false;
    QTest::newRow("no") << int(UiServices::No) << QString() << true << false;
    QTest::newRow("yes, untitled, named")
        << int(UiServices::Yes) << u"first.dat"_qs << true << true;
    // Cancelling Save As cancels the Open as well; otherwise the unsaved changes would be lost
    // after the person asked to keep them.
    QTest::newRow("yes, untitled, cancelled")
        << int(UiServices::Yes) << QString() << false << false;
}

void TestDataFileCommands::openModifiedQuestion()
{
    QFETCH(int, answer);
    QFETCH(QString, saveAsName);
    setByte(*m_workspace, 0x120, 0x01);
    m_ui->answers.enqueue(UiServices::Button(answer));
    // An empty name stands for a cancelled Save As. It is queued in the Cancel and No rows too,
    // where no save dialog comes to take it.
    m_ui->saveNames.enqueue(saveAsName.isEmpty() ? QString() : m_dir->filePath(saveAsName));
    m_window->dispatch(u"miOpen"_qs);
    const UiServices::Message question = m_ui->shown.first();
    QCOMPARE(question.textId, TextId::FileModifiedSaveNow);
    QCOMPARE(question.title, u"ZR47"_qs);
    QCOMPARE(question.buttons, UiServices::Yes | UiServices::No | UiServices::Cancel);
    // Save As and Open record the same filter, so the text alone cannot tell them apart and the
    // count decides. After Yes the first entry belongs to Save As: two entries (2 > 1) mean that
    // Open followed, one (1 > 1 is false) means that it did not. After No a single entry is enough
    // (1 > 0).
    const bool opened = m_ui->fileFilters.contains(u"KDX Data Files (*.dat)"_qs)
        && m_ui->fileFilters.size() > (answer == UiServices::Yes ? 1 : 0);
    QTEST(opened, "openDialogShown");
    QTEST(QFile::exists(m_dir->filePath(u"first.dat"_qs)), "saved");
    QVERIFY(!QFile::exists(u"Untitled.dat"_qs));
}

void TestDataFileCommands::openLoadsImageTitleAndSnapshot()
{
    QVERIFY(saveDataFile(path("radio.dat"), oneChannelImage()));
    m_ui->openNames.enqueue(path("radio.dat"));
    m_window->dispatch(u"miOpen"_qs);
    QVERIFY(m_ui->shown.isEmpty());
    QCOMPARE(m_workspace->image(), oneChannelImage());
    QVERIFY(!m_workspace->imageModified());
    QCOMPARE(m_workspace->state().fileName, path("radio.dat"));
    QVERIFY(m_window->windowTitle().contains(path("radio.dat")));

    // New after an open makes the image differ from the opened file.
    m_ui->answers.enqueue(UiServices::Ok);
    m_window->dispatch(u"miNew"_qs);
    QVERIFY(m_workspace->imageModified());
}

void TestDataFileCommands::openRejects_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<AtPath>("atPath");
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("title");
    QByteArray lowerCase = dataFileContent(oneChannelImage());
    // The header is changed before compression, so the data still unpacks properly and only the
    // check of the header can turn the file down.
    lowerCase.replace(0, 6, "slqfeo");
    QTest::newRow("lower-case header")
        << compressData(lowerCase).value() << AtPath::File << 1319 << u"Error"_qs;
    QTest::newRow("not compressed data")
        << QByteArray("hello world") << AtPath::File << 1319 << u"Error"_qs;
    QTest::newRow("empty file") << QByteArray() << AtPath::File << 1319 << u"Error"_qs;
    // A folder fails with a system error, hence the id 0 and the other title, unlike the files
    // whose content is refused.
    QTest::newRow("a folder") << QByteArray() << AtPath::Folder << 0 << u"ZR47"_qs;
    // A FIFO with no writer would freeze the window until something wrote to it.
    QTest::newRow("a FIFO") << QByteArray() << AtPath::Fifo << 1319 << u"Error"_qs;
    QTest::newRow("a small file that restores to 16 MiB")
        << bombContainers().first().bytes << AtPath::File << 1319 << u"Error"_qs;
}

void TestDataFileCommands::openRejects()
{
    QFETCH(QByteArray, content);
    QFETCH(AtPath, atPath);
    const QString file = path("bad.dat");
    if (atPath == AtPath::Folder)
        QVERIFY(QDir().mkdir(file));
    else if (atPath == AtPath::Fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        writeFile(file, content);
    m_workspace->setFileName(u"/keep/me.dat"_qs);
    m_workspace->replaceImage(oneChannelImage());
    // The snapshot makes the image count as saved, so Open does not ask about changes first and
    // the single message below is the rejection.
    m_workspace->takeSnapshot();
    m_ui->openNames.enqueue(file);
    m_window->dispatch(u"miOpen"_qs);
    QCOMPARE(m_ui->shown.size(), 1);
    QTEST(m_ui->shown.first().textId, "textId");
    QTEST(m_ui->shown.first().title, "title");
    QVERIFY(!m_ui->shown.first().text.isEmpty());
    // The system's description names the file it is about.
    if (atPath == AtPath::Folder)
        QVERIFY2(m_ui->shown.first().text.startsWith(file + u": "_qs),
            qPrintable(m_ui->shown.first().text));
    // A rejected file must leave both the image and the name as they were before the Open.
    QCOMPARE(m_workspace->image(), oneChannelImage());
    QCOMPARE(m_workspace->state().fileName, u"/keep/me.dat"_qs);
}

void TestDataFileCommands::closingWithUnsavedChangesAsks()
{
    // The window has to be shown first, or the isVisible() checks would say nothing about whether
    // close() was refused.
    m_window->show();
    setByte(*m_workspace, 0x130, 0x07);
    m_ui->answers.enqueue(UiServices::Cancel);
    m_window->close();
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::FileModifiedSaveNow});
    QCOMPARE(m_channels->log.value(0), u"finishCellEdit"_qs);
    // No lets the window close with the change still unsaved.
    m_ui->answers.enqueue(UiServices::No);
    m_window->close();
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(TestDataFileCommands)
#include "test_data_file_commands.moc"
