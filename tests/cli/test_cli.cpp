/*
 * Starts zr47ctl, and once the window program, as separate processes and judges them by exit code,
 * standard output, standard error and the files they leave. Each test gets a temporary folder, in
 * which it writes its data files with the model code; zr47ctl() or runZr47ctl() then runs the
 * command to its end. Many data rows use short words such as A, B or BAD for files, and the test
 * functions turn these into paths before the run. The last tests read the dynamic loader's
 * messages or remove modules to see which libraries a program needs.
 */
#include "bomb_containers.h"
#include "channel_test_rows.h"
#include "cli_run.h"
#include "file_size_limit.h"
#include "model/common/build_info.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "test_images.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// Runs the real zr47ctl binary, as scripts do.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newWritesDefaultImageWithModel();
    void dumpPrintsRows();
    void channelsPrintsTheGrid_data();
    void channelsPrintsTheGrid();
    void languageWithoutTheOption_data();
    void languageWithoutTheOption();
    void diffShowsValuesAsTheWindowsDo_data();
    void diffShowsValuesAsTheWindowsDo();
    void helpAndVersion_data();
    void helpAndVersion();
    void errors_data();
    void errors();
    void fullDiskKeepsOldFile();
    void failedStandardOutputIsAFailure_data();
    void failedStandardOutputIsAFailure();
    void scriptingHabits_data();
    void scriptingHabits();
    void jsonShapes_data();
    void jsonShapes();
    void printRunsOnItsOwnAndTheRestWithoutQtGui();
    void programsLoadOnlyWhatTheyUse_data();
    void programsLoadOnlyWhatTheyUse();
    void aMissingModuleIsNamed_data();
    void aMissingModuleIsNamed();

private:
    using Run = CliRun;
    // RLIM_INFINITY stands for no limit; another value caps, in bytes, the size of a file the
    // child may write.
    Run zr47ctl(const QStringList &arguments, rlim_t fileSizeLimit = RLIM_INFINITY) const;
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }

    // Owns the folder: when it is replaced or destroyed, the folder and its files are deleted.
    std::unique_ptr<QTemporaryDir> m_dir;
};

TestCli::Run TestCli::zr47ctl(const QStringList &arguments, rlim_t fileSizeLimit) const
{
    return runZr47ctl(arguments, [fileSizeLimit](QProcess &process) {
        // The modifier runs in the child between fork and exec, so the limit binds zr47ctl and not
        // the test process, which must go on writing files.
        if (fileSizeLimit != RLIM_INFINITY)
            process.setChildProcessModifier(
                [fileSizeLimit] { FileSizeLimit::applyForGood(fileSizeLimit); });
    });
}

void TestCli::init()
{
    // Qt Test calls init() before each test function and each data row, so files of one row cannot
    // reach the next.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestCli::newWritesDefaultImageWithModel()
{
    QCOMPARE(zr47ctl({u"new"_qs, u"-o"_qs, path("plain.dat")}).exitCode, 0);
    QCOMPARE(loadDataFile(path("plain.dat")).value(), defaultImage());
    // The exact size pins the encoded form: the default image takes 98 bytes on disk.
    QCOMPARE(QFileInfo(path("plain.dat")).size(), 98);

    QCOMPARE(zr47ctl({u"new"_qs, u"-o"_qs, path("vhf.dat"), u"--model"_qs, u"1"_qs}).exitCode, 0);
    const MemoryImage vhf = loadDataFile(path("vhf.dat")).value();
    // Read back through the decoder, so these are bytes of the image and not of the file.
    QCOMPARE(vhf.at(0x3D2), quint8(0xF1));
    QCOMPARE(vhf.at(0x3D6), quint8(0xFE));
}

void TestCli::dumpPrintsRows()
{
    QVERIFY(saveDataFile(path("a.dat"), defaultImage()));
    const Run run = zr47ctl({u"dump"_qs, path("a.dat")});
    QCOMPARE(run.exitCode, 0);
    const QStringList rows = run.out.split(u'\n', Qt::SkipEmptyParts);
    // 256 rows of 16 bytes are the 4096 bytes of the image. A row's index is its address divided
    // by 16, so 0xE9 is the row printed as E90.
    QCOMPARE(rows.size(), 256);
    QCOMPARE(rows.at(0xE9), u"E90: 52 00 00 47 14 55 05 CE 30 12 E9 FF FF FF FF FF"_qs);
}

void TestCli::channelsPrintsTheGrid_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("language");
    QTest::newRow("English") << u"en"_qs << 0;
    QTest::newRow("Chinese") << u"zh"_qs << 1;
}

void TestCli::channelsPrintsTheGrid()
{
    QFETCH(QString, lang);
    QFETCH(int, language);
    MemoryImage image = defaultImage();
    // 14 bytes at address 0 program channel 1; the image's other channels stay empty.
    image.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6E2A0FFFFF"));
    QVERIFY(saveDataFile(path("ch.dat"), image));
    const Run run = zr47ctl({u"channels"_qs, path("ch.dat"), u"--lang"_qs, lang});
    QCOMPARE(run.exitCode, 0);

    Workspace workspace;
    workspace.setLanguage(language);
    workspace.replaceImage(image);
    // The expected texts come from the model in the same language, so the command must print what
    // the grid shows.
    ChannelRows table(workspace);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // One header line and 128 channels; empty channels get a line too.
    QCOMPARE(lines.size(), 129);
    // Row 0 stands for the header, 1 is programmed, 2 is empty and 128 is the last.
    for (int row : {0, 1, 2, 128}) {
        QStringList expected;
        for (int column = 0; column < ChannelColumn::Count; ++column)
            expected.append(row == 0 ? table.format().headerText(column) : table.text(row, column));
        QCOMPARE(lines.at(row), expected.join(u','));
    }
    // A fixed text beside the comparison with the model, so that an error both sides share would
    // still be seen.
    QVERIFY(lines.at(1).startsWith(u"1,145.12500,145.12500,"_qs));
}

// Without --lang, the saved Language the application keeps, else the locale's language as a C
// program takes it.
void TestCli::languageWithoutTheOption_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE; LANGUAGE=saved Language
    QTest::addColumn<QString>("option"); // --lang, when given
    QTest::addColumn<QString>("expected");
    // The environment is split at spaces, so a value cannot contain one.
    const auto row = [](const char *name, const QString &environment, const QString &option,
                         const QString &expected) {
        QTest::newRow(name) << environment.split(u' ', Qt::SkipEmptyParts) << option << expected;
    };
    row("LANG", u"LANG=zh_CN.UTF-8"_qs, {}, u"zh"_qs);
    row("LC_MESSAGES before LANG", u"LANG=de_DE.UTF-8 LC_MESSAGES=ru_RU.UTF-8"_qs, {}, u"ru"_qs);
    // The territory and the @euro modifier are dropped: es_ES@euro gives es.
    row("LC_ALL before both", u"LC_ALL=es_ES@euro LC_MESSAGES=ru_RU LANG=zh"_qs, {}, u"es"_qs);
    // "LC_ALL=" sets the variable to an empty value; it is present and must still be passed over
    // for LANG.
    row("an empty LC_ALL does not count", u"LC_ALL= LANG=de_AT.UTF-8"_qs, {}, u"de"_qs);
    // LC_ALL=C decides the matter, so the Chinese LANG behind it is not looked at.
    row("C is English", u"LC_ALL=C LANG=zh_CN.UTF-8"_qs, {}, u"en"_qs);
    row("POSIX is English", u"LANG=POSIX"_qs, {}, u"en"_qs);
    row("no locale", QString(), {}, u"en"_qs);
    row("a locale without a translation", u"LANG=fr_FR.UTF-8"_qs, {}, u"en"_qs);
    // The saved language may be a list number or a code. 1 is Chinese, as in
    // channelsPrintsTheGrid_data().
    row("saved number before the locale", u"SAVED=1 LANG=de_DE.UTF-8"_qs, {}, u"zh"_qs);
    row("saved code before the locale", u"SAVED=ru LANG=zh_CN.UTF-8"_qs, {}, u"ru"_qs);
    row("--lang before the saved one", u"SAVED=1 LANG=ru_RU.UTF-8"_qs, u"de"_qs, u"de"_qs);
}

void TestCli::languageWithoutTheOption()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QVERIFY(saveDataFile(path("ch.dat"), defaultImage()));
    const QString home = path("home");
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The locale of the machine running the tests must not decide the result, so its variables go
    // before those of the row are set.
    for (const QString &name : {u"LC_ALL"_qs, u"LC_MESSAGES"_qs, u"LANG"_qs, u"LANGUAGE"_qs})
        variables.remove(name);
    // Both variables lead to the test's folder, so the user's own saved language is neither read
    // nor changed.
    variables.insert(u"HOME"_qs, home);
    variables.insert(u"XDG_CONFIG_HOME"_qs, home);
    for (const QString &assignment : environment) {
        const QString name = assignment.section(u'=', 0, 0);
        // Everything after the first equals sign, so a value may hold further ones.
        const QString value = assignment.section(u'=', 1);
        // SAVED is not passed on as a variable; it becomes the Language entry of the settings
        // file. The temporary QSettings writes the file when it is destroyed at the end of the
        // statement, before the program starts.
        if (name == u"SAVED")
            QSettings(home + u"/ZR47/ZR47.ini"_qs, QSettings::IniFormat)
                .setValue(u"Language"_qs, value);
        else
            variables.insert(name, value);
    }
    QStringList arguments {u"channels"_qs, path("ch.dat")};
    if (!option.isEmpty())
        arguments << u"--lang"_qs << option;
    const Run run = runZr47ctl(
        arguments, [&](QProcess &process) { process.setProcessEnvironment(variables); });
    QCOMPARE(run.exitCode, 0);
    // The reference run names the expected language with --lang, which ranks above the saved
    // language and the locale.
    const Run asked = zr47ctl({u"channels"_qs, path("ch.dat"), u"--lang"_qs, expected});
    // The column titles are enough to tell the language.
    QCOMPARE(run.out.section(u'\n', 0, 0), asked.out.section(u'\n', 0, 0));
}

// diff names each change and shows its two values as the window that edits it does: a channel
// as the grid, a setting by its dialog's caption as the dialog shows it. Channel 13 transmits on
// its RX, so a new RX byte moves both. The edits are settings
// given to zr47ctl set and bytes written; lines of bytes without a name are left out here.
using Bytes = QMap<int, int>; // address -> value

void TestCli::diffShowsValuesAsTheWindowsDo_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    // 0x0A8 is 12 x 14, the first byte of channel 13's record. One step there is 256 x 0.1 MHz, so
    // RX goes from 136.15 to 161.75. The byte at 0xE9B switches the beep off.
    const Bytes channelAndBeep = {{0x0A8, 0x06}, {0xE9B, 0xFD}};
    QTest::newRow("channel and check box")
        << QStringList() << channelAndBeep << u"en"_qs
        << QStringList {u"Channel 13 Rx Freq: 136.15000 -> 161.75000"_qs,
               u"Channel 13 Tx Freq: 136.15000 -> 161.75000"_qs, u"Beep: On -> Off"_qs};
    // The same bytes again: names and the On and Off texts change with the language, the
    // frequencies do not.
    QTest::newRow("in Chinese") << QStringList() << channelAndBeep << u"zh"_qs
                                << QStringList {u"信道 13 接收频率: 136.15000 -> 161.75000"_qs,
                                       u"信道 13 发射频率: 136.15000 -> 161.75000"_qs,
                                       u"哔音: 开 -> 关"_qs};
    QTest::newRow("list") << QStringList {u"tot=5m"_qs} << Bytes() << u"en"_qs
                          << QStringList {u"TOT: 3m -> 5m"_qs};
    QTest::newRow("VFO fields in the record and in the options")
        << QStringList {u"vfo-a.step=10K"_qs, u"vfo-b.squelch=7"_qs} << Bytes() << u"en"_qs
        << QStringList {u"VFO A Step: 25K -> 10K"_qs, u"VFO B SQ Level: 5 -> 7"_qs};
    // The slot was empty before, so two spaces follow the colon. The 100 given to set is shown as
    // 100.0.
    QTest::newRow("key and user tone")
        << QStringList {u"key-p2=FM Radio"_qs, u"qt03=100"_qs} << Bytes() << u"en"_qs
        << QStringList {u"P2: TDR -> FM Radio"_qs, u"QT003:  -> 100.0"_qs};
    QTest::newRow("box text, caption without its colon")
        << QStringList {u"message=HI"_qs, u"password=2468"_qs} << Bytes() << u"en"_qs
        << QStringList {u"Dis. Information:  -> HI"_qs, u"PassWord:  -> 2468"_qs};
    // TOT 9 is past the list's end: the dialog shows the fallback, 3m, as for the stored 3.
    QTest::newRow("bits the dialog shows the same")
        << QStringList() << Bytes {{0xE98, 0x90}} << u"en"_qs << QStringList {u"TOT: 03 -> 09"_qs};
}

void TestCli::diffShowsValuesAsTheWindowsDo()
{
    QFETCH(QStringList, settings);
    QFETCH(Bytes, bytes);
    QFETCH(QString, language);
    QVERIFY(saveDataFile(path("a.dat"), programmedImage()));
    // A row has either bytes or settings. Bytes are written straight into a copy of the image;
    // settings go through zr47ctl set, so those rows check that command as well.
    if (settings.isEmpty()) {
        MemoryImage changed = programmedImage();
        for (const auto &[address, value] : bytes.asKeyValueRange())
            changed.set(address, static_cast<quint8>(value));
        QVERIFY(saveDataFile(path("b.dat"), changed));
    } else {
        QCOMPARE(zr47ctl(QStringList {u"set"_qs, path("a.dat"), u"-o"_qs, path("b.dat")} + settings)
                     .exitCode,
            0);
    }
    // Equal files give exit code 0 and no output.
    const Run same = zr47ctl({u"diff"_qs, path("a.dat"), path("a.dat")});
    QCOMPARE(same.exitCode, 0);
    QCOMPARE(same.out, QString());
    const Run run = zr47ctl({u"diff"_qs, path("a.dat"), path("b.dat"), u"--lang"_qs, language});
    // 1 means that the files differ. It is not an error here; failures of diff exit with 2 (see
    // errors_data).
    QCOMPARE(run.exitCode, 1);
    QStringList named = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Bytes that belong to no named setting are printed by address, starting with 0x.
    named.removeIf([](const QString &line) { return line.startsWith(u"0x"); });
    QTEST(named, "lines");
}

// Help lists every command with its synopsis on standard output; both exit with 0.
void TestCli::helpAndVersion_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("lines");
    // Whole lines, two leading spaces included, since the test looks for equal lines and not for
    // parts of them.
    const QStringList commands = {u"  zr47ctl new -o FILE [--model N]"_qs,
        u"  zr47ctl write (--port P [--port P2 ...] | --all-ports) [--verify] [--force] "
        "[--no-read-first] FILE"_qs,
        u"  zr47ctl set FILE KEY=VALUE... [-o OUT]"_qs, u"  zr47ctl --version"_qs};
    QTest::newRow("--help") << u"--help"_qs << commands;
    QTest::newRow("-h") << u"-h"_qs << commands;
    QTest::newRow("--version") << u"--version"_qs << QStringList {u"zr47ctl "_qs + ProgramVersion};
}

void TestCli::helpAndVersion()
{
    QFETCH(QString, argument);
    QFETCH(QStringList, lines);
    const Run run = zr47ctl({argument});
    QCOMPARE(run.exitCode, 0);
    // Help that was asked for is output, not an error, so standard error stays empty.
    QVERIFY(run.err.isEmpty());
    const QStringList printed = run.out.split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(printed.contains(line), qPrintable(line));
}

void TestCli::errors_data()
{
    // BAD, x.dat, FIFO and BOMB are placeholders that errors() turns into paths. Exit code 2 marks
    // a wrong command line, 1 a file that cannot be used, except with diff.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList() << 2 << u"no command given"_qs;
    QTest::newRow("unknown command")
        << QStringList {u"frobnicate"_qs} << 2 << u"unknown command"_qs;
    QTest::newRow("missing file") << QStringList {u"dump"_qs, u"/no/such/file.dat"_qs} << 1
                                  << u"No such file"_qs;
    QTest::newRow("bad file") << QStringList {u"channels"_qs, u"BAD"_qs} << 1
                              << u"Incorrect File Type."_qs;
    // The file is bad too, so the row also shows that the language is checked first.
    QTest::newRow("bad language") << QStringList {u"channels"_qs, u"BAD"_qs, u"--lang"_qs, u"fr"_qs}
                                  << 2
                                  << u"--lang fr: no such language. The languages present: en "
                                     u"(English), zh (中文),"_qs;
    QTest::newRow("bad model") << QStringList {u"new"_qs, u"-o"_qs, u"x.dat"_qs, u"--model"_qs,
        u"13"_qs} << 2 << u"--model"_qs;
    QTest::newRow("no output") << QStringList {u"new"_qs} << 2 << u"usage"_qs;
    // Opening a FIFO with no writer would wait forever; replacing it would destroy it.
    QTest::newRow("FIFO to read") << QStringList {u"channels"_qs, u"FIFO"_qs} << 1
                                  << u"Incorrect File Type."_qs;
    QTest::newRow("FIFO to write")
        << QStringList {u"new"_qs, u"-o"_qs, u"FIFO"_qs} << 1 << u"FIFO: Not a regular file"_qs;
    // BOMB is filled from bombContainers(). The command must refuse it with the same message as
    // for other wrong files.
    QTest::newRow("small file restoring to 16 MiB")
        << QStringList {u"channels"_qs, u"BOMB"_qs} << 1 << u"Incorrect File Type."_qs;
    // diff keeps 1 for files that differ, so a file it cannot read gives 2.
    QTest::newRow("diff of a bad file")
        << QStringList {u"diff"_qs, u"BAD"_qs, u"BAD"_qs} << 2 << u"Incorrect File Type."_qs;
    QTest::newRow("write without a port")
        << QStringList {u"write"_qs, u"x.dat"_qs} << 2 << u"usage"_qs;
    // Names are shown escaped: a newline cannot forge a second line, nor an escape sequence
    // act on the terminal.
    QTest::newRow("a file name with a newline and an escape sequence")
        << QStringList {u"dump"_qs, u"/no/such/a\nzr47ctl: forged\x1b[2J.dat"_qs} << 1
        << u"zr47ctl: /no/such/a\\nzr47ctl: forged\\x1B[2J.dat: No such file"_qs;
    // The bell character comes out as \x07, while the newline in the row above comes out as \n.
    QTest::newRow("a command name that sets the terminal's title")
        << QStringList {u"\x1b]0;owned\a"_qs} << 2 << u"unknown command: \\x1B]0;owned\\x07"_qs;
}

void TestCli::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    {
        // The block closes the file, which flushes it, before zr47ctl opens it.
        QFile bad(path("BAD"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a data file at all");
    }
    // Created just for the rows that name it. This check must come before the loop below, which
    // replaces the short names.
    if (arguments.contains(u"FIFO"_qs))
        QCOMPARE(::mkfifo(QFile::encodeName(path("FIFO")).constData(), 0600), 0);
    if (arguments.contains(u"BOMB"_qs)) {
        QFile bomb(path("BOMB"));
        QVERIFY(bomb.open(QIODevice::WriteOnly));
        bomb.write(bombContainers().first().bytes);
    }
    for (QString &argument : arguments) {
        if (argument == u"BAD" || argument == u"x.dat" || argument == u"FIFO"
            || argument == u"BOMB")
            argument = path(qPrintable(argument));
    }
    const Run run = zr47ctl(arguments);
    QTEST(run.exitCode, "exitCode");
    // The expected text may be a part of the message, so rows can leave out the rest of a long
    // line.
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n') >= 1, true);
    // No raw escape character may reach the terminal, whatever the arguments held.
    QVERIFY(!run.err.contains(u'\x1b'));
    QVERIFY(run.out.isEmpty());
    // A regular file at this path would mean that the command had replaced the FIFO. The search
    // uses the full path because the arguments have been rewritten by now.
    if (arguments.contains(path("FIFO")))
        QVERIFY(!QFileInfo(path("FIFO")).isFile());
}

// The disk refuses the write for real (a file-size limit on zr47ctl): the old file stays
// byte for byte and zr47ctl says why and fails.
void TestCli::fullDiskKeepsOldFile()
{
    QVERIFY(saveDataFile(path("radio.dat"), defaultImage()));
    const QByteArray old = encodeDataFile(defaultImage()).value();
    // 16 bytes is far below the 98 a default image takes, so the write must break off. --model 1
    // makes the new content differ from the old, so an overwrite would show.
    const Run run = zr47ctl({u"new"_qs, u"-o"_qs, path("radio.dat"), u"--model"_qs, u"1"_qs}, 16);
    QCOMPARE(run.exitCode, 1);
    // The reason is the system's own text for EFBIG, so the comparison follows the machine's
    // wording.
    QCOMPARE(
        run.err, u"zr47ctl: "_qs + path("radio.dat") + u": "_qs + qt_error_string(EFBIG) + u'\n');
    QFile kept(path("radio.dat"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old);
    // Hidden files are listed as well: a temporary file left behind by the failed write would show
    // here.
    QCOMPARE(
        QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"radio.dat"_qs});
}

// The habits scripts rely on, as a table of command line, standard input, what standard
// output holds, standard error exactly, and the exit code. In the arguments A and B are two
// data files (B with channel 1 on another frequency) and "-" standard input or output; input A
// or B is that file's bytes.
// Whatever stops standard output (a full disk, a file size limit, a pipe whose reader left
// while SIGPIPE is ignored, a closed descriptor) fails the command with one line saying why,
// for the text streams and for the bytes of a data file or a schema alike.
void TestCli::failedStandardOutputIsAFailure_data()
{
    QTest::addColumn<QString>("arguments");
    // How standard output is made to fail: a device to write to, or one of the words limit, pipe
    // and closed.
    QTest::addColumn<QString>("sink");
    QTest::addColumn<QString>("reason");
    const auto row
        = [](const char *name, const char *arguments, const char *sink, const char *reason) {
              QTest::newRow(name) << QString::fromLatin1(arguments) << QString::fromLatin1(sink)
                                  << QString::fromLatin1(reason);
          };
    // On Linux, writes to /dev/full fail with ENOSPC, which gives a full disk without filling one.
    row("channels, full disk", "channels A", "/dev/full", "No space left on device");
    row("dump past the file size limit", "dump A", "limit", "File too large");
    row("settings into a closed pipe", "settings A", "pipe", "Broken pipe");
    row("export of a data file's CSV, full disk", "export A -o -", "/dev/full",
        "No space left on device");
    // This command writes the bytes of a data file, where the rows above write text.
    row("new, standard output closed", "new -o -", "closed", "Bad file descriptor");
    row("schema, full disk", "schema", "/dev/full", "No space left on device");
    row("help, full disk", "--help", "/dev/full", "No space left on device");
}

void TestCli::failedStandardOutputIsAFailure()
{
    QFETCH(QString, arguments);
    QFETCH(QString, sink);
    QFETCH(QString, reason);
    QVERIFY(saveDataFile(path("A"), defaultImage()));
    QStringList words = arguments.split(u' ');
    // The capital A occurs in these command lines just as the file's placeholder, so replacing it
    // inside the words leaves the commands alone.
    words.replaceInStrings(u"A"_qs, path("A"));
    const QString limited = path("limited.txt");
    // Capturing by reference is enough: runZr47ctl() calls this function before it returns.
    const Run run = runZr47ctl(words, [&sink, &limited](QProcess &process) {
        if (sink == u"/dev/full")
            process.setStandardOutputFile(sink);
        else if (sink == u"limit") {
            process.setStandardOutputFile(limited);
            // A dump of 256 rows passes 10 bytes in its first line.
            process.setChildProcessModifier([] { FileSizeLimit::applyForGood(10); });
        } else if (sink == u"pipe") {
            // The read end is closed before zr47ctl starts, so the pipe on its standard output has
            // no reader from the first byte on.
            process.setChildProcessModifier([] {
                int ends[2];
                if (::pipe(ends) == 0) {
                    ::close(ends[0]);
                    ::dup2(ends[1], STDOUT_FILENO);
                    ::close(ends[1]);
                }
                // An ignored signal stays ignored across exec. Without this, the first write would
                // kill the process, and it could not report the broken pipe.
                std::signal(SIGPIPE, SIG_IGN);
            });
        } else {
            // Closed in the child before exec, so zr47ctl starts without descriptor 1 and its
            // writes fail with EBADF.
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        }
    });
    QCOMPARE(run.exitCode, 1);
    const QString line = u"zr47ctl: writing standard output failed: "_qs + reason + u'\n';
    // The message must be the last line and appear once, even if several writes failed.
    QVERIFY2(run.err.endsWith(line) && run.err.count(u"writing standard output"_qs) == 1,
        qPrintable(run.err));
}

void TestCli::scriptingHabits_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("out"); // contained in standard output
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("exitCode");
    // The arguments are split at spaces, so none of them can contain one.
    const auto row = [](const char *name, const QString &arguments, const QString &input,
                         const QString &out, const QString &err, int exitCode) {
        QTest::newRow(name) << arguments.split(u' ') << input << out << err << exitCode;
    };
    row("dump reads standard input", u"dump -"_qs, u"A"_qs,
        u"000: 05 AB CA 00 0A C0 00 00 FE 6E 2A 0F FF FF FF FF\n"_qs, {}, 0);
    // DATA is no text to look for: it tells the test to decode the output as a data file.
    row("new writes standard output", u"new -o -"_qs, {}, u"DATA"_qs, {}, 0);
    row("set from standard input to standard output", u"set - tot=5m -o -"_qs, u"A"_qs, u"DATA"_qs,
        {}, 0);
    // The count goes to standard error, so it does not mix with the CSV on standard output. A has
    // one programmed channel.
    row("status on standard error", u"export A -o -"_qs, {}, u"Location,Name,Frequency"_qs,
        u"zr47ctl: 1 channels exported.\n"_qs, 0);
    // The same export with -q: the count is gone and standard error is empty. The next row puts
    // the option after the command.
    row("-q leaves errors only", u"-q export A -o -"_qs, {}, u"Location,Name"_qs, {}, 0);
    row("-q after the command", u"export -q A -o -"_qs, {}, u"Location,Name"_qs, {}, 0);
    // A comes from its file and B from standard input. The exit code 1 says that they differ.
    row("diff prints old and new values", u"diff A -"_qs, u"B"_qs,
        u"Channel 1 Rx Freq: 145.12500 -> 146.52500\n"_qs, {}, 1);
    row("diff of equal files", u"diff A A"_qs, {}, {}, {}, 0);
    row("help of a command", u"write --help"_qs, {},
        u"Usage: zr47ctl write (--port P [--port P2 ...] | --all-ports)"_qs, {}, 0);
    row("help of another", u"diff -h"_qs, {}, u"--json"_qs, {}, 0);
    row("missing file, named", u"dump nosuch.dat"_qs, {}, {},
        u"zr47ctl: nosuch.dat: No such file or directory\n"_qs, 1);
    // A wrong value in the command line gives 2 and a message that quotes the value.
    row("port number outside 1..20", u"read --port 99 -o x.dat"_qs, {}, {},
        u"zr47ctl: --port must be 1..20 (or COM1..COM20) or a device path, not \"99\"\n"_qs, 2);
    row("unknown option", u"dump --bogus A"_qs, {}, {},
        u"zr47ctl: Unknown option 'bogus'. (usage: zr47ctl dump FILE)\n"_qs, 2);
    // Standard input can be read once, so it cannot serve as both the data file and the CSV.
    row("standard input twice", u"import - -"_qs, {}, {},
        u"zr47ctl: usage: zr47ctl import FILE IN.csv [-o OUT] [--by-location | --from N] [--names "
        u"shorten|cut] "
        u"(zr47ctl import --help)\n"_qs,
        2);
    row("unknown command", u"frobnicate"_qs, {}, {},
        u"zr47ctl: unknown command: frobnicate (zr47ctl --help lists the commands)\n"_qs, 2);
    // Swapped letters bring a suggestion, while frobnicate above is close to no command and gets
    // none.
    row("mistyped command", u"wirte --port 1 A"_qs, {}, {},
        u"zr47ctl: unknown command: wirte; did you mean \"write\"? (zr47ctl --help lists the "
        u"commands)\n"_qs,
        2);
    row("mistyped option", u"export A --ouptut -"_qs, {}, {},
        u"zr47ctl: Unknown option 'ouptut'. Did you mean --output? (usage: zr47ctl export FILE -o "
        u"OUT [--format csv|yaml] [--with-password] [--lang CODE])\n"_qs,
        2);
    row("help COMMAND is COMMAND --help", u"help export"_qs, {}, u"Usage: zr47ctl export"_qs, {},
        0);
    row("--output beside -o", u"export A --output -"_qs, {}, u"Location,Name,Frequency"_qs,
        u"zr47ctl: 1 channels exported.\n"_qs, 0);
}

void TestCli::scriptingHabits()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QString, out);
    // A: channel 1 programmed; B: the same channel on another frequency.
    MemoryImage before = defaultImage();
    // Bytes 05 AB are 1451 steps of 0.1 MHz, 145.1; the bytes after them bring the channel to
    // 145.12500.
    before.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6E2A0FFFFF"));
    MemoryImage changed = before;
    // Two bytes are enough: 05 B9 is 1465, which is 14 steps or 1.4 MHz more, hence 146.52500 in
    // the diff row.
    changed.write(0x000, QByteArray::fromHex("05B9"));
    QVERIFY(saveDataFile(path("A"), before));
    QVERIFY(saveDataFile(path("B"), changed));
    for (QString &argument : arguments) {
        // "-" and nosuch.dat stay as they are, so the message for the missing file can be compared
        // word for word.
        if (argument == u"A" || argument == u"B" || argument == u"x.dat")
            argument = path(qPrintable(argument));
    }
    // Without an input the child reads an empty standard input that is closed at once, so it
    // cannot wait for more.
    const QByteArray stdinBytes
        = input.isEmpty() ? QByteArray() : encodeDataFile(input == u"A" ? before : changed).value();
    const Run run = runZr47ctl(arguments, {}, stdinBytes);
    QTEST(run.exitCode, "exitCode");
    // Standard error must match exactly, so a stray warning fails the row too.
    QTEST(run.err, "err");
    // Decoded from the raw bytes, because a data file does not survive the conversion to a
    // QString.
    if (out == u"DATA")
        QVERIFY2(decodeDataFile(run.outBytes).ok(), "standard output holds a data file");
    else if (out.isEmpty())
        QCOMPARE(run.out, QString());
    else
        QVERIFY2(run.out.contains(out), qPrintable(run.out));
}

// The JSON of each command that prints it: its shape as the README documents it.
void TestCli::jsonShapes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("settings") << QStringList {u"settings"_qs, u"A"_qs, u"--json"_qs};
    QTest::newRow("channels") << QStringList {u"channels"_qs, u"A"_qs, u"--json"_qs};
    QTest::newRow("diff") << QStringList {u"diff"_qs, u"A"_qs, u"B"_qs, u"--json"_qs};
}

void TestCli::jsonShapes()
{
    QFETCH(QStringList, arguments);
    MemoryImage changed = defaultImage();
    changed.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6E2A0FFFFF"));
    changed.set(0xE9B, 0xFD); // beep off
    QVERIFY(saveDataFile(path("A"), defaultImage()));
    QVERIFY(saveDataFile(path("B"), changed));
    // The file comes second in each row, and B, where there is one, third.
    arguments.replace(1, path("A"));
    if (arguments.contains(u"B"_qs))
        arguments.replace(2, path("B"));
    const Run run = zr47ctl(arguments);
    QCOMPARE(run.err, QString());
    QJsonParseError error;
    // If the output is not an object, this gives an empty one, and the checks below fail on
    // missing values.
    const QJsonObject json = QJsonDocument::fromJson(run.outBytes, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QString command = arguments.first();
    if (command == u"settings") {
        QCOMPARE(json.value(u"settings"_qs).toObject().value(u"tot"_qs).toString(), u"3m"_qs);
    } else if (command == u"channels") {
        const QJsonArray channels = json.value(u"channels"_qs).toArray();
        // Empty channels are listed too; A has none programmed.
        QCOMPARE(channels.size(), 128);
        QCOMPARE(channels.at(0).toObject().value(u"channel"_qs).toInt(), 1);
        // The channel number and the twelve other grid columns.
        QCOMPARE(channels.at(0).toObject().keys().size(), 13);
        QCOMPARE(channels.at(0).toObject().value(u"rx"_qs).toString(), QString());
    } else {
        const QJsonArray differences = json.value(u"differences"_qs).toArray();
        QVERIFY(!differences.isEmpty());
        const QJsonObject first = differences.at(0).toObject();
        QCOMPARE(first.value(u"name"_qs).toString(), u"Channel 1 Rx Freq"_qs);
        // Channel 1 is empty in A, so the old value is an empty string and not a missing key.
        QCOMPARE(first.value(u"old"_qs).toString(), QString());
        QCOMPARE(first.value(u"new"_qs).toString(), u"145.12500"_qs);
        const QJsonObject last = differences.last().toObject();
        // Comparing the whole object also rules out further keys. Beep is last: its byte at 0xE9B
        // lies behind the channels.
        QCOMPARE(last,
            (QJsonObject {
                {u"name"_qs, u"Beep"_qs}, {u"old"_qs, u"On"_qs}, {u"new"_qs, u"Off"_qs}}));
    }
}

// Printing lays pages out with Qt Gui, in zr47ctl-print: a PDF to a file and to standard output,
// with the exit code of a refused file. Every other command loads no Qt Gui (the dynamic
// loader's own account of what it loaded).
void TestCli::printRunsOnItsOwnAndTheRestWithoutQtGui()
{
    QVERIFY(saveDataFile(path("a.dat"), defaultImage()));
    QCOMPARE(zr47ctl({u"print"_qs, path("a.dat"), u"-o"_qs, path("a.pdf")}).exitCode, 0);
    QFile pdf(path("a.pdf"));
    // A PDF file begins with these five characters; the layout of the pages is not looked at here.
    QVERIFY(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-");
    // The piped bytes are checked from their very start, so nothing may be printed ahead of the
    // PDF.
    const Run piped = zr47ctl({u"-q"_qs, u"print"_qs, path("a.dat"), u"-o"_qs, u"-"_qs});
    QCOMPARE(piped.exitCode, 0);
    QVERIFY(piped.outBytes.startsWith("%PDF-"));
    const Run missing = zr47ctl({u"print"_qs, path("none.dat"), u"-o"_qs, path("b.pdf")});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains(u"none.dat"_qs), qPrintable(missing.err));

    // LD_DEBUG=libs makes the dynamic loader report each library it searches for and starts. It
    // writes to standard error, so that is what this returns.
    const auto loaded = [](const QStringList &arguments) {
        return runZr47ctl(arguments, [](QProcess &process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"LD_DEBUG"_qs, u"libs"_qs);
            process.setProcessEnvironment(environment);
        }).err;
    };
    for (const QStringList &arguments : {QStringList {u"dump"_qs, path("a.dat")},
             QStringList {u"channels"_qs, path("a.dat")}, QStringList {u"--help"_qs}}) {
        const QString libraries = loaded(arguments);
        // Checked first: if the loader had printed nothing, the absence of Qt Gui below would
        // prove nothing.
        QVERIFY2(libraries.contains(u"libQt6Core"_qs), "the loader told nothing");
        QVERIFY2(!libraries.contains(u"libQt6Gui"_qs), qPrintable(arguments.join(u' ')));
    }
    // The opposite case, which shows that the library would have been seen in the runs above.
    QVERIFY(
        loaded({u"print"_qs, path("a.dat"), u"-o"_qs, path("c.pdf")}).contains(u"libQt6Gui"_qs));
}

// The libraries of printing, serial ports and YAML are loaded when first used, each from its
// module: a window's start (shown, then closed from its menu) and the reading commands load none of
// them; an export of the text loads the YAML library (that
// it works, test_cli_text tells). The dynamic loader's own account of what it loaded.
void TestCli::programsLoadOnlyWhatTheyUse_data()
{
    // `unused` must not appear in the loader's report, and each name in `used` must.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("unused");
    QTest::addColumn<QStringList>("used");

    const QStringList startUnused {
        u"libQt6PrintSupport"_qs, u"libQt6SerialPort"_qs, u"libudev"_qs, u"libyaml-cpp"_qs};
    QTest::newRow("window start") << QStringLiteral(ZR47_PATH) << QStringList() << startUnused
                                  << QStringList {u"libQt6Widgets"_qs};
    // The window loads the login manager's library with the session bus; a command has no use
    // for it unless a port cannot be opened.
    const QStringList commandUnused = startUnused + QStringList {u"libQt6Gui"_qs, u"libsystemd"_qs};
    // These commands read a file and print text, so Qt Core is enough for them.
    for (const char *command : {"dump", "channels", "settings"}) {
        QTest::newRow(command) << QStringLiteral(ZR47CTL_PATH)
                               << QStringList {QLatin1String(command), u"a.dat"_qs} << commandUnused
                               << QStringList {u"libQt6Core"_qs};
    }
    // YAML is needed here, so its library moves to the used ones; Qt Gui still has to stay out.
    QTest::newRow("export yaml") << QStringLiteral(ZR47CTL_PATH)
                                 << QStringList {u"export"_qs, u"a.dat"_qs, u"-o"_qs, u"a.yaml"_qs,
                                        u"--format"_qs, u"yaml"_qs}
                                 << QStringList {u"libQt6Gui"_qs}
                                 << QStringList {u"libyaml-cpp"_qs};
}

void TestCli::programsLoadOnlyWhatTheyUse()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, unused);
    QFETCH(QStringList, used);
    // The files of the table's rows are in the test's folder.
    for (QString &argument : arguments) {
        // In these rows a dot marks a file name: a.dat and a.yaml become paths, while options and
        // the word yaml stay.
        if (argument.contains(u'.'))
            argument = m_dir->filePath(argument);
    }
    QVERIFY(saveDataFile(path("a.dat"), defaultImage()));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LD_DEBUG"_qs, u"libs"_qs);
    // Makes the window close itself after its start; otherwise the wait below would run into its
    // 60 seconds.
    environment.insert(u"ZR47_START_COMMANDS"_qs, u"miExit"_qs);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(60000));
    const QString loaded = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 0);
    // The used libraries come first, since finding them proves that the loader's report was
    // captured.
    for (const QString &library : used)
        QVERIFY2(loaded.contains(library), qPrintable(library + u" not loaded"_qs));
    for (const QString &library : unused)
        QVERIFY2(!loaded.contains(library), qPrintable(library + u" loaded"_qs));
}

// Without its module, a text cannot be written and a port cannot be opened or listed: the
// program says
// which file is missing or would not load, and fails; it does not crash.
void TestCli::aMissingModuleIsNamed_data()
{
    // `broken` chooses between a file with the module's name that is no library and no file at
    // all.
    QTest::addColumn<QString>("module");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QStringList>("arguments");
    const QStringList exportText {
        u"export"_qs, u"a.dat"_qs, u"-o"_qs, u"out.dat"_qs, u"--format"_qs, u"yaml"_qs};
    const QStringList read {u"read"_qs, u"--port"_qs, u"device"_qs, u"-o"_qs, u"out.dat"_qs};
    // Two states for three commands give six rows. addRow() builds the row names from a format
    // string.
    for (const bool broken : {false, true}) {
        const char *how = broken ? "not a library" : "absent";
        QTest::addRow("yaml %s", how) << u"zr47-yaml.so"_qs << broken << exportText;
        QTest::addRow("serial %s", how) << u"zr47-serial.so"_qs << broken << read;
        QTest::addRow("ports %s", how)
            << u"zr47-serial.so"_qs << broken << QStringList {u"ports"_qs};
    }
}

void TestCli::aMissingModuleIsNamed()
{
    QFETCH(QString, module);
    QFETCH(bool, broken);
    QFETCH(QStringList, arguments);
    QVERIFY(saveDataFile(path("a.dat"), defaultImage()));
    // A plain file where the port is: the program never gets as far as opening it.
    QFile device(path("device"));
    QVERIFY(device.open(QIODevice::WriteOnly));
    // A copy of the program away from the build folder, so that no module is beside it.
    QVERIFY(QDir().mkpath(path("bin")));
    // QFile::copy() copies the permissions too, so the copy can be executed.
    QVERIFY(QFile::copy(QStringLiteral(ZR47CTL_PATH), path("bin/zr47ctl")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // If the variable were set for the test run, the copied program could still find a module
    // through it.
    environment.remove(u"ZR47_MODULE_DIR"_qs);
    if (broken) {
        QFile file(path("bin/") + module);
        // The file is closed at the end of the block, so its text is on disk before the program
        // tries to load it.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a library") > 0);
    }
    for (QString &argument : arguments) {
        if (QStringList {u"a.dat"_qs, u"out.dat"_qs, u"device"_qs}.contains(argument))
            argument = m_dir->filePath(argument);
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(path("bin/zr47ctl"), arguments);
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // Tells a crash from an orderly failure, which the exit code alone cannot do.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // A file that would not load is named with its full path and a reason in brackets; for an
    // absent one the module's name is enough.
    QVERIFY2(err.contains(broken ? path("bin/") + module + u" ("_qs : module), qPrintable(err));
    // The failed command must not leave an output file, not even an empty one.
    QVERIFY(!QFile::exists(path("out.dat")));
}

// The test itself needs no display: it starts other programs and reads what they print.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
