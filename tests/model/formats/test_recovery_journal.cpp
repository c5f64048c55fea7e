#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/formats/recovery_journal.h"
#include "test_images.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The recovery journal: a program killed after edits leaves them in its journal, and the next
// start restores them byte for byte, on top of their file or as a new document; a torn journal
// gives back what reached it intact; the journal exists only while something is unsaved.
class TestRecoveryJournal : public QObject
{
    Q_OBJECT

private slots:
    void killedProgramsEditsAreRestored_data();
    void killedProgramsEditsAreRestored();
    void tornJournalsGiveWhatIsIntact_data();
    void tornJournalsGiveWhatIsIntact();
    void journalOnlyWhileSomethingIsUnsaved();

private:
    // What the killed program held: after every edit but the last, and after the last.
    struct Killed
    {
        MemoryImage beforeLast;
        MemoryImage edited;
    };
    Killed editAndGetKilled(const QString &file) const;
    QString journalOf() const;

    QTemporaryDir m_dir;
    QString m_folder = m_dir.filePath(u"recovery"_qs);
};

// A child process opens `file` (none: a new document), edits it through the door (typed
// channel values, bytes of the settings, an undo and a redo), tells the parent what it holds
// and waits to be killed with SIGKILL.
TestRecoveryJournal::Killed TestRecoveryJournal::editAndGetKilled(const QString &file) const
{
    int channel[2];
    if (::pipe(channel) != 0)
        qFatal("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        Workspace workspace;
        if (!file.isEmpty()) {
            workspace.replaceImage(loadDataFile(file).value(), Workspace::Replacement::Clean);
            workspace.setFileName(file);
        }
        RecoveryJournal journal(workspace, m_folder);
        Channel channel5 = Channel::programmedAt(14652000);
        channel5.name = u"CALL"_qs;
        ChannelEdits(workspace).setChannel(5, channel5);
        setByte(workspace, 0xE20, 0x5A);
        setByte(workspace, 0xF00, 0x01);
        workspace.undo();
        workspace.redo();
        setByte(workspace, 0x010, 0x42);
        const QByteArray beforeLast = workspace.image().toByteArray();
        workspace.edit({}, [](MemoryImage &image) { image.write(0x300, QByteArray(40, 'Z')); });
        const QByteArray report = beforeLast + workspace.image().toByteArray();
        if (::write(channel[1], report.constData(), report.size()) != report.size())
            ::_exit(2);
        for (;;)
            ::pause();
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t got; report.size() < 2 * MemoryImage::Size
         && (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, got);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(channel[0]);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL
        || report.size() != 2 * MemoryImage::Size)
        qFatal("the child was not killed after its edits");
    Killed killed;
    (void)killed.beforeLast.assign(QByteArrayView(report).first(MemoryImage::Size));
    (void)killed.edited.assign(QByteArrayView(report).sliced(MemoryImage::Size));
    return killed;
}

QString TestRecoveryJournal::journalOf() const
{
    const QStringList journals = QDir(m_folder).entryList(QDir::Files);
    return journals.size() == 1 ? QDir(m_folder).filePath(journals.first()) : QString();
}

void TestRecoveryJournal::killedProgramsEditsAreRestored_data()
{
    QTest::addColumn<QString>("meanwhile"); // what happened to the file before the start
    QTest::addColumn<bool>("onItsFile");
    QTest::newRow("file as it was") << u"nothing"_qs << true;
    QTest::newRow("file changed since") << u"changed"_qs << false;
    QTest::newRow("file removed") << u"removed"_qs << false;
    QTest::newRow("never saved") << u"untitled"_qs << false;
}

void TestRecoveryJournal::killedProgramsEditsAreRestored()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, onItsFile);
    const QString file = m_dir.filePath(u"radio.dat"_qs);
    const MemoryImage saved = meanwhile == u"untitled" ? defaultImage() : programmedImage();
    QVERIFY(saveDataFile(file, programmedImage()));
    const Killed killed = editAndGetKilled(meanwhile == u"untitled" ? QString() : file);
    QVERIFY(killed.edited != saved);
    if (meanwhile == u"changed")
        QVERIFY(saveDataFile(file, patternImage(1)));
    else if (meanwhile == u"removed")
        QVERIFY(QFile::remove(file));

    std::vector<RecoveryJournal::Left> left = RecoveryJournal::findLeft(m_folder);
    QCOMPARE(left.size(), std::size_t(1));
    QVERIFY(!left[0].torn);
    QCOMPARE(left[0].changes, 7); // the first, four more, the undo and the redo, the last
    Workspace workspace;
    RecoveryJournal next(workspace, m_folder);
    const auto restored = RecoveryJournal::restore(workspace, left[0], u"Restore"_qs);
    QCOMPARE(restored == RecoveryJournal::Restored::OnItsFile, onItsFile);
    QCOMPARE(workspace.image(), killed.edited);
    QCOMPARE(workspace.state().fileName, onItsFile ? file : AppState::UntitledFileName);
    QCOMPARE(workspace.history().count(), 1);
    QVERIFY(workspace.imageModified());
    RecoveryJournal::discard(left[0]);
    // The restored changes are journaled again by this start, and only they.
    QVERIFY(!journalOf().isEmpty());
    QVERIFY(journalOf() == next.path());
    workspace.undo();
    QCOMPARE(workspace.image(), saved);
    QVERIFY(journalOf().isEmpty());
}

void TestRecoveryJournal::tornJournalsGiveWhatIsIntact_data()
{
    QTest::addColumn<int>("cut"); // bytes cut off the end; -1: all but the first 30
    QTest::newRow("the last change cut short") << 3;
    QTest::newRow("the start cut short") << -1;
}

void TestRecoveryJournal::tornJournalsGiveWhatIsIntact()
{
    QFETCH(int, cut);
    const QString file = m_dir.filePath(u"torn.dat"_qs);
    QVERIFY(saveDataFile(file, programmedImage()));
    const Killed killed = editAndGetKilled(file);
    const QString journal = journalOf();
    QFile torn(journal);
    QVERIFY(torn.resize(cut < 0 ? 30 : torn.size() - cut));

    std::vector<RecoveryJournal::Left> left = RecoveryJournal::findLeft(m_folder);
    QCOMPARE(loadDataFile(file).value(), programmedImage());
    if (cut < 0) {
        QVERIFY(left.empty());
        QVERIFY(!QFile::exists(journal));
        return;
    }
    QCOMPARE(left.size(), std::size_t(1));
    QVERIFY(left[0].torn);
    QCOMPARE(left[0].changes, 6);
    QCOMPARE(left[0].edited, killed.beforeLast);
    RecoveryJournal::discard(left[0]);
}

// Saved, undone back to the saved image or opened: nothing is left to recover, and a
// clean exit leaves no journal. A journal of a running program is never offered.
void TestRecoveryJournal::journalOnlyWhileSomethingIsUnsaved()
{
    Workspace workspace;
    auto journal = std::make_unique<RecoveryJournal>(workspace, m_folder);
    QVERIFY(journal->path().isEmpty());
    setByte(workspace, 0x010, 0x42);
    QVERIFY(QFile::exists(journal->path()));
    QVERIFY(RecoveryJournal::findLeft(m_folder).empty());
    workspace.takeSnapshot(); // Save
    QVERIFY(journal->path().isEmpty());
    setByte(workspace, 0x011, 0x43);
    QVERIFY(!journal->path().isEmpty());
    workspace.undo();
    QVERIFY(journal->path().isEmpty());
    setByte(workspace, 0x012, 0x44);
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean); // Open
    QVERIFY(journal->path().isEmpty());
    // New keeps the file's clean copy, so the new document is unsaved as the program asks at
    // exit; the journal holds it as it is now.
    workspace.replaceImage(defaultImage());
    QVERIFY(QFile::exists(journal->path()));
    workspace.replaceImage(defaultImage(), Workspace::Replacement::Clean); // a default file
    QVERIFY(journal->path().isEmpty());
    setByte(workspace, 0x013, 0x45);
    journal.reset();
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestRecoveryJournal)
#include "test_recovery_journal.moc"
