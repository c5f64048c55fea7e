/*
 * Makes edited copies of one base radio file, compares and merges them with zr47ctl, and then lets
 * git call the same commands for whole branches. makeFile() derives each copy from base.dat, so a
 * difference found afterwards can be traced to the edits named in the test. The merge tests run
 * once with data files and once with their YAML texts; a text result is applied over the base
 * again, so that both kinds can be checked through diff --by-channel. Exit code 1 means
 * differences for diff and conflicts for merge, and a merge with conflicts still writes its
 * output.
 */
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// zr47ctl diff --by-channel and merge as a person and git run them: the radio files in a real
// repository, merged through the merge driver and shown through the text conversion as the
// README tells to set them up.
class TestCliMerge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void diffGroupsByChannel();
    void mergesDataFilesAndTexts_data();
    void mergesDataFilesAndTexts();
    void gitMergesBranchesThroughTheDriver_data();
    void gitMergesBranchesThroughTheDriver();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // `base` with each edit given to zr47ctl edit or set, saved as `name`.
    void makeFile(const QString &name, const QStringList &edits, const QStringList &settings = {});
    // Returns git's standard output. An exit code other than expectedExit fails the test, but the
    // output is still returned to the caller.
    QString git(const QStringList &arguments, int expectedExit = 0);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCliMerge::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QFile::copy(QStringLiteral(FIVE_CHANNELS_PATH), path(u"base.dat"_qs)));
    // QFile::copy carries the permissions over, so a read-only source would give copies that edit
    // and set cannot change.
    QVERIFY(QFile::setPermissions(path(u"base.dat"_qs), QFile::ReadOwner | QFile::WriteOwner));
}

void TestCliMerge::makeFile(
    const QString &name, const QStringList &edits, const QStringList &settings)
{
    // QFile::copy does not overwrite, so each name can be made once in a test.
    QVERIFY(QFile::copy(path(u"base.dat"_qs), path(name)));
    if (!edits.isEmpty())
        QCOMPARE(runZr47ctl(QStringList {u"edit"_qs, path(name)} + edits).exitCode, 0);
    if (!settings.isEmpty())
        QCOMPARE(runZr47ctl(QStringList {u"set"_qs, path(name)} + settings).exitCode, 0);
}

void TestCliMerge::diffGroupsByChannel()
{
    makeFile(u"b.dat"_qs, {u"--channels"_qs, u"2"_qs, u"rx=446.52"_qs, u"name=RPT1"_qs},
        {u"tot=7m"_qs, u"key-p2=FM Radio"_qs});
    const CliRun lines
        = runZr47ctl({u"diff"_qs, path(u"base.dat"_qs), path(u"b.dat"_qs), u"--by-channel"_qs});
    QCOMPARE(lines.exitCode, 1);
    const QStringList printed = lines.out.split(u'\n', Qt::SkipEmptyParts);
    // value() gives an empty string for a line that is not there, so short output fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(printed.value(0), u"Channel 2: Rx Freq 445.50000 -> 446.52000, Name REP1 -> RPT1"_qs);
    QCOMPARE(printed.value(1), u"Optional Features: TOT 5m -> 7m"_qs);
    QCOMPARE(printed.value(2), u"Key Assignment: P2 TDR -> FM Radio"_qs);
    const CliRun json = runZr47ctl({u"diff"_qs, path(u"base.dat"_qs), path(u"b.dat"_qs),
        u"--by-channel"_qs, u"--json"_qs, u"--lang"_qs, u"zh"_qs});
    QCOMPARE(json.exitCode, 1);
    // fromJson() takes UTF-8, so it gets the bytes as they were printed.
    const QJsonObject root = QJsonDocument::fromJson(json.outBytes).object();
    const QJsonObject channel = root[u"channels"].toArray().at(0).toObject();
    QCOMPARE(channel[u"channel"].toInt(), 2);
    QCOMPARE(channel[u"changes"].toArray().size(), 2);
    // The field names stay the same under --lang zh; the section title is translated.
    QCOMPARE(root[u"settings"].toArray().at(0).toObject()[u"section"].toString(), u"可选功能"_qs);
    const CliRun same
        = runZr47ctl({u"diff"_qs, path(u"base.dat"_qs), path(u"base.dat"_qs), u"--by-channel"_qs});
    QCOMPARE(same.exitCode, 0);
    QCOMPARE(same.out, QString());
}

// Data files and radio texts alike, known by content whatever their names; OUT is written in
// the format of OURS.
void TestCliMerge::mergesDataFilesAndTexts_data()
{
    QTest::addColumn<bool>("asText");
    QTest::newRow("data files") << false;
    QTest::newRow("radio texts") << true;
}

void TestCliMerge::mergesDataFilesAndTexts()
{
    QFETCH(bool, asText);
    // Both sides rename channel 3, which must conflict, while ours alone changes tot and theirs
    // alone changes power. The clean file touches channel 4, which ours leaves as it was.
    makeFile(u"ours.dat"_qs, {u"--channels"_qs, u"3"_qs, u"name=CLUB"_qs}, {u"tot=7m"_qs});
    makeFile(u"theirs.dat"_qs, {u"--channels"_qs, u"3"_qs, u"name=RPT1"_qs, u"power=low"_qs});
    makeFile(u"clean.dat"_qs, {u"--channels"_qs, u"4"_qs, u"name=FOUR"_qs});
    QStringList names {u"base"_qs, u"ours"_qs, u"theirs"_qs, u"clean"_qs};
    // Turns each bare name into the path used below. The export has to come first, because it
    // builds both of its paths from the bare name.
    for (QString &name : names) {
        if (asText)
            QCOMPARE(runZr47ctl({u"export"_qs, path(name + u".dat"_qs), u"--format"_qs, u"yaml"_qs,
                                    u"-o"_qs, path(name + u".txt"_qs)})
                         .exitCode,
                0);
        name = path(name + (asText ? u".txt"_qs : u".dat"_qs));
    }
    const CliRun conflicted
        = runZr47ctl({u"merge"_qs, names[0], names[1], names[2], u"-o"_qs, path(u"out"_qs)});
    QCOMPARE(conflicted.exitCode, 1);
    QCOMPARE(conflicted.out, u"Channel 3 Name: ours CLUB, theirs RPT1\n"_qs);
    // A merged text is read back over the base to be compared.
    const QString merged = asText ? path(u"out.dat"_qs) : path(u"out"_qs);
    if (asText)
        QCOMPARE(runZr47ctl({u"apply"_qs, path(u"out"_qs), u"--onto"_qs, path(u"base.dat"_qs),
                                u"-o"_qs, merged})
                     .exitCode,
            0);
    const CliRun shown = runZr47ctl({u"diff"_qs, path(u"base.dat"_qs), merged, u"--by-channel"_qs});
    // The name in conflict keeps the value of ours, while low power comes from theirs and TOT 7m
    // from ours: one conflict does not hold back the other changes.
    QCOMPARE(shown.out,
        u"Channel 3: TX Power Mid -> Low, Name USER -> CLUB\nOptional Features: TOT 5m -> 7m\n"
        u"Other stored bytes: 0xEB8 50 -> 70\n"_qs);
    const CliRun clean
        = runZr47ctl({u"merge"_qs, names[0], names[1], names[3], u"-o"_qs, path(u"out2"_qs)});
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.out, QString());
}

QString TestCliMerge::git(const QStringList &arguments, int expectedExit)
{
    QProcess process;
    process.setWorkingDirectory(path(u"repo"_qs));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With HOME in the temporary directory and the system configuration switched off, the git
    // settings of the machine do not alter the result.
    environment.insert(u"HOME"_qs, path(QString()));
    environment.insert(u"GIT_CONFIG_NOSYSTEM"_qs, u"1"_qs);
    // A commit needs an author and a committer, and the configuration that would normally name
    // them is out of reach here.
    environment.insert(u"GIT_AUTHOR_NAME"_qs, u"Club"_qs);
    environment.insert(u"GIT_AUTHOR_EMAIL"_qs, u"club@example.org"_qs);
    environment.insert(u"GIT_COMMITTER_NAME"_qs, u"Club"_qs);
    environment.insert(u"GIT_COMMITTER_EMAIL"_qs, u"club@example.org"_qs);
    process.setProcessEnvironment(environment);
    process.start(u"git"_qs, arguments);
    process.waitForFinished(60000);
    QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Printed before the check below, which on failure shows just the two exit codes.
    if (process.exitCode() != expectedExit)
        qWarning().noquote() << arguments.join(u' ') << output << process.readAllStandardError();
    // QCOMPARE leaves its function with a plain return, which does not compile in one that returns
    // a QString; the lambda gives it a void function to leave.
    [&] {
        QCOMPARE(process.exitCode(), expectedExit);
    }();
    return output;
}

// The set-up the README gives: .gitattributes names the driver (and for data files the text
// conversion), the repository's config defines them. Data files and radio texts alike.
void TestCliMerge::gitMergesBranchesThroughTheDriver_data()
{
    QTest::addColumn<bool>("asText");
    QTest::newRow("data files") << false;
    QTest::newRow("radio texts") << true;
}

void TestCliMerge::gitMergesBranchesThroughTheDriver()
{
    QFETCH(bool, asText);
    // git() uses this directory as its working directory, so it must exist before the first call.
    QVERIFY(QDir(path(QString())).mkdir(u"repo"_qs));
    const QString zr47ctl = QStringLiteral(ZR47CTL_PATH);
    git({u"init"_qs, u"-q"_qs, u"-b"_qs, u"main"_qs});
    git({u"config"_qs, u"merge.zr47.name"_qs, u"ZR47 radio files"_qs});
    // git fills in %O with the base, %A with ours and %B with theirs, the order merge expects. It
    // takes the result from %A and reads a non-zero exit code as a conflict, hence -o %A.
    git({u"config"_qs, u"merge.zr47.driver"_qs, zr47ctl + u" merge %O %A %B -o %A"_qs});
    // git adds the file's path at the end of this command and reads the text from standard output,
    // hence the final "-o -".
    git({u"config"_qs, u"diff.zr47.textconv"_qs, zr47ctl + u" export --format yaml -o -"_qs});
    QFile attributes(path(u"repo/.gitattributes"_qs));
    QVERIFY(attributes.open(QIODevice::WriteOnly));
    attributes.write(asText ? "*.yaml merge=zr47\n" : "*.dat merge=zr47 diff=zr47\n");
    // Closing writes the buffered line to disk before git reads it.
    attributes.close();
    const QString radio = path(asText ? u"repo/club.yaml"_qs : u"repo/club.dat"_qs);
    // The radio with one edit of `zr47ctl edit`, in the repository's format.
    const auto store = [&](const QStringList &edit) {
        const QString work = path(u"work.dat"_qs);
        QFile::remove(work);
        QVERIFY(QFile::copy(path(u"base.dat"_qs), work));
        if (!edit.isEmpty())
            QCOMPARE(
                runZr47ctl(QStringList {u"edit"_qs, work, u"--channels"_qs} + edit).exitCode, 0);
        QFile::remove(radio);
        if (asText)
            QCOMPARE(runZr47ctl({u"export"_qs, work, u"--format"_qs, u"yaml"_qs, u"-o"_qs, radio})
                         .exitCode,
                0);
        else
            QVERIFY(QFile::copy(work, radio));
    };
    // What the repository's radio changes against the base, by channel.
    const auto shown = [&] {
        // If a merged text cannot be applied, the sentence returned instead of a diff fails the
        // caller's comparison and says why.
        QString merged = radio;
        if (asText) {
            merged = path(u"merged.dat"_qs);
            if (runZr47ctl(
                    {u"apply"_qs, radio, u"--onto"_qs, path(u"base.dat"_qs), u"-o"_qs, merged})
                    .exitCode
                != 0)
                return u"the merged text does not apply"_qs;
        }
        return runZr47ctl({u"diff"_qs, path(u"base.dat"_qs), merged, u"--by-channel"_qs}).out;
    };
    store({});
    // This commits .gitattributes too, so each branch made from main has the driver assigned.
    git({u"add"_qs, u"."_qs});
    git({u"commit"_qs, u"-q"_qs, u"-m"_qs, u"base"_qs});
    const auto commitEdit = [&](const QString &branch, const QStringList &edit) {
        // Branching from main, not from the branch made before, makes the edits diverge and gives
        // the later merges main as their common base.
        git({u"checkout"_qs, u"-q"_qs, u"-b"_qs, branch, u"main"_qs});
        store(edit);
        git({u"commit"_qs, u"-q"_qs, u"-am"_qs, branch});
    };
    commitEdit(u"names"_qs, {u"1"_qs, u"name=CLUB"_qs});
    commitEdit(u"power"_qs, {u"3"_qs, u"power=low"_qs});
    commitEdit(u"other-names"_qs, {u"1"_qs, u"name=RPT1"_qs});
    // git diff shows the radio texts' lines.
    QVERIFY(git({u"diff"_qs, u"main"_qs, u"names"_qs}).contains(u"+    name: CLUB"_qs));

    git({u"checkout"_qs, u"-q"_qs, u"names"_qs});
    // Both branches changed the radio file since main, so git cannot just take one side and has to
    // call the driver. --no-edit keeps it from opening an editor.
    git({u"merge"_qs, u"-q"_qs, u"--no-edit"_qs, u"power"_qs});
    const QString merged = shown();
    QCOMPARE(merged, u"Channel 1: Name CALL -> CLUB\nChannel 3: TX Power Mid -> Low\n"_qs);

    // The driver's conflict lines arrive through git's own standard output, and git ends with 1.
    const QString conflicted = git({u"merge"_qs, u"--no-edit"_qs, u"other-names"_qs}, 1);
    QVERIFY2(
        conflicted.contains(u"Channel 1 Name: ours CLUB, theirs RPT1"_qs), qPrintable(conflicted));
    // After the conflict the radio file still reads as it did before this merge: the name of ours
    // stays, and no conflict markers spoil the file.
    QCOMPARE(shown(), merged);
}

QTEST_GUILESS_MAIN(TestCliMerge)
#include "test_cli_merge.moc"
