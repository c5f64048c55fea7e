/*
 * Drives the zr47ctl program in child processes against files in a temporary directory, then
 * checks its exit code, its two output streams and the bytes left on disk. Each test starts from
 * the empty directory that init() makes, and path(), write() and read() turn short names into
 * files there, so that directory is what the tests work on. The exit codes checked are 0 for a job
 * done as asked, 1 for a job that failed, 2 for a command line that is not accepted, and 3 for an
 * import that saved its file but changed or refused some rows.
 */
#include "channel_test_rows.h"
#include "cli_run.h"
#include "file_size_limit.h"
#include "model/channels/channel_record.h"
#include "model/formats/data_file.h"
#include "model/image/radio_model.h"
#include "test_images.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// zr47ctl export and import end to end, as scripts run them: exit codes, the messages, and
// files left byte for byte when a job fails.
class TestCliCsv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exportThenImportIntoANewFile();
    void importReportsFieldsItCouldNotTake();
    void importPlacesAndBoundsItsSummary();
    void failuresLeaveEveryFile_data();
    void failuresLeaveEveryFile();
    void exportOntoAFullDiskKeepsTheOldCsv();

private:
    using Run = CliRun;
    static Run zr47ctl(const QStringList &arguments) { return runZr47ctl(arguments); }
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    void write(const char *name, const QByteArray &bytes) const;
    QByteArray read(const char *name) const;

    // Null until the first init() and replaced by each later one, so path() must not be called
    // before init() has run.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The rows typed in the tests must match these 21 columns: Offset is the 5th and Mode the 13th,
// which is why eight commas stand between the offset 0 and FM, and eight more follow it.
const QByteArray Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                          "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                          "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

} // namespace

void TestCliCsv::write(const char *name, const QByteArray &bytes) const
{
    // The file object ends with this function, which flushes and closes it, so the program started
    // next reads the complete bytes.
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray TestCliCsv::read(const char *name) const
{
    // The text "(missing)" tells a file that cannot be opened from an empty one, so a test can
    // compare with it to show that no output was created.
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void TestCliCsv::init()
{
    // Qt Test calls init() before each test function and again before each data row. Assigning the
    // new directory deletes the old one with its files, so output of an earlier row cannot satisfy
    // a later check.
    m_dir = std::make_unique<QTemporaryDir>();
}

// Channel records made by the program itself come back byte for byte.
void TestCliCsv::exportThenImportIntoANewFile()
{
    Workspace dealer;
    dealer.replaceImage(programmedImage());
    Workspace workspace; // the dealer's channels typed into a new image
    // The comparison at the end is against these rewritten records, not against the dealer's own
    // bytes.
    ChannelRows(workspace).writeRows(1, ChannelRows(dealer).rows(1, 128));
    QVERIFY(saveDataFile(path("radio.dat"), workspace.image()));
    const Run exported = zr47ctl({u"export"_qs, path("radio.dat"), u"-o"_qs, path("list.csv")});
    QCOMPARE(exported.exitCode, 0);
    // Status goes to the error stream, so standard output stays empty even when the job succeeds.
    QCOMPARE(exported.out, QString());
    QCOMPARE(exported.err, u"zr47ctl: 128 channels exported.\n"_qs);
    // One header line and 128 channel rows.
    QCOMPARE(read("list.csv").count('\n'), 129);

    // A VHF model (136-174 MHz), as the dealer's channels are VHF ones.
    QVERIFY(saveDataFile(path("new.dat"), RadioModel::defaultImageFor(2)));
    const QByteArray before = read("new.dat");
    const Run imported
        = zr47ctl({u"import"_qs, path("new.dat"), path("list.csv"), u"-o"_qs, path("out.dat")});
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(imported.out, QString());
    QCOMPARE(imported.err,
        u"zr47ctl: 128 channels imported. Rows: 128 taken, 0 changed, 0 refused.\n"_qs);
    QCOMPARE(read("new.dat"), before);
    const MemoryImage out = loadDataFile(path("out.dat")).value();
    QCOMPARE(out.read(0, 0x3D0), workspace.image().read(0, 0x3D0)); // the channel blocks
}

void TestCliCsv::importReportsFieldsItCouldNotTake()
{
    QVERIFY(saveDataFile(path("radio.dat"), RadioModel::defaultImageFor(2)));
    write("list.csv",
        Header + "1,ONE,145.5,,0,,,,,,,,FM,,,,,,,,\n" + "2,TWO,145.6,,0,,,,,,,,AM,,,,,,,,\n"
            + "200,BIG,145.7,,0,,,,,,,,FM,,,,,,,,\n" + "3,CALLING,145.6,,0,,,,,,,,FM,,,,,,,,\n");
    const Run run = zr47ctl({u"import"_qs, path("radio.dat"), path("list.csv")});
    QCOMPARE(run.exitCode, 3);
    const QString list = path("list.csv");
    QCOMPARE(run.err.split(u'\n', Qt::SkipEmptyParts),
        QStringList({u"zr47ctl: 2 channels imported. Rows: 1 taken, 1 changed, 2 refused."_qs,
            u"zr47ctl: "_qs + list + u": Line 3, Mode \"AM\": the radio has only FM and NFM"_qs,
            u"zr47ctl: "_qs + list + u": Line 4, Location \"200\": not a channel 1..128"_qs,
            u"zr47ctl: "_qs + list
                + u": Line 5, Name \"CALLING\": shortened to 5 characters: CLLNG"_qs}));
    const MemoryImage image = loadDataFile(path("radio.dat")).value(); // written in place
    // The records are 14 bytes apart, so channels 1, 2 and 3 begin at 0, 14 and 28.
    QCOMPARE(image.at(0), quint8(0x05));
    QCOMPARE(image.at(14), quint8(0xFF)); // channel 2 refused
    QCOMPARE(image.at(28), quint8(0x05));

    // A plain cut when asked for; any other word for --names is a usage error.
    const Run cut = zr47ctl({u"import"_qs, path("radio.dat"), path("list.csv"), u"--names"_qs,
        u"cut"_qs, u"-o"_qs, path("cut.dat")});
    QVERIFY2(cut.err.endsWith(u"Name \"CALLING\": shortened to 5 characters: CALLI\n"_qs),
        qPrintable(cut.err));
    QCOMPARE(zr47ctl({u"import"_qs, path("radio.dat"), path("list.csv"), u"--names"_qs, u"chop"_qs})
                 .exitCode,
        2);
}

// A list numbered from 0 is said so; with --from the rows go in file order; a list whose rows
// alternate between two reasons says each reason once, with its first lines.
void TestCliCsv::importPlacesAndBoundsItsSummary()
{
    QVERIFY(saveDataFile(path("radio.dat"), RadioModel::defaultImageFor(2)));
    QByteArray list = Header;
    // Location L stands on line L + 2. Neighbouring rows never share a reason up to channel 128,
    // so a summary that joined only adjacent rows would grow to a line for each row.
    for (int location = 0; location < 300; ++location) // reasons that alternate row by row
        list += QByteArray::number(location)
            + (location % 2 ? ",,145.5,,0,,,,,,,,AM,,,,,,,,\n"
                            : ",,145.5,off,0,,,,,,,,FM,,,,,,,,\n");
    write("list.csv", list);
    const Run byLocation = zr47ctl({u"import"_qs, path("radio.dat"), path("list.csv")});
    QVERIFY(byLocation.err.contains(u"numbers its channels from 0"_qs));
    const QStringList lines = byLocation.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5); // two status lines, one line for each of the three reasons
    QVERIFY2(lines[3].endsWith(u": 64 rows, Mode: the radio has only FM and NFM: lines 3, 5, 7, "
                               u"9, 11, 13, 15, 17, 19, 21, 23, 25 ... (first 12)"_qs),
        qPrintable(lines[3]));
    QVERIFY(lines[4].endsWith(u": Lines 130-301, Location: not a channel 1..128"_qs));

    write("list.csv", Header + "9,A,145.5,,0,,,,,,,,FM,,,,,,,,\n7,B,145.6,,0,,,,,,,,FM,,,,,,,,\n");
    // The Location values 9 and 7 do not count here: the first row goes to 127 and the second to
    // 128, the last channel.
    const Run from = zr47ctl({u"import"_qs, path("radio.dat"), path("list.csv"), u"--from"_qs,
        u"127"_qs, u"-o"_qs, path("out.dat")});
    QCOMPARE(from.exitCode, 0);
    const MemoryImage out = loadDataFile(path("out.dat")).value();
    QCOMPARE(out.at(ChannelRecord::address(127)), quint8(0x05));
    QCOMPARE(out.at(ChannelRecord::address(128)), quint8(0x05));
    QCOMPARE(zr47ctl({u"import"_qs, path("radio.dat"), path("list.csv"), u"--from"_qs, u"0"_qs})
                 .exitCode,
        2);
}

void TestCliCsv::failuresLeaveEveryFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused CSV") << QStringList {u"import"_qs, u"radio.dat"_qs, u"bad.csv"_qs} << 1
                                 << u"The file has no header line of a channel list."_qs;
    QTest::newRow("refused CSV with -o")
        << QStringList {u"import"_qs, u"radio.dat"_qs, u"bad.csv"_qs, u"-o"_qs, u"out.dat"_qs} << 1
        << u"The file has no header line of a channel list."_qs;
    QTest::newRow("missing CSV") << QStringList {u"import"_qs, u"radio.dat"_qs, u"none.csv"_qs} << 1
                                 << u"none.csv"_qs;
    QTest::newRow("not a data file") << QStringList {u"export"_qs, u"bad.csv"_qs, u"-o"_qs,
        u"out.csv"_qs} << 1 << u"Incorrect File Type."_qs;
    // The ./ makes the two paths differ as text while they name the same file, so comparing the
    // strings alone would not notice it.
    QTest::newRow("export onto its data file")
        << QStringList {u"export"_qs, u"radio.dat"_qs, u"-o"_qs, u"./radio.dat"_qs} << 2
        << u"radio.dat is the data file being exported; choose another file for the CSV."_qs;
    QTest::newRow("export without -o") << QStringList {u"export"_qs,
        u"radio.dat"_qs} << 2 << u"usage: zr47ctl export FILE -o OUT [--format csv|yaml]"_qs;
    QTest::newRow("import without CSV")
        << QStringList {u"import"_qs, u"radio.dat"_qs} << 2
        << u"usage: zr47ctl import FILE IN.csv [-o OUT] [--by-location | --from N]"_qs;
}

void TestCliCsv::failuresLeaveEveryFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QVERIFY(saveDataFile(path("radio.dat"), programmedImage()));
    // A row with no header above it, which is no data file either, so it serves both the refused
    // imports and the refused export.
    write("bad.csv", "1,,145.5,,0,,,,,,,,FM,,,,,,,,\n");
    const QByteArray dat = read("radio.dat");
    // The data function runs before init() makes the directory for a row, so it can hold only
    // short names. Those with a point are files and become paths; words such as import or -o have
    // none and stay as they are.
    for (QString &argument : arguments) {
        if (argument.contains(u'.'))
            argument = m_dir->filePath(argument);
    }
    const Run run = zr47ctl(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(read("radio.dat"), dat);
    QCOMPARE(read("out.dat"), QByteArray("(missing)"));
    QCOMPARE(read("out.csv"), QByteArray("(missing)"));
}

// The CSV is written beside the old one and takes its place only when complete: a disk that
// refuses the write (a file-size limit here) keeps the old CSV and ends with exit code 1.
void TestCliCsv::exportOntoAFullDiskKeepsTheOldCsv()
{
    QVERIFY(saveDataFile(path("radio.dat"), programmedImage()));
    write("list.csv", "old list\n");
    const Run run = runZr47ctl(
        {u"export"_qs, path("radio.dat"), u"-o"_qs, path("list.csv")}, [](QProcess &process) {
            // The modifier runs in the child process before the program starts, so the limit binds
            // zr47ctl and not this test.
            process.setChildProcessModifier([] { FileSizeLimit::applyForGood(1000); });
        });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, u"zr47ctl: "_qs + path("list.csv") + u": File too large\n"_qs);
    QCOMPARE(read("list.csv"), QByteArray("old list\n"));
    // Hidden files are counted too, so a temporary file left beside the CSV would make this more
    // than radio.dat and list.csv.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

QTEST_GUILESS_MAIN(TestCliCsv)
#include "test_cli_csv.moc"
