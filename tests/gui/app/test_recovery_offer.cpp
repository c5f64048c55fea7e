#include "gui/app/recovery_offer.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/formats/recovery_journal.h"
#include "scripted_ui_services.h"
#include "test_images.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The start's offer of unsaved changes a program left: Yes restores them (with a note when
// their file changed since, so they came back as a new document), No discards them; either
// way the journal is gone.
class TestRecoveryOffer : public QObject
{
    Q_OBJECT

private slots:
    void offerRestoresOrDiscards_data();
    void offerRestoresOrDiscards();
};

void TestRecoveryOffer::offerRestoresOrDiscards_data()
{
    QTest::addColumn<UiServices::Button>("answer");
    QTest::addColumn<bool>("fileChanged");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("restore") << UiServices::Yes << false << QList<int> {7460};
    QTest::newRow("restore, file changed since")
        << UiServices::Yes << true << QList<int> {7460, 7462};
    QTest::newRow("discard") << UiServices::No << false << QList<int> {7460};
}

void TestRecoveryOffer::offerRestoresOrDiscards()
{
    QFETCH(UiServices::Button, answer);
    QFETCH(bool, fileChanged);
    QFETCH(QList<int>, shown);
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"recovery"_qs);
    const QString file = dir.filePath(u"radio.dat"_qs);
    QVERIFY(saveDataFile(file, programmedImage()));
    MemoryImage edited;
    {
        // A journal as a program that was killed leaves it: a copy nobody holds.
        Workspace before;
        before.replaceImage(programmedImage(), Workspace::Replacement::Clean);
        before.setFileName(file);
        RecoveryJournal journal(before, folder);
        setByte(before, 0x010, 0x42);
        setByte(before, 0xE20, 0x5A);
        edited = before.image();
        QVERIFY(QFile::copy(journal.path(), QDir(folder).filePath(u"left.journal"_qs)));
    }
    if (fileChanged)
        QVERIFY(saveDataFile(file, patternImage(2)));

    Workspace workspace;
    ScriptedUiServices ui;
    ui.answers.enqueue(answer);
    RecoveryOffer::run(workspace, ui, nullptr, folder);
    QCOMPARE(ui.shownIds(), shown);
    QVERIFY(ui.shown.first().text.contains(file));
    QCOMPARE(ui.shown.first().buttons, UiServices::Yes | UiServices::No);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    if (answer == UiServices::No) {
        QCOMPARE(workspace.image(), defaultImage());
        return;
    }
    QCOMPARE(workspace.image(), edited);
    QCOMPARE(workspace.state().fileName, fileChanged ? AppState::UntitledFileName : file);
    QCOMPARE(workspace.history().undoText(), u"Restore Unsaved Changes"_qs);
}

QTEST_MAIN(TestRecoveryOffer)
#include "test_recovery_offer.moc"
