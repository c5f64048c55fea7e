// zr47ctl ports over made-up adapters (the facts seam) and the settings, as a person and a
// script read it, and the ports a write to every port takes.
#include "cli/command_ports.h"
#include "cli/command_write.h"
#include "fake_port_facts.h"
#include "model/formats/data_file.h"
#include "model/image/memory_image.h"
#include "model/link/port_map.h"
#include "model/preferences/settings_store.h"
#include "sim_process.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

class TestCliPorts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyPseudoTerminals();
    void adaptersWithTheirIdentity();
    void allPortsTakesOnlyCableAdapters();

private:
    struct Run
    {
        int exitCode;
        QString out;
        QString err;
    };
    // Runs the command inside the test process, since made-up adapters could not be handed to a
    // separate program. Each call builds a new CommandPorts, so changes to m_facts between two
    // calls show in the second.
    Run ports(const QStringList &options) const;

    FakePortFacts m_facts;
};

void TestCliPorts::init()
{
    // A QSettings built without arguments finds its store through application-wide values, so
    // configure() comes before the clear.
    SettingsStore::configure();
    QSettings().clear();
    m_facts = FakePortFacts();
}

TestCliPorts::Run TestCliPorts::ports(const QStringList &options) const
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CommandPorts command(m_facts);
    const int exitCode = command.run(QStringList {u"ports"_qs} + options, outStream, errStream);
    // QTextStream buffers its output; the strings are complete only after the flush, and they are
    // copied into the result on return.
    outStream.flush();
    errStream.flush();
    return {exitCode, out, err};
}

void TestCliPorts::onlyPseudoTerminals()
{
    // The system lists no serial device for a pseudo-terminal.
    Run run = ports({});
    // Having no device is a valid answer: the code is 0, the notice goes to the error stream, and
    // standard output stays empty for scripts.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(u"No serial device is present."_qs), qPrintable(run.err));
    QCOMPARE(ports({u"--json"_qs}).out.trimmed(), u"[\n]"_qs);
    // One named in the settings (the simulated radio's) is listed under its number.
    m_facts.devices.insert(u"/dev/pts/4"_qs, {});
    // The device exists but is left out of the system's list, so only the settings entry for
    // number 2 can bring it into the table.
    m_facts.unlisted = {u"/dev/pts/4"_qs};
    QSettings().setValue(PortMap::settingsKey(2), u"/dev/pts/4"_qs);
    run = ports({});
    QCOMPARE(run.out.split(u'\n').at(1).simplified(), u"COM2 /dev/pts/4 /dev/pts/4 ready"_qs);
    QCOMPARE(run.out.count(u'\n'), 2);
}

void TestCliPorts::adaptersWithTheirIdentity()
{
    const QString stable = u"/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"_qs;
    m_facts.devices.insert(u"/dev/ttyUSB0"_qs,
        {u"USB Serial"_qs, {u"1a86"_qs, u"7523"_qs, u"5A3C"_qs, u"QinHeng"_qs},
            {0, 0, u"root"_qs, u"root"_qs, 0600}, EACCES, {}});
    m_facts.devices.insert(u"/dev/ttyS0"_qs, {});
    m_facts.links = {{stable, u"/dev/ttyUSB0"_qs}};
    const Run run = ports({});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0).simplified(),
        u"Port Device Stable name Description USB vendor:product Serial number Status"_qs);
    QCOMPARE(lines.at(1).simplified(),
        u"COM1 /dev/ttyUSB0 %1 USB Serial 1a86:7523 (cable adapter) 5A3C no permission"_qs.arg(
            stable));
    QCOMPARE(lines.at(2).simplified(), u"COM2 /dev/ttyS0 /dev/ttyS0 ready"_qs);
    QVERIFY2(lines.at(3).startsWith(u"COM1: /dev/ttyUSB0: permission denied (owner root, group "
                                    "root, mode 0600). Joining a group would not help"_qs),
        qPrintable(lines.at(3)));

    const QJsonArray json = QJsonDocument::fromJson(ports({u"--json"_qs}).out.toUtf8()).array();
    QCOMPARE(json.size(), 2);
    const QJsonObject adapter = json.at(0).toObject();
    QCOMPARE(adapter.value(u"port"_qs).toInt(), 1);
    QCOMPARE(adapter.value(u"name"_qs).toString(), u"COM1"_qs);
    QCOMPARE(adapter.value(u"stable_path"_qs).toString(), stable);
    QCOMPARE(adapter.value(u"usb"_qs).toObject().value(u"vendor"_qs).toString(), u"1a86"_qs);
    QCOMPARE(adapter.value(u"usb"_qs).toObject().value(u"serial"_qs).toString(), u"5A3C"_qs);
    QCOMPARE(adapter.value(u"cable_adapter"_qs).toBool(), true);
    QCOMPARE(json.at(1).toObject().value(u"cable_adapter"_qs).toBool(), false);
    QCOMPARE(adapter.value(u"usable"_qs).toBool(), false);
    QCOMPARE(adapter.value(u"status"_qs).toString(), u"permission"_qs);
    QVERIFY(adapter.value(u"reason"_qs).toString().contains(u"only root may open it"_qs));
    QVERIFY(json.at(1).toObject().value(u"usb"_qs).isNull());
    QVERIFY(json.at(1).toObject().value(u"reason"_qs).isNull());

    const Run chinese = ports({u"--lang"_qs, u"zh"_qs});
    QVERIFY2(chinese.out.contains(u"没有权限"_qs) && chinese.out.contains(u"可用"_qs),
        qPrintable(chinese.out));
    QCOMPARE(ports({u"--lang"_qs, u"fr"_qs}).exitCode, 2);
}

namespace {

// A pseudo-terminal standing in for a port that is no radio (a built-in port, a modem): the
// test holds its other end and sees every byte sent to it.
class BystanderPort
{
public:
    BystanderPort()
        : m_master(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_device = QString::fromLocal8Bit(ptsname(m_master));
    }
    ~BystanderPort()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    BystanderPort(const BystanderPort &) = delete;
    BystanderPort &operator=(const BystanderPort &) = delete;

    const QString &device() const { return m_device; }
    QByteArray received() const
    {
        QByteArray bytes;
        char buffer[256];
        for (ssize_t n; (n = ::read(m_master, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        return bytes;
    }

private:
    int m_master;
    QString m_device;
};

} // namespace

// --all-ports writes to the cable adapters present and to nothing else: a built-in port and a
// USB adapter of another kind (a modem) get no byte, and the ports taken are named first.
void TestCliPorts::allPortsTakesOnlyCableAdapters()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"out.dat"_qs);
    QVERIFY(saveDataFile(file, defaultImage()));
    SimProcess radio({u"--save"_qs, dir.filePath(u"radio.dat"_qs)});
    QVERIFY2(!radio.devicePath().isEmpty(), qPrintable(radio.errorText()));
    const BystanderPort builtIn;
    const BystanderPort modem;
    QVERIFY(!builtIn.device().isEmpty() && !modem.device().isEmpty());
    m_facts.devices.insert(builtIn.device(), {u"ttyS0"_qs, {}, {}, 0, {}});
    m_facts.devices.insert(
        modem.device(), {u"Modem"_qs, {u"1199"_qs, u"9071"_qs, {}, {}}, {}, 0, {}});

    const auto writeAll = [this, &file] {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        CommandWrite command(CommandWrite::Kind::Write, m_facts);
        const int exitCode = command.run(
            {u"write"_qs, u"--all-ports"_qs, u"--no-read-first"_qs, file}, outStream, errStream);
        errStream.flush();
        return Run {exitCode, out, err};
    };
    // No cable adapter present: nothing is written, and the message says how to name a port.
    Run run = writeAll();
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(u"No USB serial adapter of a programming cable is present"_qs)
            && run.err.contains(u"--port"_qs),
        qPrintable(run.err));

    // The radio behind a CH9102 adapter is taken, and named before the write starts.
    m_facts.devices.insert(
        radio.devicePath(), {u"USB Serial"_qs, {u"1a86"_qs, u"55d4"_qs, {}, {}}, {}, 0, {}});
    run = writeAll();
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.startsWith(u"Writing to the programming cable adapters present: %1."_qs.arg(
                 radio.devicePath())),
        qPrintable(run.err));
    QVERIFY(!run.err.contains(builtIn.device()) && !run.err.contains(modem.device()));
    QTRY_VERIFY(QFile::exists(dir.filePath(u"radio.dat"_qs)));
    QCOMPARE(builtIn.received(), QByteArray());
    QCOMPARE(modem.received(), QByteArray());
}

QTEST_GUILESS_MAIN(TestCliPorts)
#include "test_cli_ports.moc"
