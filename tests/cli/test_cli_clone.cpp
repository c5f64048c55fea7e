#include "cli_run.h"
#include "model/channels/channel_record.h"
#include "model/formats/backup_store.h"
#include "model/formats/data_file.h"
#include "model/link/clone_protocol.h"
#include "model/link/qt_serial_link.h"
#include "sim_process.h"
#include "test_images.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// zr47ctl read and write against the simulated radio on a real pseudo-terminal.
class TestCliClone : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readKeepsDefaultBytesOutsideTheReadRegions();
    void readIsBackedUp_data();
    void readIsBackedUp();
    void writeSendsWhatTheWindowWould();
    void silentRadioFailsWithoutWritingAFile();
    void diffComparesTheRadioAsAFile_data();
    void diffComparesTheRadioAsAFile();
    void writeRefusesToEmptyChannelsUnlessForced_data();
    void writeRefusesToEmptyChannelsUnlessForced();
    void stopSignalCancelsTheSession_data();
    void stopSignalCancelsTheSession();
    void fleetWriteWithASilentRadio();
    void verifyNamesAByteTheRadioStoredWrong();
    void failuresNameWhatHappened_data();
    void failuresNameWhatHappened();
    void fleetWriteKeepsABackupOfEachRadio();
    void restoreGivesBackWhatTheRadioHeld();
    void backupsOfEarlierVersionsStillList();
    void aDeviceGivenTwiceIsRefused_data();
    void aDeviceGivenTwiceIsRefused();
    void portErrorsSayWhatToDo();
    void radioUnpluggedMidRead();
    void portNumbersAsTheWindowWritesThem_data();
    void portNumbersAsTheWindowWritesThem();

private:
    int zr47ctl(const QStringList &arguments, QString *err = nullptr, QString *out = nullptr) const;
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    static MemoryImage radioImage();
    // Backups of reads go to the test's folder, never to the user's.
    void keepBackupsHere(QProcess &process) const;
    QString backupFolder() const { return path("data/zr47/backups"); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

int TestCliClone::zr47ctl(const QStringList &arguments, QString *err, QString *out) const
{
    const CliRun run
        = runZr47ctl(arguments, [this](QProcess &process) { keepBackupsHere(process); });
    if (err)
        *err = run.err;
    if (out)
        *out = run.out;
    return run.exitCode;
}

void TestCliClone::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestCliClone::keepBackupsHere(QProcess &process) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_qs, path("data"));
    environment.insert(u"XDG_CONFIG_HOME"_qs, path("config"));
    process.setProcessEnvironment(environment);
}

// Every byte of the radio set, so that what was read is told from the default image.
MemoryImage TestCliClone::radioImage()
{
    MemoryImage image;
    for (int a = 0; a < MemoryImage::Size; ++a)
        image.set(a, static_cast<quint8>(a * 7 + 3));
    image.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6EFFFFFFFF"));
    return image;
}

void TestCliClone::readKeepsDefaultBytesOutsideTheReadRegions()
{
    QVERIFY(saveDataFile(path("radio.dat"), radioImage()));
    SimProcess sim({path("radio.dat")});
    QVERIFY2(!sim.devicePath().isEmpty(), qPrintable(sim.errorText()));
    QString err;
    QCOMPARE(
        zr47ctl({u"read"_qs, u"--port"_qs, sim.devicePath(), u"-o"_qs, path("read.dat")}, &err), 0);
    // Standard error is a pipe here, not a terminal: no progress frames in the log.
    QVERIFY2(!err.contains(u'%') && !err.contains(u'\r'), qPrintable(err));
    const MemoryImage read = loadDataFile(path("read.dat")).value();
    const MemoryImage radio = radioImage();
    const MemoryImage fallback = defaultImage();
    const auto inReadRegion = [](int a) {
        const int block = a / 0x200, offset = a % 0x200;
        return (block < 7 && offset < 0xFC) || (a >= 0xE00 && a <= 0xE37)
            || (a >= 0xE90 && a <= 0xECF) || (a >= 0xF00 && a <= 0xF5F);
    };
    for (int a = 0; a < MemoryImage::Size; ++a)
        QCOMPARE(read.at(a), inReadRegion(a) ? radio.at(a) : fallback.at(a));
}

// Every completed read is kept in the backup folder, as the window keeps it; when the backup
// cannot be written (a file stands where the folder should be), zr47ctl says so in one line
// and the read still succeeds.
void TestCliClone::readIsBackedUp_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("backed up") << false;
    QTest::newRow("backup folder blocked") << true;
}

void TestCliClone::readIsBackedUp()
{
    QFETCH(bool, blocked);
    QVERIFY(QDir().mkpath(QFileInfo(backupFolder()).path()));
    if (blocked) {
        QFile blocker(backupFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QVERIFY(saveDataFile(path("radio.dat"), radioImage()));
    SimProcess sim({path("radio.dat")});
    QVERIFY(!sim.devicePath().isEmpty());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QString err;
    QCOMPARE(
        zr47ctl({u"read"_qs, u"--port"_qs, sim.devicePath(), u"-o"_qs, path("read.dat")}, &err), 0);
    const MemoryImage read = loadDataFile(path("read.dat")).value();
    const QStringList problems = err.split(u'\n').filter(u"backup"_qs);
    if (blocked) {
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().startsWith(
                     u"zr47ctl: The backup of this read could not be saved: "_qs),
            qPrintable(err));
        return;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(err));
    const QList<BackupStore::Entry> backups = BackupStore(backupFolder()).list();
    QCOMPARE(backups.size(), 1);
    QVERIFY(backups.first().when >= before);
    QCOMPARE(loadDataFile(backups.first().path).value(), read);
}

void TestCliClone::writeSendsWhatTheWindowWould()
{
    MemoryImage image = defaultImage();
    // Channel 1 at 145.125 MHz with a name; channel 2 outside the radio's bands.
    image.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6E2A0FFFFC"));
    image.write(0x00E, QByteArray::fromHex("0BB8CA000AC00000FE6EFFFFFFFF"));
    QVERIFY(saveDataFile(path("out.dat"), image));
    SimProcess sim({u"--save"_qs, path("radio.dat"), u"--bands"_qs, u"1360,1740,4000,4800"_qs});
    QVERIFY(!sim.devicePath().isEmpty());
    QCOMPARE(
        zr47ctl({u"write"_qs, u"--port"_qs, sim.devicePath(), path("out.dat"), u"--force"_qs}), 0);
    QTRY_VERIFY(QFile::exists(path("radio.dat")));
    const MemoryImage radio = loadDataFile(path("radio.dat")).value();
    QCOMPARE(radio.read(0x000, 14), image.read(0x000, 14));
    QCOMPARE(radio.read(0x00E, 14), QByteArray(14, '\xFF')); // 300 MHz is outside both bands
}

void TestCliClone::silentRadioFailsWithoutWritingAFile()
{
    SimProcess sim({u"--silent"_qs});
    QVERIFY(!sim.devicePath().isEmpty());
    QString err;
    QCOMPARE(
        zr47ctl({u"read"_qs, u"--port"_qs, sim.devicePath(), u"-o"_qs, path("read.dat")}, &err), 1);
    QVERIFY2(err.contains(u"never answered"_qs), qPrintable(err));
    QVERIFY(!QFile::exists(path("read.dat")));
}

// diff --port P FILE reads the radio first, keeps the read as a backup and prints what a diff
// of the two files would: the radio is the old side. A radio that cannot be read is trouble
// (2), never "they differ" (1).
void TestCliClone::diffComparesTheRadioAsAFile_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("fileDiffers");
    QTest::addColumn<QStringList>("radio");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("by channel") << QStringList {u"--by-channel"_qs} << true << QStringList {} << 1;
    QTest::newRow("json") << QStringList {u"--json"_qs} << true << QStringList {} << 1;
    QTest::newRow("same") << QStringList {} << false << QStringList {} << 0;
    QTest::newRow("silent radio") << QStringList {} << true << QStringList {u"--silent"_qs} << 2;
}

void TestCliClone::diffComparesTheRadioAsAFile()
{
    QFETCH(QStringList, options);
    QFETCH(bool, fileDiffers);
    QFETCH(QStringList, radio);
    QFETCH(int, exitCode);
    QVERIFY(saveDataFile(path("radio.dat"), programmedImage()));
    MemoryImage file = loadDataFile(path("radio.dat")).value();
    if (fileDiffers) {
        file.set(ChannelRecord::address(5) + ChannelRecord::Name, 0x45);
        file.set(ChannelRecord::address(9) + ChannelRecord::RxLow, 0x20);
    }
    QVERIFY(saveDataFile(path("file.dat"), file));
    SimProcess sim(radio + QStringList {path("radio.dat")});
    QVERIFY(!sim.devicePath().isEmpty());
    QString err, out, expected;
    QCOMPARE(zr47ctl(QStringList {u"diff"_qs, u"--port"_qs, sim.devicePath(), path("file.dat")}
                     + options,
                 &err, &out),
        exitCode);
    if (exitCode == 2) {
        QVERIFY2(err.contains(u"never answered"_qs), qPrintable(err));
        QVERIFY(out.isEmpty());
        QVERIFY(BackupStore(backupFolder()).list().isEmpty());
        return;
    }
    QVERIFY2(!err.contains(u"backup"_qs), qPrintable(err));
    QCOMPARE(zr47ctl(QStringList {u"diff"_qs, path("radio.dat"), path("file.dat")} + options,
                 nullptr, &expected),
        exitCode);
    QCOMPARE(out, expected);
    QCOMPARE(out.contains(u"Channel 5"_qs), fileDiffers);
    const QList<BackupStore::Entry> backups = BackupStore(backupFolder()).list();
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups.first().record.reason, BackupRecord::Reason::Read);
}

// Bands that leave programmed channels out: without --force nothing is written, the radio is
// sent "E" and zr47ctl fails, naming the channels; with it they go out empty.
void TestCliClone::writeRefusesToEmptyChannelsUnlessForced_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("count");
    QTest::newRow("zero limits") << u"0,0,0,0"_qs << false << u"0.0-0.0 MHz, 0.0-0.0 MHz): 1-2."_qs;
    QTest::newRow("UHF radio") << u"4000,4800,4800,4800"_qs << false
                               << u"400.0-480.0 MHz, 480.0-480.0 MHz): 1."_qs;
    QTest::newRow("zero limits, forced") << u"0,0,0,0"_qs << true << u"): 1-2."_qs;
}

void TestCliClone::writeRefusesToEmptyChannelsUnlessForced()
{
    QFETCH(QString, bands);
    QFETCH(bool, force);
    QFETCH(QString, count);
    MemoryImage image = defaultImage();
    image.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6E2A0FFFFC")); // 145.125 MHz
    image.write(0x00E, QByteArray::fromHex("10CCC0000AC00000FE6EFFFFFFFF")); // 430.000 MHz
    QVERIFY(saveDataFile(path("out.dat"), image));
    SimProcess sim({u"--trace"_qs, u"--save"_qs, path("radio.dat"), u"--bands"_qs, bands});
    QVERIFY(!sim.devicePath().isEmpty());
    QStringList arguments {
        u"write"_qs, u"--no-read-first"_qs, u"--port"_qs, sim.devicePath(), path("out.dat")};
    if (force)
        arguments.append(u"--force"_qs);
    QString err;
    QCOMPARE(zr47ctl(arguments, &err), force ? 0 : 1);
    QVERIFY2(
        err.contains(u"Programmed channels outside the radio's bands ("_qs) && err.contains(count),
        qPrintable(err));
    QCOMPARE(
        err.contains(u"Nothing was written to the radio. Add --force to write anyway."_qs), !force);
    if (force) {
        QVERIFY(sim.waitForTrace(u"saved"_qs));
        QCOMPARE(loadDataFile(path("radio.dat")).value().read(0x000, 28), QByteArray(28, '\xFF'));
    } else {
        QVERIFY(sim.waitForTrace(u"cancel"_qs));
        QCOMPARE(sim.trace(), (QStringList {u"identify"_qs, u"cancel"_qs}));
    }
}

// Ctrl+C (SIGINT), SIGTERM or SIGHUP (the terminal closed) during a session: the radio is sent "E"
// as the window's Cancel does, no file is written, and the exit code says which signal stopped
// zr47ctl.
void TestCliClone::stopSignalCancelsTheSession_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("told");
    const QString partWay = u"The write was cancelled part-way: the radio took "_qs;
    QTest::newRow("read, Ctrl+C") << u"read"_qs << SIGINT
                                  << u"Stopped: the session with the radio was cancelled."_qs;
    QTest::newRow("write, SIGTERM") << u"write"_qs << SIGTERM << partWay;
    QTest::newRow("read, SIGHUP") << u"read"_qs << SIGHUP
                                  << u"Stopped: the session with the radio was cancelled."_qs;
    QTest::newRow("write, SIGHUP") << u"write"_qs << SIGHUP << partWay;
    QTest::newRow("verify, SIGTERM")
        << u"verify"_qs << SIGTERM
        << u": The write completed; the verify was cancelled before it finished"_qs;
}

void TestCliClone::stopSignalCancelsTheSession()
{
    QFETCH(QString, command);
    QFETCH(int, signal);
    QFETCH(QString, told);
    QVERIFY(saveDataFile(path("out.dat"), defaultImage()));
    SimProcess sim({u"--trace"_qs, u"--save"_qs, path("radio.dat")});
    QVERIFY(!sim.devicePath().isEmpty());
    QProcess process;
    keepBackupsHere(process);
    QStringList arguments {
        u"write"_qs, u"--no-read-first"_qs, u"--port"_qs, sim.devicePath(), path("out.dat")};
    if (command == u"read")
        arguments = {u"read"_qs, u"--port"_qs, sim.devicePath(), u"-o"_qs, path("read.dat")};
    else if (command == u"verify")
        arguments.append(u"--verify"_qs);
    process.start(QStringLiteral(ZR47CTL_PATH), arguments);
    QVERIFY(process.waitForStarted());
    // Well into the session (for verify, into the read-back after the write's closing message):
    // the radio has answered a few data requests.
    const int atLeast = command == u"verify" ? 133 : 5;
    QVERIFY(sim.waitForTrace(u"identify"_qs));
    QTRY_VERIFY_WITH_TIMEOUT(sim.trace().size() >= atLeast, 10000);
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signal);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains(told), qPrintable(err));
    QVERIFY(sim.waitForTrace(u"cancel"_qs));
    QCOMPARE(sim.trace().contains(u"done"_qs), command == u"verify");
    QVERIFY(!QFile::exists(path("read.dat")));
    QCOMPARE(QFile::exists(path("radio.dat")), command == u"verify");
}

// Four radios written at once, one of them silent: the others hold exactly what a single write
// sends, and the summary names the silent one.
void TestCliClone::fleetWriteWithASilentRadio()
{
    const MemoryImage image = radioImage();
    QVERIFY(saveDataFile(path("out.dat"), image));
    std::vector<std::unique_ptr<SimProcess>> radios;
    // The pattern image has channels outside the radio's bands: --force sends them as empty.
    QStringList arguments {u"write"_qs, u"--verify"_qs, u"--force"_qs};
    for (int i = 0; i < 4; ++i) {
        QStringList options {u"--save"_qs, path(qPrintable(u"radio%1.dat"_qs.arg(i)))};
        if (i == 2)
            options.append(u"--silent"_qs);
        radios.push_back(std::make_unique<SimProcess>(options));
        QVERIFY(!radios.back()->devicePath().isEmpty());
        arguments << u"--port"_qs << radios.back()->devicePath();
    }
    arguments.append(path("out.dat"));
    QString err, out;
    QCOMPARE(zr47ctl(arguments, &err, &out), 1);
    const QString silent = radios[2]->devicePath();
    QVERIFY2(err.contains(u"The write failed on: "_qs + silent), qPrintable(err));
    QStringList table = out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(table.size(), 5);
    QCOMPARE(table[0].simplified(), u"Port Result Verify"_qs);
    for (int i = 0; i < 4; ++i) {
        const QString row = table[i + 1].simplified();
        QCOMPARE(
            row, radios[i]->devicePath() + (i == 2 ? u" failed not run"_qs : u" written clean"_qs));
    }

    // What one radio holds after a write on its own is what each radio of the fleet holds.
    SimProcess single({u"--save"_qs, path("single.dat")});
    QCOMPARE(
        zr47ctl({u"write"_qs, u"--force"_qs, u"--port"_qs, single.devicePath(), path("out.dat")}),
        0);
    QTRY_VERIFY(QFile::exists(path("single.dat")));
    const MemoryImage expected = loadDataFile(path("single.dat")).value();
    for (int i : {0, 1, 3}) {
        const QString saved = path(qPrintable(u"radio%1.dat"_qs.arg(i)));
        QTRY_VERIFY(QFile::exists(saved));
        QCOMPARE(loadDataFile(saved).value(), expected);
    }
    QVERIFY(!QFile::exists(path("radio2.dat")));
}

void TestCliClone::verifyNamesAByteTheRadioStoredWrong()
{
    QVERIFY(saveDataFile(path("out.dat"), radioImage()));
    SimProcess sim({u"--corrupt"_qs, u"A8"_qs});
    QVERIFY(!sim.devicePath().isEmpty());
    QString err;
    QCOMPARE(zr47ctl({u"write"_qs, u"--verify"_qs, u"--force"_qs, u"--port"_qs, sim.devicePath(),
                         path("out.dat")},
                 &err),
        4);
    QVERIFY2(err.contains(u"The radio on "_qs + sim.devicePath()
                 + u" holds other data than was written.\nzr47ctl:   Channel 13: Rx Freq\n"_qs),
        qPrintable(err));
    QVERIFY2(err.contains(u"zr47ctl: Verify failed on "_qs + sim.devicePath()
                 + u": the radio does not hold what was written. Write it again.\n"_qs),
        qPrintable(err));
}

// Each fault of the simulated radio has its own message; -v adds the step, its request and the
// bytes seen. A write that stopped after 29 data steps says that the rest of the radio is old.
void TestCliClone::failuresNameWhatHappened_data()
{
    QTest::addColumn<QStringList>("fault");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message"); // %1: the device
    QTest::addColumn<QString>("detail");
    QTest::newRow("never answered")
        << QStringList {u"--silent"_qs} << u"read"_qs
        << u"The radio on %1 never answered. Check that the radio is switched on and in clone "
           "mode, that the cable is plugged in firmly at both ends, and that %1 is the port of the "
           "cable."_qs
        << u"Step 0 of 139, request 58 54 5A 52 34 37; bytes seen: none"_qs;
    QTest::newRow("write stopped part-way")
        << QStringList {u"--stop-after"_qs, u"30"_qs} << u"write"_qs
        << u"The radio on %1 stopped answering after step 29 of 125. Check that the plugs of the "
           "cable are firmly in and that the battery of the radio is charged, then try again. The "
           "radio took 29 of the 125 write steps: it holds the new data of those steps and its old "
           "data after them. Write it again."_qs
        << u"%1: Step 30 of 125, request 57 10 A2 D0"_qs;
    QTest::newRow("replies fail their check")
        << QStringList {u"--bad-replies-from"_qs, u"3"_qs} << u"read"_qs
        << u"The replies of the radio on %1 kept failing their check at step 2 of 139."_qs
        << u"Step 2 of 139, request 52 0E A0 0E; bytes seen: 15 "_qs;
}

void TestCliClone::failuresNameWhatHappened()
{
    QFETCH(QStringList, fault);
    QFETCH(QString, command);
    QFETCH(QString, message);
    QFETCH(QString, detail);
    QVERIFY(saveDataFile(path("out.dat"), radioImage()));
    SimProcess sim(fault);
    QVERIFY(!sim.devicePath().isEmpty());
    const QString &device = sim.devicePath();
    const QStringList arguments = command == u"read"
        ? QStringList {u"-v"_qs, u"read"_qs, u"--port"_qs, device, u"-o"_qs, path("read.dat")}
        : QStringList {u"-v"_qs, u"write"_qs, u"--no-read-first"_qs, u"--force"_qs, u"--port"_qs,
            device, path("out.dat")};
    QString err;
    QCOMPARE(zr47ctl(arguments, &err), 1);
    QVERIFY2(err.contains(u"zr47ctl: "_qs + message.arg(device)), qPrintable(err));
    QVERIFY2(err.contains(u"zr47ctl: "_qs + detail.arg(device)), qPrintable(err));
    QVERIFY(!QFile::exists(path("read.dat")));
}

// A fleet write reads each radio first and keeps what it held, one backup per radio with its
// port and the bands it reported; zr47ctl backups lists them.
void TestCliClone::fleetWriteKeepsABackupOfEachRadio()
{
    QVERIFY(saveDataFile(path("out.dat"), defaultImage()));
    QVERIFY(saveDataFile(path("a.dat"), programmedImage()));
    QVERIFY(saveDataFile(path("b.dat"), patternImage(9)));
    SimProcess a({path("a.dat")});
    SimProcess b({path("b.dat"), u"--bands"_qs, u"4000,4700,4700,4700"_qs});
    QVERIFY(!a.devicePath().isEmpty() && !b.devicePath().isEmpty());
    QString err;
    QCOMPARE(zr47ctl({u"write"_qs, u"--port"_qs, a.devicePath(), u"--port"_qs, b.devicePath(),
                         path("out.dat")},
                 &err),
        0);
    QString out;
    QCOMPARE(zr47ctl({u"backups"_qs, u"--json"_qs}, nullptr, &out), 0);
    const QJsonArray backups = QJsonDocument::fromJson(out.toUtf8()).array();
    QCOMPARE(backups.size(), 2);
    QHash<QString, QJsonObject> byPort;
    for (const auto &backup : backups)
        byPort.insert(backup[u"port"_qs].toString(), backup.toObject());
    const QList<std::pair<const SimProcess *, MemoryImage>> radios
        = {{&a, programmedImage()}, {&b, patternImage(9)}};
    for (const auto &[sim, held] : radios) {
        const QJsonObject backup = byPort.value(sim->devicePath());
        QCOMPARE(backup[u"reason"_qs].toString(), u"before-write"_qs);
        QVERIFY2(err.contains(sim->devicePath() + u": the radio was read first and kept as "_qs
                     + backup[u"path"_qs].toString()),
            qPrintable(err));
        const MemoryImage kept = loadDataFile(backup[u"path"_qs].toString()).value();
        for (int step = 1; step < 140; ++step) {
            const CloneBlock block = *readBlock(step);
            QCOMPARE(kept.read(block.imageAddress, block.length),
                held.read(block.imageAddress, block.length));
        }
    }
    QCOMPARE(
        byPort.value(b.devicePath())[u"bands"_qs].toArray(), (QJsonArray {4000, 4700, 4700, 4700}));
}

// restore writes a backup back: the radio holds its earlier channels again, and what it held
// before the restore is kept as a backup of its own.
void TestCliClone::restoreGivesBackWhatTheRadioHeld()
{
    QVERIFY(saveDataFile(path("out.dat"), defaultImage()));
    QVERIFY(saveDataFile(path("radio.dat"), programmedImage()));
    SimProcess sim({path("radio.dat"), u"--save"_qs, path("radio.dat"), u"--trace"_qs});
    QVERIFY(!sim.devicePath().isEmpty());
    QCOMPARE(zr47ctl({u"write"_qs, u"--port"_qs, sim.devicePath(), path("out.dat")}), 0);
    QVERIFY(sim.waitForTrace(u"saved"_qs));
    QCOMPARE(loadDataFile(path("radio.dat")).value().read(0, 14), QByteArray(14, '\xFF'));
    const QString backup = BackupStore(backupFolder()).list().first().path;
    QString err;
    QCOMPARE(
        zr47ctl({u"restore"_qs, backup, u"--port"_qs, sim.devicePath(), u"--verify"_qs}, &err), 0);
    QVERIFY(sim.waitForTrace(u"saved"_qs, 2));
    const MemoryImage radio = loadDataFile(path("radio.dat")).value();
    for (const ImageRange &range : writtenRanges())
        QCOMPARE(radio.read(range.address, range.count),
            programmedImage().read(range.address, range.count));
    const QList<BackupStore::Entry> backups = BackupStore(backupFolder()).list();
    QCOMPARE(backups.size(), 2);
    QCOMPARE(backups.first().record.reason, BackupRecord::Reason::BeforeRestore);
}

// A backup that an earlier version kept in its folder lists, without a record, and moves to
// the new folder.
void TestCliClone::backupsOfEarlierVersionsStillList()
{
    const QString earlier = path("data/ZR47/ZR47/backups");
    QVERIFY(QDir().mkpath(earlier));
    QVERIFY(saveDataFile(earlier + u"/2026-01-02_03-04-05-678Z.dat"_qs, programmedImage()));
    QString out;
    QCOMPARE(zr47ctl({u"backups"_qs}, nullptr, &out), 0);
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.last().contains(u"not recorded"_qs), qPrintable(out));
    QVERIFY2(lines.last().endsWith(backupFolder() + u"/2026-01-02_03-04-05-678Z.dat"_qs),
        qPrintable(out));
    QVERIFY(!QFileInfo::exists(earlier));
}

// Several spellings of one device, or a link to it, would run two sessions on one line: the
// write is refused before any session starts. A device that is not there, given twice, is
// refused the same way, before its absence is told.
void TestCliClone::aDeviceGivenTwiceIsRefused_data()
{
    QTest::addColumn<QString>("spelling"); // %1: the device's path
    QTest::newRow("the same") << u"%1"_qs;
    QTest::newRow("double slash") << u"/dev/pts//%1"_qs;
    QTest::newRow("dot") << u"/dev/pts/./%1"_qs;
    QTest::newRow("parent") << u"/dev/../dev/pts/%1"_qs;
    QTest::newRow("symbolic link") << u"link"_qs;
    QTest::newRow("missing, twice") << u"missing"_qs;
}

void TestCliClone::aDeviceGivenTwiceIsRefused()
{
    QFETCH(QString, spelling);
    QVERIFY(saveDataFile(path("out.dat"), radioImage()));
    SimProcess sim({u"--trace"_qs});
    QString device = sim.devicePath();
    QVERIFY(device.startsWith(u"/dev/pts/"));
    const QString number = device.mid(9);
    QString other = spelling == u"%1" ? device : spelling.arg(number);
    if (spelling == u"link") {
        other = path("link");
        QVERIFY(QFile::link(device, other));
    }
    if (spelling == u"missing")
        device = other = path("ttyUSB-unplugged");
    QString err;
    QCOMPARE(
        zr47ctl({u"write"_qs, u"--port"_qs, device, u"--port"_qs, other, path("out.dat")}, &err),
        2);
    QCOMPARE(err,
        u"zr47ctl: %1 and %2 are the same device: give each radio once.\n"_qs.arg(device, other));
    QTest::qWait(200);
    QCOMPARE(sim.trace(), QStringList());
}

// A missing adapter, and a port that another program (here: this test) holds open.
void TestCliClone::portErrorsSayWhatToDo()
{
    QVERIFY(saveDataFile(path("out.dat"), radioImage()));
    QString err;
    QCOMPARE(zr47ctl({u"write"_qs, u"--port"_qs, u"/dev/ttyNONE7"_qs, path("out.dat")}, &err), 1);
    QVERIFY2(err.startsWith(u"zr47ctl: /dev/ttyNONE7 does not exist: the adapter is not plugged "
                            u"in, or the system did not take it."_qs),
        qPrintable(err));

    SimProcess sim({});
    QtSerialLink holder;
    QVERIFY(holder.open(sim.devicePath(), u"2400,N,8,1"_qs));
    QCOMPARE(zr47ctl({u"write"_qs, u"--port"_qs, sim.devicePath(), path("out.dat")}, &err), 1);
    // The simulated radio keeps its own end open too, so it may be named beside this test.
    QVERIFY2(
        err.startsWith(u"zr47ctl: "_qs + sim.devicePath() + u" is busy: "_qs), qPrintable(err));
    QVERIFY2(err.contains(u"test_cli_clone (pid %1)"_qs.arg(QCoreApplication::applicationPid())),
        qPrintable(err));
    QVERIFY(err.endsWith(u" holds it. Close that program and try again.\n"_qs));
}

// The simulated radio goes away during a read, as an adapter pulled out: zr47ctl says that
// the device disappeared, not that the radio does not answer, and writes no file.
void TestCliClone::radioUnpluggedMidRead()
{
    QVERIFY(saveDataFile(path("radio.dat"), radioImage()));
    SimProcess sim({u"--trace"_qs, path("radio.dat")});
    QVERIFY(!sim.devicePath().isEmpty());
    QProcess process;
    keepBackupsHere(process);
    process.start(QStringLiteral(ZR47CTL_PATH),
        {u"read"_qs, u"--port"_qs, sim.devicePath(), u"-o"_qs, path("read.dat")});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sim.trace().size() >= 5, 10000);
    sim.kill();
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains(sim.devicePath()
                 + u" disappeared during the session: the adapter was unplugged or lost power."_qs),
        qPrintable(err));
    QVERIFY(!err.contains(u"does not answer"_qs));
    QVERIFY(!QFile::exists(path("read.dat")));
}

// --port takes the port numbers as the window shows them (COM3, com3) or bare; they map to the
// device the settings name for them.
void TestCliClone::portNumbersAsTheWindowWritesThem_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("COM3") << u"COM3"_qs << 0;
    QTest::newRow("com3") << u"com3"_qs << 0;
    QTest::newRow("3") << u"3"_qs << 0;
    QTest::newRow("COM21: a usage error") << u"COM21"_qs << 2;
}

void TestCliClone::portNumbersAsTheWindowWritesThem()
{
    QFETCH(QString, port);
    QFETCH(int, exitCode);
    QVERIFY(saveDataFile(path("radio.dat"), radioImage()));
    SimProcess sim({path("radio.dat")});
    QVERIFY(!sim.devicePath().isEmpty());
    {
        QSettings settings(path("config/ZR47/ZR47.ini"), QSettings::IniFormat);
        settings.setValue(u"Ports/COM3"_qs, sim.devicePath());
    }
    QString err;
    QCOMPARE(zr47ctl({u"read"_qs, u"--port"_qs, port, u"-o"_qs, path("read.dat")}, &err), exitCode);
    QCOMPARE(QFile::exists(path("read.dat")), exitCode == 0);
    if (exitCode != 0)
        QVERIFY2(err.contains(u"--port must be 1..20 (or COM1..COM20) or a device path"_qs),
            qPrintable(err));
}

QTEST_GUILESS_MAIN(TestCliClone)
#include "test_cli_clone.moc"
