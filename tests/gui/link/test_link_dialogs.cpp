/*
 * Drives the port dialog, the clone dialog and the read and write commands inside one process,
 * with a simulated radio, scripted answers and invented port facts instead of hardware. init
 * builds a workspace, settings with COM1 pinned and a fresh radio; makeCommands then joins them
 * through a link factory. What a session sends passes through the fake link's responder, which
 * logs it in m_written and returns the radio's answer, or what the radio's fault hook makes of it.
 * The cases then compare the messages shown, the bytes sent and the workspace image. Port dialog
 * cases leave the radio alone and change the port facts or files between refreshes.
 */
#include "fake_port_facts.h"
#include "fake_serial_link.h"
#include "gui/link/clone_commands.h"
#include "gui/link/clone_dialog.h"
#include "gui/link/port_dialog.h"
#include "model/edits/workspace.h"
#include "model/link/port_map.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/link_dialogs_text_ids.h"
#include "model/texts/link_text_ids.h"
#include "model/texts/text_ids.h"
#include "scripted_ui_services.h"
#include "simulated_radio.h"
#include "test_images.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// The 30 is the reply timeout in milliseconds. It keeps silence cheap: the eight unanswered
// identifications in retryOrCancel cost about 8 x 30 = 240 ms of waiting.
const CloneTiming Quick {0, 30, 0, 0, 0};

} // namespace

// Qt Test calls init and cleanup around each case and each data row, so no state passes from one
// row to the next through the members rebuilt there.
class TestLinkDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void portOptions_data();
    void portOptions();
    void portOkAndCancel();
    void portDialogFollowsAdapters();
    void portDialogFollowsALinkedPort();
    void commandCancelledAtQuestion();
    void portCannotOpen_data();
    void portCannotOpen();
    void readCompletes();
    void retryOrCancel_data();
    void retryOrCancel();
    void writeCompletes();
    void writeAsksBeforeEmptyingChannels_data();
    void writeAsksBeforeEmptyingChannels();
    void closingTheDialogStopsTheSession();
    void deviceLostDuringRead();

private:
    // Call it at most once per case: it overwrites m_commands, and cleanup deletes just the object
    // that pointer holds.
    CloneCommands *makeCommands();

    QTemporaryDir *m_dir = nullptr;
    QSettings *m_settings = nullptr;
    Workspace *m_workspace = nullptr;
    ScriptedUiServices *m_ui = nullptr;
    CloneCommands *m_commands = nullptr;
    // One entry per call of the responder, in the order sent, whether or not the radio answered.
    QList<QByteArray> m_written;
    // Copied into the link when the factory runs, so a case sets it before it starts the command.
    // Empty lets the link open.
    QString m_openError;
    // Not owned: the factory hands the link itself to its caller. Use it only while that session
    // runs, since neither init nor cleanup resets it.
    FakeSerialLink *m_link = nullptr; // the link of the last session
    // Every byte it holds is 0x33.
    std::optional<SimulatedRadio> m_radio;
};

// The workspace is filled with 0x11 and the radio with 0x33, so one byte of the image tells
// whether a read reached the workspace.
void TestLinkDialogs::init()
{
    m_dir = new QTemporaryDir;
    m_settings = new QSettings(m_dir->filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    // A new workspace has port number 1, so commands that set no port go to this name.
    m_settings->setValue(PortMap::settingsKey(1), u"/dev/ttyFAKE"_qs);
    // These cases are about the sessions themselves: the write sends at once.
    m_settings->setValue(SettingsKeys::ReadBeforeWrite, false);
    m_workspace = new Workspace;
    m_workspace->replaceImage(filled(0x11));
    m_workspace->takeSnapshot();
    m_ui = new ScriptedUiServices;
    m_written.clear();
    m_openError.clear();
    // emplace builds a new radio, which also drops a fault hook left by the case before; such
    // hooks capture objects that are gone by then.
    m_radio.emplace(filled(0x33));
}

// The commands were given references to the workspace, the UI and the settings, so they go first.
// The settings go before the directory because QSettings writes pending changes to its file when
// destroyed.
void TestLinkDialogs::cleanup()
{
    delete m_commands;
    // Not every case makes commands. Without this reset, a later case that makes none would delete
    // the same object again.
    m_commands = nullptr;
    delete m_ui;
    delete m_workspace;
    delete m_settings;
    delete m_dir;
}

CloneCommands *TestLinkDialogs::makeCommands()
{
    m_commands = new CloneCommands(*m_workspace, *m_ui, *m_settings);
    m_commands->setTiming(Quick);
    // The lambdas capture this and read the members when they run, so a case may install a radio
    // fault or an open error before or after this call, as long as the session has not begun.
    m_commands->setLinkFactory([this] {
        auto link = std::make_unique<FakeSerialLink>();
        // Taken before the return, which moves ownership out of the local pointer.
        m_link = link.get();
        link->openError = m_openError;
        link->responder = [this](const QByteArray &bytes) {
            // Logged before the radio is asked, so requests that get no reply are counted too.
            m_written.append(bytes);
            return m_radio->answer(bytes);
        };
        return link;
    });
    return m_commands;
}

void TestLinkDialogs::portOptions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("port12");
    QTest::newRow("English") << 0 << u"Communication Port"_qs << u"COM12"_qs;
    QTest::newRow("Chinese") << 1 << u"通信端口"_qs << u"端口12"_qs;
}

// Port 12 is chosen because no device stands behind it: the case shows both how numbers are given
// to devices and what happens to a selected port that cannot be used.
void TestLinkDialogs::portOptions()
{
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, port12);
    m_workspace->setLanguage(language);
    m_workspace->setPortNumber(12);
    FakePortFacts facts;
    facts.devices.insert(u"/dev/ttyS0"_qs, {u"ttyS0"_qs, {}, {}, 0, {}});
    facts.devices.insert(u"/dev/ttyUSB0"_qs,
        {u"USB Serial"_qs, {u"1a86"_qs, u"7523"_qs, u"5A3C"_qs, {}}, {}, 0, {}});
    QStringList probed;
    // The probe notes the order in which it is asked and accepts one device. /dev/ttyUSB0 is COM2,
    // so option 2 is the one enabled below, while COM1 and COM3 have names but fail the probe.
    PortDialog dialog(*m_workspace, *m_settings, facts, [&probed](const QString &device) {
        probed.append(device);
        return device == u"/dev/ttyUSB0";
    });
    // The positions compared at the end are set by the layout, which takes effect once the dialog
    // is shown.
    dialog.show();
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.option(12)->text(), port12);
    // COM1 is pinned in the settings, COM2 and COM3 are the devices present, USB first.
    QCOMPARE(probed, (QStringList {u"/dev/ttyFAKE"_qs, u"/dev/ttyUSB0"_qs, u"/dev/ttyS0"_qs}));
    // A CH340 is a programming cable's adapter, and its tooltip says so in the dialog's language.
    QCOMPARE(dialog.option(2)->toolTip(),
        u"/dev/ttyUSB0\nUSB Serial\n"_qs
            + m_workspace->loadText(TextId::CableAdapterMark).arg(u"1a86:7523"_qs));
    QCOMPARE(dialog.option(4)->toolTip(), QString());
    for (int port = 1; port <= 20; ++port)
        QCOMPARE(dialog.option(port)->isEnabled(), port == 2);
    // The current port stays selected, though its probe failed.
    QVERIFY(dialog.option(12)->isChecked());
    // Five rows of four, numbered row by row.
    QCOMPARE(dialog.option(5)->x(), dialog.option(1)->x());
    // With four to a row, 1 to 4 share the first row and 5 starts the second; 17 = 4 x 4 + 1
    // starts the fifth, under option 1.
    QVERIFY(dialog.option(5)->y() > dialog.option(4)->y());
    QCOMPARE(dialog.option(4)->y(), dialog.option(1)->y());
    QCOMPARE(dialog.option(17)->x(), dialog.option(1)->x());
}

// OK keeps the number and saves the stable name of its adapter for it; Cancel changes nothing.
void TestLinkDialogs::portOkAndCancel()
{
    const QString cable = u"/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"_qs;
    // COM1 stays pinned to /dev/ttyFAKE by init, so the USB adapter becomes COM2 and ttyS0 becomes
    // COM3.
    FakePortFacts facts;
    facts.devices.insert(u"/dev/ttyS0"_qs, {});
    facts.devices.insert(u"/dev/ttyUSB0"_qs, {});
    facts.links = {{cable, u"/dev/ttyUSB0"_qs}};
    const auto always = [](const QString &) {
        return true;
    };
    {
        // The cancelled dialog has its own scope, so it is gone before the second one is built
        // from the same, unchanged settings.
        PortDialog dialog(*m_workspace, *m_settings, facts, always);
        dialog.option(2)->setChecked(true);
        dialog.reject();
        QCOMPARE(m_workspace->state().portNumber, 1);
        QCOMPARE(m_settings->value(PortMap::settingsKey(2)), QVariant());
    }
    PortDialog dialog(*m_workspace, *m_settings, facts, always);
    // Row 1 is COM2, since the pinned COM1 takes row 0; column 2 holds the stable name that OK
    // saves.
    QCOMPARE(dialog.portTable()->item(1, 2)->text(), cable);
    dialog.option(2)->setChecked(true);
    dialog.accept();
    QCOMPARE(m_workspace->state().portNumber, 2);
    QCOMPARE(PortDialog::portStatusText(*m_workspace), u"COM2"_qs);
    QCOMPARE(m_settings->value(PortMap::settingsKey(2)).toString(), cable);
    // Plugged in again after another adapter, the cable is ttyUSB1 now and still COM2.
    facts.devices.insert(u"/dev/ttyUSB1"_qs, {});
    // The saved link now leads to ttyUSB1, so COM2 follows it there. ttyUSB0, now another adapter,
    // is not pinned and gets the next free number, COM3, ahead of ttyS0.
    facts.links = {{cable, u"/dev/ttyUSB1"_qs}};
    const PortMap ports(*m_settings, facts);
    QCOMPARE(facts.resolve(ports.device(2)), u"/dev/ttyUSB1"_qs);
    QCOMPARE(ports.device(3), u"/dev/ttyUSB0"_qs);
    // A number with no device behind it is kept, and nothing is saved for it.
    PortDialog empty(*m_workspace, *m_settings, facts, always);
    // setChecked also works on a disabled button, so the case can select a number that a user
    // could not click.
    empty.option(12)->setChecked(true);
    empty.accept();
    QCOMPARE(m_workspace->state().portNumber, 12);
    QCOMPARE(m_settings->value(PortMap::settingsKey(12)), QVariant());
}

// The table lists what the system says about each adapter, and plugging one in or out while
// the dialog is open changes the table, the options and the reason shown.
void TestLinkDialogs::portDialogFollowsAdapters()
{
    // Without the pin the numbers start at the first device found, and the table starts empty.
    m_settings->remove(PortMap::settingsKey(1));
    FakePortFacts facts;
    // The probe and the dialog look at the same facts object, so a change to it shows up at the
    // next refreshPorts.
    PortDialog dialog(*m_workspace, *m_settings, facts,
        [&facts](const QString &device) { return facts.openError(device) == 0; });
    dialog.followPorts(60000);
    QTableWidget *table = dialog.portTable();
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->horizontalHeaderItem(4)->text(), u"USB vendor:product"_qs);
    QVERIFY(!dialog.option(1)->isEnabled());

    facts.devices.insert(u"/dev/ttyXYZ0"_qs, {});
    // The recorded EACCES makes the probe refuse this device, and owner root with mode 0600
    // supplies the explanation in the tooltip. Although added second, it becomes COM1, because USB
    // devices are numbered first.
    facts.devices.insert(u"/dev/ttyUSB0"_qs,
        {u"FT232R USB UART"_qs, {u"0403"_qs, u"6001"_qs, u"A50285BI"_qs, u"FTDI"_qs},
            {0, 0, u"root"_qs, u"root"_qs, 0600}, EACCES, {}});
    const QString stable = u"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"_qs;
    facts.links = {{stable, u"/dev/ttyUSB0"_qs}};
    dialog.refreshPorts();
    QCOMPARE(table->rowCount(), 2);
    QStringList row;
    for (int column = 0; column < 7; ++column)
        row.append(table->item(0, column)->text());
    // The columns run: port, device, stable name, description, USB ids, serial number, state.
    QCOMPARE(row,
        (QStringList {u"COM1"_qs, u"/dev/ttyUSB0"_qs, stable, u"FT232R USB UART"_qs,
            u"0403:6001 (cable adapter)"_qs, u"A50285BI"_qs, u"no permission"_qs}));
    QCOMPARE(table->item(1, 4)->text(), QString()); // not on USB, so no cable adapter
    QCOMPARE(table->item(1, 6)->text(), u"ready"_qs);
    // The adapter it cannot open is not offered, and says why.
    QVERIFY(!dialog.option(1)->isEnabled());
    QVERIFY(dialog.option(1)->toolTip().contains(u"only root may open it"_qs));
    QVERIFY(dialog.option(2)->isEnabled());
    QCOMPARE(dialog.option(2)->toolTip(), u"/dev/ttyXYZ0"_qs);
    // The selected port's reason is shown under the table.
    dialog.option(1)->setChecked(true);
    QVERIFY(dialog.reasonLabel()->text().startsWith(u"/dev/ttyUSB0: permission denied"_qs));
    // cellClicked is a signal; emitting it stands for a click on the second row, which selects
    // COM2. That port is ready, so the reason under the table goes away.
    table->cellClicked(1, 0);
    QVERIFY(dialog.option(2)->isChecked());
    QVERIFY(dialog.reasonLabel()->text().isEmpty());

    facts.devices.remove(u"/dev/ttyUSB0"_qs);
    facts.links.clear();
    dialog.refreshPorts();
    QCOMPARE(table->rowCount(), 1);
    // Nothing is pinned here, so the numbers close up: ttyXYZ0 moves from COM2 to COM1, and option
    // 2 has no device left.
    QCOMPARE(dialog.option(1)->toolTip(), u"/dev/ttyXYZ0"_qs);
    QVERIFY(!dialog.option(2)->isEnabled());
}

// COM1 set to a link to a pseudo-terminal: when the terminal goes (its program stopped) the
// link stays and the device list does not change, yet the table says at once that the port
// does not open; a new terminal behind the link makes it ready again.
void TestLinkDialogs::portDialogFollowsALinkedPort()
{
    const QString link = m_dir->filePath(u"radio"_qs);
    const QString first = m_dir->filePath(u"pts7"_qs);
    const QString second = m_dir->filePath(u"pts8"_qs);
    // The temporary QFile creates an empty file and closes it at once. Plain files are enough
    // here, since the probe only asks whether the path exists.
    QVERIFY(QFile(first).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(first, link));
    m_settings->setValue(PortMap::settingsKey(1), link);
    FakePortFacts facts;
    // The device listed is the link itself, so the list stays equal across all three states and a
    // refresh has to probe again to notice a change.
    facts.devices.insert(link, {});
    PortDialog dialog(*m_workspace, *m_settings, facts,
        [](const QString &device) { return QFileInfo::exists(device); });
    QTableWidget *table = dialog.portTable();
    QCOMPARE(table->item(0, 6)->text(), u"ready"_qs);

    // QFileInfo::exists follows links, so with its target removed the link counts as missing
    // although it is still in the directory.
    QVERIFY(QFile::remove(first));
    dialog.refreshPorts();
    QCOMPARE(table->item(0, 6)->text(), u"cannot be opened"_qs);
    QVERIFY(!dialog.option(1)->isEnabled());

    QVERIFY(QFile(second).open(QIODevice::WriteOnly));
    // The old link has to go first: QFile::link does not replace an existing file.
    QVERIFY(QFile::remove(link) && QFile::link(second, link));
    dialog.refreshPorts();
    QCOMPARE(table->item(0, 6)->text(), u"ready"_qs);
    QVERIFY(dialog.option(1)->isEnabled());
}

void TestLinkDialogs::commandCancelledAtQuestion()
{
    CloneCommands *commands = makeCommands();
    // With no answer queued the scripted UI lets questions pass, as readCompletes relies on, so a
    // refusal has to be queued.
    m_ui->answers.enqueue(UiServices::Cancel);
    QVERIFY(!commands->readFromRadio(nullptr));
    QCOMPARE(m_ui->shown.size(), 1);
    const UiServices::Message &question = m_ui->shown.first();
    QCOMPARE(question.text, u"Read data from radio\r\nDo you wish to continue?"_qs);
    QCOMPARE(question.title, u"ZR47"_qs);
    QCOMPARE(question.icon, UiServices::Icon::Question);
    QCOMPARE(question.buttons, UiServices::Ok | UiServices::Cancel);
    QVERIFY(m_written.isEmpty());
}

// The message names the device and what the user can do: the cause is read from the device
// node (`node`: none, a device with that mode, or one this program holds open).
void TestLinkDialogs::portCannotOpen_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("openError");
    QTest::addColumn<QString>("reason"); // %1: the device
    QTest::newRow("missing")
        << 1 << QString() << u"No such file or directory"_qs
        << u"%1 does not exist: the adapter is not plugged in, or the system did not take it. "
           "Plug the programming cable in (or unplug it and plug it in again) and see what the "
           "system saw with \"sudo dmesg | tail\"; \"zr47ctl ports\" lists the serial devices "
           "present."_qs;
    // Root may open the file, so the system's reason is all there is to tell (the causes of a
    // refusal are worked out as another user in test_port_access).
    QTest::newRow("refused, though root may open it")
        << 1 << u"000"_qs << u"Permission denied"_qs << u"%1: Permission denied"_qs;
    // The sole row with %2, which portCannotOpen fills with the name and process id of this test
    // program, the holder of the device.
    QTest::newRow("busy") << 1 << u"held"_qs << u"Permission error while locking the device"_qs
                          << u"%1 is busy: %2 holds it. Close that program and try again."_qs;
    QTest::newRow("other") << 1 << u"600"_qs << u"Input/output error"_qs
                           << u"%1: Input/output error"_qs;
    // Only COM1 is pinned, and the expected text has no %1, so the path worked out in
    // portCannotOpen is not used for this row.
    QTest::newRow("no device") << 9 << QString() << QString() << u"No serial device for COM9."_qs;
}

void TestLinkDialogs::portCannotOpen()
{
    QFETCH(int, port);
    QFETCH(QString, node);
    QFETCH(QString, openError);
    QFETCH(QString, reason);
    // A pseudo-terminal stands for the adapter: a character device, as a serial port is.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The other end of a pseudo-terminal cannot be opened until it has been granted and unlocked.
    QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    // QVERIFY and QCOMPARE return from the function when they fail, so the descriptor is closed by
    // a guard and not by a last line.
    const auto closeTerminal = qScopeGuard([terminal] { ::close(terminal); });
    QFile device(m_dir->filePath(u"ttyUSB0"_qs));
    if (!node.isEmpty()) {
        QVERIFY(QFile::link(QString::fromLocal8Bit(::ptsname(terminal)), device.fileName()));
        // The file stays open until the function returns, so this process still holds the device
        // when the command looks for the cause.
        if (node == u"held")
            QVERIFY(device.open(QIODevice::WriteOnly));
        // The mode is set through the link and lands on the terminal itself. It comes after the
        // open above, which needs write permission.
        QVERIFY(QFile::setPermissions(device.fileName(),
            node == u"000" ? QFile::Permissions() : QFile::ReadOwner | QFile::WriteOwner));
        m_settings->setValue(PortMap::settingsKey(1), device.fileName());
    }
    const QString path = node.isEmpty() ? u"/dev/ttyFAKE"_qs : device.fileName();
    m_workspace->setPortNumber(port);
    m_openError = openError;
    CloneCommands *commands = makeCommands();
    QVERIFY(!commands->writeToRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {TextId::WriteDataToRadio, TextId::CannotOpenPort}));
    const UiServices::Message &failure = m_ui->shown.last();
    // Linux keeps at most 15 characters of a process name, so test_link_dialogs, for example, is
    // reported as test_link_dialo.
    const QString holder = QStringLiteral("%1 (pid %2)")
                               .arg(QCoreApplication::applicationName().left(15))
                               .arg(QCoreApplication::applicationPid());
    // Each text gets just the arguments it has places for, because QString::arg warns when a
    // marker is missing.
    QCOMPARE(failure.text,
        u"Cannot Open Communication Port.\n"_qs
            + (reason.contains(u"%2")        ? reason.arg(path, holder)
                    : reason.contains(u"%1") ? reason.arg(path)
                                             : reason));
    QCOMPARE(failure.title, QString());
    QCOMPARE(failure.icon, UiServices::Icon::Critical);
    QVERIFY(m_written.isEmpty());
}

void TestLinkDialogs::readCompletes()
{
    CloneCommands *commands = makeCommands();
    QSignalSpy changed(m_workspace, &Workspace::imageChanged);
    QVERIFY(commands->readFromRadio(nullptr));
    // One signal for the whole read: the workspace takes the image in one piece and not reply by
    // reply.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_ui->shownIds(), (QList<int> {TextId::ReadDataFromRadio, TextId::ReadingCompleted}));
    const UiServices::Message &done = m_ui->shown.last();
    QCOMPARE(done.text, u"Reading completed!"_qs);
    QCOMPARE(done.title, u"ZR47"_qs);
    QCOMPARE(done.icon, UiServices::Icon::Information);
    QCOMPARE(m_workspace->image().at(0), 0x33);
    QVERIFY(!m_workspace->imageModified());
}

void TestLinkDialogs::retryOrCancel_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("retry");
    QTest::addColumn<QString>("title");
    QTest::newRow("cancel") << 0 << false << u"Error"_qs;
    QTest::newRow("retry") << 0 << true << u"Error"_qs;
    QTest::newRow("cancel, Chinese") << 1 << false << u"错误"_qs;
}

void TestLinkDialogs::retryOrCancel()
{
    QFETCH(int, language);
    QFETCH(bool, retry);
    QFETCH(QString, title);
    m_workspace->setLanguage(language);
    // The radio is silent until the user has been asked to retry.
    m_radio->fault = [this](int, const QByteArray &reply) {
        // The first message shown is the read question and the second is the retry question. While
        // fewer than two have been shown the empty reply means silence; from then on the radio
        // answers.
        return m_ui->shown.size() < 2 ? QByteArray() : reply;
    };
    CloneCommands *commands = makeCommands();
    m_ui->answers.enqueue(UiServices::Ok);
    m_ui->answers.enqueue(retry ? UiServices::Retry : UiServices::Cancel);
    QCOMPARE(commands->readFromRadio(nullptr), retry);
    QCOMPARE(m_ui->shownIds(),
        retry ? (QList<int> {
            TextId::ReadDataFromRadio, TextId::RadioNeverAnswered, TextId::ReadingCompleted})
              : (QList<int> {TextId::ReadDataFromRadio, TextId::RadioNeverAnswered}));
    const UiServices::Message &question = m_ui->shown.at(1);
    QCOMPARE(question.title, title);
    QCOMPARE(question.icon, UiServices::Icon::Critical);
    QCOMPARE(question.buttons, UiServices::Retry | UiServices::Cancel);
    // Eight identifications go unanswered before the user is asked. Retry sends a ninth, which is
    // answered, and the read runs on to its closing message.
    QCOMPARE(m_written.count(CloneProtocol::Identification), retry ? 9 : 8);
    QCOMPARE(m_written.last(), retry ? CloneProtocol::Closing : CloneProtocol::Cancel);
    QCOMPARE(m_workspace->image().at(0), retry ? 0x33 : 0x11);
}

void TestLinkDialogs::writeCompletes()
{
    // A verify would send requests of its own and change the count of messages below.
    m_settings->setValue(SettingsKeys::VerifyAfterWrite, false);
    CloneCommands *commands = makeCommands();
    m_workspace->replaceImage(defaultImage());
    // Created after replaceImage, so loading the image is not counted: a write must leave the
    // workspace's image alone.
    QSignalSpy changed(m_workspace, &Workspace::imageChanged);
    QVERIFY(commands->writeToRadio(nullptr));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(m_ui->shownIds(), (QList<int> {TextId::WriteDataToRadio, TextId::WritingCompleted}));
    QCOMPARE(m_ui->shown.first().text, u"Write data to radio\r\nDo you wish to continue?"_qs);
    QCOMPARE(m_written.size(), 127);
    QCOMPARE(m_workspace->image(), defaultImage());
}

// The radio's bands (136-174 and 400-480 MHz) leave channel 2 out: the write asks, with the
// write question's words and the channels it names, before it sends any data.
void TestLinkDialogs::writeAsksBeforeEmptyingChannels_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    const QString english = u"Write data to radio\r\nProgrammed channels outside the radio's "
                            u"bands (136.0-174.0 MHz, 400.0-480.0 MHz): 2. They will be written "
                            u"to the radio as empty channels.\r\nDo you wish to continue?"_qs;
    QTest::newRow("OK") << 0 << int(UiServices::Ok) << english;
    QTest::newRow("Cancel") << 0 << int(UiServices::Cancel) << english;
    QTest::newRow("Cancel, Chinese") << 1 << int(UiServices::Cancel)
                                     << u"向对讲机写入数据\r\n超出对讲机频段（136.0-174.0 MHz, "
                                        u"400.0-480.0 MHz）的已编程信道：2。"
                                        u"它们将作为空信道写入对讲机。\r\n是否继续？"_qs;
}

void TestLinkDialogs::writeAsksBeforeEmptyingChannels()
{
    m_settings->setValue(SettingsKeys::VerifyAfterWrite, false); // only the write is counted
    QFETCH(int, language);
    QFETCH(int, answer);
    m_workspace->setLanguage(language);
    // Channel 1 at 145.125 MHz, channel 2 at 300.125 MHz between the bands, channel 3 at 440.
    MemoryImage image = defaultImage();
    // A channel takes 14 bytes, so channel n starts at (n - 1) x 14: 0x000, 0x00E and 0x01C for
    // the first three.
    image.write(0x000, QByteArray::fromHex("05ABCA000AC00000FE6E2A0FFFFC"));
    image.write(0x00E, QByteArray::fromHex("0BB8CA000AC00000FE6EFFFFFFFF"));
    image.write(0x01C, QByteArray::fromHex("1130C0000AC00000FE6EFFFFFFFF"));
    m_workspace->replaceImage(image);
    CloneCommands *commands = makeCommands();
    m_ui->answers.enqueue(UiServices::Ok);
    // The first answer goes to the write question and this one to the question about the bands.
    m_ui->answers.enqueue(UiServices::Button(answer));
    const bool written = answer == UiServices::Ok;
    QCOMPARE(commands->writeToRadio(nullptr), written);
    QCOMPARE(m_ui->shownIds(),
        written ? (QList<int> {
            TextId::WriteDataToRadio, TextId::ChannelsOutsideBands, TextId::WritingCompleted})
                : (QList<int> {TextId::WriteDataToRadio, TextId::ChannelsOutsideBands}));
    const UiServices::Message &question = m_ui->shown.at(1);
    QTEST(question.text, "text");
    QCOMPARE(question.title, u"ZR47"_qs);
    QCOMPARE(question.icon, UiServices::Icon::Warning);
    QCOMPARE(question.buttons, UiServices::Ok | UiServices::Cancel);
    // Cancel is the default, so pressing Enter without reading does not empty channels in the
    // radio.
    QCOMPARE(question.defaultButton, UiServices::Cancel);
    // The radio is identified before the bands question. After Cancel, "E" is all that follows, so
    // no channel data has gone out. After OK the count equals that of writeCompletes: the channel
    // outside the bands is sent as empty, not skipped.
    QCOMPARE(m_written.first(), QByteArray("XTZR47"));
    if (written)
        QCOMPARE(m_written.size(), 127);
    else
        QCOMPARE(m_written, (QList<QByteArray> {"XTZR47", "E"}));
}

void TestLinkDialogs::closingTheDialogStopsTheSession()
{
    // Declared before the dialog, which uses it by reference, so it is destroyed after it. This
    // case opens the link itself, since no command does it here.
    FakeSerialLink link;
    QVERIFY(link.open(u"/dev/ttyFAKE"_qs, u"2400,N,8,1"_qs));
    CloneDialog dialog(*m_workspace, *m_ui, link, CloneDirection::Read);
    // The identification and two reads are answered; the user closes the dialog as the third
    // read goes out, however long the first ones took.
    m_radio->fault = [&dialog](int request, const QByteArray &reply) {
        // Request 1 is the identification, so request 4 is the third read. The zero timer runs
        // reject from the event loop, after the session has finished sending, and not from within
        // its own write.
        if (request == 4)
            QTimer::singleShot(0, &dialog, &CloneDialog::reject);
        return request <= 3 ? reply : QByteArray();
    };
    link.responder = [this](const QByteArray &bytes) {
        return m_radio->answer(bytes);
    };
    QCOMPARE(dialog.windowTitle(), u"Read data from radio"_qs);
    QCOMPARE(dialog.progressBar()->maximum(), 140);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.session().state(), CloneSession::State::Aborted);
    // Two reads were answered: 2 of 140 is 1.4 percent, shown as 1%.
    QCOMPARE(dialog.progressBar()->value(), 2);
    QCOMPARE(dialog.percentLabel()->text(), u"Completion percentage1%"_qs);
    QVERIFY(!link.isOpen());
    // Closing the dialog ends the session without a cancel message to the radio, unlike Cancel at
    // the retry question.
    QVERIFY(!link.written.contains(CloneProtocol::Cancel));
    QVERIFY(m_ui->shown.isEmpty());
    QCOMPARE(m_workspace->image(), filled(0x11));
}

void TestLinkDialogs::deviceLostDuringRead()
{
    // The adapter is pulled out after the fifth reply: the question says the device went away.
    m_radio->fault = [this](int step, const QByteArray &reply) {
        // Requests 1 to 4 are answered; the fifth pulls the adapter out and gets no reply.
        if (step < 5)
            return reply;
        m_link->unplug();
        return QByteArray();
    };
    CloneCommands *commands = makeCommands();
    m_ui->answers.enqueue(UiServices::Ok);
    m_ui->answers.enqueue(UiServices::Cancel);
    QVERIFY(!commands->readFromRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {TextId::ReadDataFromRadio, TextId::PortLost}));
    QCOMPARE(m_ui->shown.at(1).text,
        u"/dev/ttyFAKE disappeared during the session: the adapter was unplugged or lost power. "
        "Plug it in again, then try again.\nRetry or Cancel?"_qs);
    QCOMPARE(m_ui->shown.at(1).buttons, UiServices::Retry | UiServices::Cancel);
    // The replies that did arrive are not copied to the workspace: a read that does not complete
    // leaves the image as it was.
    QCOMPARE(m_workspace->image().at(0), 0x11);
}

// The test class is declared in this source file, so the moc output is included after it to supply
// its meta-object code.
QTEST_MAIN(TestLinkDialogs)
#include "test_link_dialogs.moc"
