#include "../link/sim_process.h"
#include "core/data_file.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// zr47ctl read and write against the simulated radio on a real pseudo-terminal.
class TestCliClone : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readKeepsDefaultBytesOutsideTheReadRegions();
    void writeSendsWhatTheWindowWould();
    void silentRadioFailsWithoutWritingAFile();

private:
    int zr47ctl(const QStringList &arguments, QString *err = nullptr) const;
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    static MemoryImage radioImage();

    std::unique_ptr<QTemporaryDir> m_dir;
};

int TestCliClone::zr47ctl(const QStringList &arguments, QString *err) const
{
    QProcess process;
    process.start(QStringLiteral(ZR47CTL_PATH), arguments);
    process.waitForFinished(60000);
    if (err)
        *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

void TestCliClone::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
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
    QVERIFY(err.contains(u"100%"_qs));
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

void TestCliClone::writeSendsWhatTheWindowWould()
{
    MemoryImage image = defaultImage();
    // Channel 1 at 145.125 MHz with a name; channel 2 outside the radio's bands.
    image.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6E2A0FFFFC"));
    image.write(0x00E, QByteArray::fromHex("0BB8CA000AC00000FE6EFFFFFFFF"));
    QVERIFY(saveDataFile(path("out.dat"), image));
    SimProcess sim({u"--save"_qs, path("radio.dat"), u"--bands"_qs, u"1360,1740,4000,4800"_qs});
    QVERIFY(!sim.devicePath().isEmpty());
    QCOMPARE(zr47ctl({u"write"_qs, u"--port"_qs, sim.devicePath(), path("out.dat")}), 0);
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
    QVERIFY2(err.contains(u"does not answer"_qs), qPrintable(err));
    QVERIFY(!QFile::exists(path("read.dat")));
}

QTEST_GUILESS_MAIN(TestCliClone)
#include "test_cli_clone.moc"
