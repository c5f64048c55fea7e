/*
 * Checks how a serial port is configured, found and tried. Texts such as 2400,N,8,1 are parsed
 * into line settings, a port map turns numbers into device paths from the stored settings and the
 * devices present, and a probe opens a path on a fake link that records what was asked of it.
 * Tests share no state; those that need a settings file or a link build their own.
 */
#include "fake_serial_link.h"
#include "model/link/line_settings.h"
#include "model/link/port_map.h"
#include "model/link/port_probe.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestPortMap : public QObject
{
    Q_OBJECT

private slots:
    void lineSettings_data();
    void lineSettings();
    void devicesInPortOrder();
    void settingsPinAPort();
    void probe();
};

void TestPortMap::lineSettings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("stopBits");
    QTest::newRow("clone") << u"2400,N,8,1"_qs << true << 2400 << int(LineSettings::StopBits::One);
    QTest::newRow("test mode") << u"2400,N,8,2"_qs << true << 2400
                               << int(LineSettings::StopBits::Two);
    QTest::newRow("probe") << u"19200,n,8,1"_qs << true << 19200
                           << int(LineSettings::StopBits::One);
    // Rejected texts carry 0 for baud and stop bits, and lineSettings() returns before it fetches
    // them.
    QTest::newRow("three parts") << u"2400,N,8"_qs << false << 0 << 0;
    QTest::newRow("parity Q") << u"2400,Q,8,1"_qs << false << 0 << 0;
    QTest::newRow("nine bits") << u"2400,N,9,1"_qs << false << 0 << 0;
    QTest::newRow("no baud") << u",N,8,1"_qs << false << 0 << 0;
}

void TestPortMap::lineSettings()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<LineSettings> settings = LineSettings::parse(text);
    QCOMPARE(settings.has_value(), valid);
    if (!valid)
        return;
    QFETCH(int, baud);
    QFETCH(int, stopBits);
    QCOMPARE(settings->baudRate, baud);
    QCOMPARE(settings->parity, LineSettings::Parity::None);
    QCOMPARE(settings->dataBits, 8);
    QCOMPARE(int(settings->stopBits), stopBits);
}

void TestPortMap::devicesInPortOrder()
{
    QTemporaryDir dir;
    // The file starts empty, so the order comes from the device list alone. The directory is
    // declared first and so outlives the settings, which write their changes when destroyed.
    QSettings settings(dir.filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    const PortMap ports(settings,
        {u"/dev/ttyS10"_qs, u"/dev/ttyS2"_qs, u"/dev/ttyACM0"_qs, u"/dev/ttyUSB10"_qs,
            u"/dev/ttyUSB1"_qs, u"/dev/rfcomm0"_qs});
    // Numbers at the end sort by value: ttyS2 comes before ttyS10, where a plain text sort would
    // swap them.
    const QStringList expected = {u"/dev/ttyACM0"_qs, u"/dev/ttyUSB1"_qs, u"/dev/ttyUSB10"_qs,
        u"/dev/rfcomm0"_qs, u"/dev/ttyS2"_qs, u"/dev/ttyS10"_qs};
    QStringList mapped;
    for (int port = 1; port <= 7; ++port)
        mapped.append(ports.device(port));
    // Six devices fill numbers 1 to 6, so 7 has none. Below, 0 and 21 fall outside the range and
    // also give an empty path.
    QCOMPARE(mapped, expected + QStringList {QString()});
    QCOMPARE(ports.device(0), QString());
    QCOMPARE(ports.device(21), QString());
}

void TestPortMap::settingsPinAPort()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    settings.setValue(PortMap::settingsKey(1), u"/dev/pts/7"_qs);
    settings.setValue(PortMap::settingsKey(3), u"/dev/ttyS0"_qs);
    settings.setValue(PortMap::settingsKey(20), u"/tmp/radio"_qs);
    // The paths pinned to 1 and 20 are not in this list and are still given. ttyS0 belongs to 3,
    // so 2 and 4 take ttyUSB0 and ttyS1, and 5 stays empty.
    const PortMap ports(settings, {u"/dev/ttyS0"_qs, u"/dev/ttyS1"_qs, u"/dev/ttyUSB0"_qs});
    QCOMPARE(PortMap::settingsKey(3), u"Ports/COM3"_qs);
    // The free numbers take the devices present that no number names.
    const QStringList expected
        = {u"/dev/pts/7"_qs, u"/dev/ttyUSB0"_qs, u"/dev/ttyS0"_qs, u"/dev/ttyS1"_qs, QString()};
    QStringList mapped;
    for (int port = 1; port <= 5; ++port)
        mapped.append(ports.device(port));
    QCOMPARE(mapped, expected);
    QCOMPARE(ports.device(20), u"/tmp/radio"_qs);
}

void TestPortMap::probe()
{
    FakeSerialLink link;
    QVERIFY(checkPort(link, u"/dev/ttyUSB0"_qs));
    QCOMPARE(link.openedSettings, QStringList {u"19200,N,8,1"_qs});
    QVERIFY(link.written.isEmpty());
    QVERIFY(!link.isOpen());

    // Nothing behind the number, or a port that will not open: not offered.
    QVERIFY(!checkPort(link, QString()));
    // Set after the successful probe, so the same path now fails for its open error and not for a
    // missing device.
    link.openError = u"Permission denied"_qs;
    QVERIFY(!checkPort(link, u"/dev/ttyUSB0"_qs));
    QVERIFY(link.written.isEmpty());
}

QTEST_GUILESS_MAIN(TestPortMap)
#include "test_port_map.moc"
