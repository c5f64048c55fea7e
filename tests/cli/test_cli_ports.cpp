// zr47ctl ports over made-up adapters (the facts seam) and the settings, as a person and a
// script read it.
#include "cli/command_ports.h"
#include "fake_port_facts.h"
#include "model/link/port_map.h"
#include "model/preferences/settings_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>
#include <QTextStream>
#include <cerrno>

class TestCliPorts : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function. The settings outlive a test, so without the clear a port
    // number stored by one function would show up in the next.
    void init();
    void onlyPseudoTerminals();
    void adaptersWithTheirIdentity();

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
    // Owner and group are both root and mode 0600 gives the group no rights, which is why the
    // advice expected below says that joining a group would not help.
    m_facts.devices.insert(u"/dev/ttyUSB0"_qs,
        {u"USB Serial"_qs, {u"1a86"_qs, u"7523"_qs, u"5A3C"_qs, u"QinHeng"_qs},
            {0, 0, u"root"_qs, u"root"_qs, 0600}, EACCES, {}});
    m_facts.devices.insert(u"/dev/ttyS0"_qs, {});
    m_facts.links = {{stable, u"/dev/ttyUSB0"_qs}};
    const Run run = ports({});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // A heading, two port rows and one explanation for the port that cannot be opened.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0).simplified(),
        u"Port Device Stable name Description USB vendor:product Serial number Status"_qs);
    QCOMPARE(lines.at(1).simplified(),
        u"COM1 /dev/ttyUSB0 %1 USB Serial 1a86:7523 5A3C no permission"_qs.arg(stable));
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
    QCOMPARE(adapter.value(u"usable"_qs).toBool(), false);
    QCOMPARE(adapter.value(u"status"_qs).toString(), u"permission"_qs);
    QVERIFY(adapter.value(u"reason"_qs).toString().contains(u"only root may open it"_qs));
    // isNull() is false for a key that is absent, so these checks require "usb" and "reason" to be
    // present with an explicit null.
    QVERIFY(json.at(1).toObject().value(u"usb"_qs).isNull());
    QVERIFY(json.at(1).toObject().value(u"reason"_qs).isNull());

    const Run chinese = ports({u"--lang"_qs, u"zh"_qs});
    QVERIFY2(chinese.out.contains(u"没有权限"_qs) && chinese.out.contains(u"可用"_qs),
        qPrintable(chinese.out));
    QCOMPARE(ports({u"--lang"_qs, u"fr"_qs}).exitCode, 2);
}

QTEST_GUILESS_MAIN(TestCliPorts)
#include "test_cli_ports.moc"
