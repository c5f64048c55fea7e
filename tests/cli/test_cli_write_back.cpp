#include "cli/cli_support.h"
#include "cli/command_set.h"
#include "cli_run.h"
#include "model/formats/data_file.h"
#include "model/formats/file_lock.h"
#include "model/settings/settings_script.h"
#include "test_images.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// zr47ctl commands that write back to the data file they read (set and import without -o)
// check between reading and writing that no other program changed or replaced that file;
// one that did keeps its bytes, and the command fails with one line.
class TestCliWriteBack : public QObject
{
    Q_OBJECT

private slots:
    void aFileChangedMeanwhileIsLeftAlone_data();
    void aFileChangedMeanwhileIsLeftAlone();
    void concurrentSetsKeepEveryChange();
    void aSaveHeldTooLongIsWaitedForThenRefused();
};

// WrittenInPlace opens the existing file and overwrites its content; Replaced removes it and makes
// a new file under the same name.
enum class Meanwhile { Nothing, WrittenInPlace, Replaced };

void TestCliWriteBack::aFileChangedMeanwhileIsLeftAlone_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("saved");
    QTest::newRow("untouched") << Meanwhile::Nothing << u"radio.dat"_qs << true;
    QTest::newRow("written in place") << Meanwhile::WrittenInPlace << u"radio.dat"_qs << false;
    QTest::newRow("replaced") << Meanwhile::Replaced << u"radio.dat"_qs << false;
    // This path differs as text but leads to the file that was read, so a plain comparison of the
    // two strings would miss it. The test makes the folder sub so that the path resolves.
    QTest::newRow("replaced, by another name")
        << Meanwhile::Replaced << u"./sub/../radio.dat"_qs << false;
    // The save goes to another file, so the change to radio.dat does not stand in its way.
    QTest::newRow("replaced, written elsewhere") << Meanwhile::Replaced << u"out.dat"_qs << true;
}

void TestCliWriteBack::aFileChangedMeanwhileIsLeftAlone()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(QString, target);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_qs));
    const QString file = dir.filePath(u"radio.dat"_qs);
    QVERIFY(saveDataFile(file, defaultImage()));
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    QCommandLineParser parser;
    const CommandSet command;
    const CliSupport::OpenedFile opened
        = CliSupport::openFile(parser, {u"set"_qs, file, u"tot=5m"_qs}, command, out, err,
            {CliSupport::Language::English, [](const QCommandLineParser &) {
                 return true;
             }});
    QVERIFY(opened.workspace);

    const QByteArray theirs = encodeDataFile(patternImage(2)).value();
    if (meanwhile == Meanwhile::WrittenInPlace) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(theirs);
    } else if (meanwhile == Meanwhile::Replaced) {
        QVERIFY(QFile::remove(file));
        QFile in(file);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write(theirs);
    }
    const QString path = dir.filePath(target);
    opened.workspace->replaceImage(programmedImage());
    QCOMPARE(CliSupport::saveWorkspace(path, opened, out, err), saved);
    err.flush();
    if (saved) {
        QCOMPARE(loadDataFile(path).value(), programmedImage());
        QVERIFY(errText.isEmpty());
    } else {
        QCOMPARE(errText,
            path + u" was changed by another program meanwhile; it was left as it is.\n"_qs);
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), theirs);
    }
}

// Twenty scripts set twenty different keys of one file at once: each waits for the others'
// saves, so the file ends with every change (a writer that could not get its turn would exit
// 1 with its reason, and its change would be the only one missing).
void TestCliWriteBack::concurrentSetsKeepEveryChange()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"c.dat"_qs);
    QVERIFY(saveDataFile(file, defaultImage()));
    QStringList assignments;
    for (int slot = 1; slot <= 16; ++slot)
        assignments.append(
            u"dt%1=0%2%3"_qs.arg(slot, 2, 10, QChar(u'0')).arg(slot / 8 + 1).arg(slot % 8));
    for (int slot = 1; slot <= 4; ++slot)
        assignments.append(u"qt%1=%2.5"_qs.arg(slot, 2, 10, QChar(u'0')).arg(60 + slot));
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString &assignment : assignments) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(QStringLiteral(ZR47CTL_PATH), {u"set"_qs, file, assignment});
    }
    QStringList missing;
    for (qsizetype i = 0; i < assignments.size(); ++i) {
        QProcess &writer = *writers[i];
        QVERIFY(writer.waitForFinished(60000));
        const QString err = QString::fromUtf8(writer.readAllStandardError());
        if (writer.exitCode() == 0) {
            QVERIFY2(err.isEmpty(), qPrintable(err));
            continue;
        }
        QCOMPARE(writer.exitCode(), 1);
        QVERIFY2(err.contains(u"is being saved by another program"_qs), qPrintable(err));
        missing.append(assignments[i]);
    }
    Workspace workspace;
    workspace.replaceImage(loadDataFile(file).value(), Workspace::Replacement::Clean);
    QStringList stored;
    for (const auto &[key, value] : SettingsScript(workspace).lines())
        stored.append(key + u'=' + value);
    for (const QString &assignment : assignments)
        QVERIFY2(
            stored.contains(assignment) != missing.contains(assignment), qPrintable(assignment));
}

// A save that keeps the file locked longer than a few seconds: the command waits that long,
// then leaves the file alone and says why.
void TestCliWriteBack::aSaveHeldTooLongIsWaitedForThenRefused()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"c.dat"_qs);
    QVERIFY(saveDataFile(file, defaultImage()));
    const Result<FileLock> held = FileLock::acquire(file);
    QVERIFY(held && held.value().holdsFile());
    const CliRun run = runZr47ctl({u"set"_qs, file, u"tot=5m"_qs});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err,
        u"zr47ctl: %1 is being saved by another program, which has held it for 5 seconds; "
        "nothing was saved. Try again when that program is done.\n"_qs.arg(file));
    QCOMPARE(loadDataFile(file).value(), defaultImage());
}

QTEST_GUILESS_MAIN(TestCliWriteBack)
#include "test_cli_write_back.moc"
