#include "cli/cli_support.h"
#include "cli/command_set.h"
#include "model/formats/data_file.h"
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
};

enum class Meanwhile { Nothing, WrittenInPlace, Replaced };

void TestCliWriteBack::aFileChangedMeanwhileIsLeftAlone_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("saved");
    QTest::newRow("untouched") << Meanwhile::Nothing << u"radio.dat"_qs << true;
    QTest::newRow("written in place") << Meanwhile::WrittenInPlace << u"radio.dat"_qs << false;
    QTest::newRow("replaced") << Meanwhile::Replaced << u"radio.dat"_qs << false;
    QTest::newRow("replaced, by another name")
        << Meanwhile::Replaced << u"./sub/../radio.dat"_qs << false;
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

QTEST_GUILESS_MAIN(TestCliWriteBack)
#include "test_cli_write_back.moc"
