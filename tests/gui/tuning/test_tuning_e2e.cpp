/*
 * Drives a TuningDialog through a QtSerialLink against a radio simulated in a process of its own,
 * and checks both ends: the dialog's session state and messages, and the radio's trace and saved
 * image. init makes what a test needs except the radio and the dialog; startRadio then writes the
 * memory image, starts the process and puts its device path into the settings, and makeDialog
 * opens the dialog. Since the radio runs beside the test, most results are waited for and not read
 * at once.
 */
#include "gui/tuning/tuning_dialog.h"
#include "model/edits/workspace.h"
#include "model/image/memory_image.h"
#include "model/link/port_map.h"
#include "model/link/qt_serial_link.h"
#include "model/preferences/settings_keys.h"
#include "model/preferences/settings_store.h"
#include "model/texts/text_ids.h"
#include "model/texts/tuning_window_text_ids.h"
#include "scripted_ui_services.h"
#include "sim_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using State = TuningSession::State;

namespace {

const QString EntryCode = u"QWERTY"_qs;

} // namespace

// The tuning dialog against the simulated radio on a pseudo-terminal, with the real timing.
// The radio takes the entry code the settings hold, as the program does.
class TestTuningE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runAdjustOkStores_data();
    void runAdjustOkStores();
    void leavingStoresNothing_data();
    void leavingStoresNothing();
    void silentRadioReturnsToIdle();
    void radioFallingSilentIsToldToRestart();
    void entryCodeIsTheSetting();

private:
    // Starts the radio on an image with `bytes` at `address`, saving into radio.bin.
    bool startRadio(const QStringList &options, int address = 0, const QByteArray &bytes = {});
    TuningDialog *makeDialog(QSettings &settings);
    void runToActive();
    QStringList testTrace();

    // Qt Test runs init and cleanup around each data row, so these live for one row. m_radio and
    // m_dialog start and end as null because a row can fail before it makes them, and cleanup
    // deletes whatever the pointers hold.
    QTemporaryDir *m_dir = nullptr;
    QSettings *m_settings = nullptr;
    Workspace *m_workspace = nullptr;
    ScriptedUiServices *m_ui = nullptr;
    SimProcess *m_radio = nullptr;
    QtSerialLink *m_link = nullptr;
    TuningDialog *m_dialog = nullptr;
};

void TestTuningE2e::initTestCase()
{
    SettingsStore::configure();
}

void TestTuningE2e::init()
{
    m_dir = new QTemporaryDir;
    // Without arguments QSettings opens the store of the application-wide names, which outlives
    // the test; cleanup therefore clears it.
    m_settings = new QSettings;
    m_settings->setValue(SettingsKeys::TestModeEntryCode, EntryCode);
    // The radio is another process, so the entry code has to be written out before it starts.
    m_settings->sync();
    m_workspace = new Workspace;
    m_ui = new ScriptedUiServices;
    m_link = new QtSerialLink;
}

void TestTuningE2e::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    delete m_link;
    delete m_radio;
    m_radio = nullptr;
    delete m_ui;
    delete m_workspace;
    m_settings->clear();
    delete m_settings;
    delete m_dir;
}

// The default arguments leave defaultImage() as it is. The radio gets the same file to load and to
// save to, so a test finds what was stored at the address it filled. False means that the file or
// the process failed, and no port is set then.
bool TestTuningE2e::startRadio(const QStringList &options, int address, const QByteArray &bytes)
{
    MemoryImage image = defaultImage();
    image.write(address, bytes);
    QFile out(m_dir->filePath(u"radio.bin"_qs));
    if (!out.open(QIODevice::WriteOnly) || out.write(image.toByteArray()) != MemoryImage::Size)
        return false;
    // Flushes the image to the file before the other process opens it.
    out.close();
    m_radio = new SimProcess(
        QStringList {u"--trace"_qs, u"--test-mode"_qs, u"--save"_qs, out.fileName(), out.fileName()}
        + options);
    if (m_radio->devicePath().isEmpty()) {
        qWarning() << "zr47sim did not start:" << m_radio->errorText();
        return false;
    }
    m_settings->setValue(PortMap::settingsKey(1), m_radio->devicePath());
    return true;
}

// m_dialog is overwritten without a delete, so a test that opens a second dialog deletes the first
// itself.
TuningDialog *TestTuningE2e::makeDialog(QSettings &settings)
{
    m_dialog = new TuningDialog(*m_workspace, *m_ui, settings, *m_link);
    m_dialog->show();
    return m_dialog;
}

void TestTuningE2e::runToActive()
{
    m_dialog->runButton()->click();
    QTRY_COMPARE(m_dialog->session().state(), State::Active);
}

QStringList TestTuningE2e::testTrace()
{
    return m_radio->trace();
}

void TestTuningE2e::runAdjustOkStores_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("trace");
    // 200 is 0xC8, the first byte of the adjust. The radio names addresses 0xA000 above the
    // image's, so 0xEE2 is stored as AEE2.
    QTest::newRow("RF high power")
        << 0 << false << false << 0xEE2 << QByteArray("\x80") << 128 << 200
        << QStringList {u"test-entry"_qs, u"test-read 0"_qs, u"test-adjust 0 C8 00"_qs,
               u"test-leave"_qs, u"test-store AEE2 C8 00 = 200"_qs, u"done"_qs, u"saved"_qs};
    // Here the value is 511 less the two bytes shifted right by 5: 0x1A60 >> 5 is 211, which gives
    // 300, and 0x1A40 >> 5 is 210, which gives 301.
    QTest::newRow("max deviation 12.5 kHz high")
        << 3 << true << true << 0xEEC << QByteArray::fromHex("1A60") << 300 << 301
        << QStringList {u"test-entry"_qs, u"test-read 6"_qs, u"test-adjust 6 1A 40"_qs,
               u"test-leave"_qs, u"test-store AEEC 1A 40 = 301"_qs, u"done"_qs, u"saved"_qs};
}

void TestTuningE2e::runAdjustOkStores()
{
    QFETCH(int, node);
    QFETCH(bool, narrow);
    QFETCH(bool, high);
    QFETCH(int, address);
    QFETCH(QByteArray, stored);
    QFETCH(int, read);
    QFETCH(int, value);
    QFETCH(QStringList, trace);
    QVERIFY(startRadio({}, address, stored));
    TuningDialog *dialog = makeDialog(*m_settings);
    dialog->tree()->setCurrentItem(dialog->tree()->topLevelItem(0)->child(node));
    dialog->widthOption(narrow ? 1 : 0)->setChecked(true);
    dialog->frequencyOption(high ? 1 : 0)->setChecked(true);
    runToActive();
    QCOMPARE(dialog->slider()->value(), read);
    dialog->slider()->setValue(value);
    // Waits out the adjust, so that the next click finds the session Active and ends it with a
    // store.
    QTRY_COMPARE(dialog->session().state(), State::Active);
    dialog->runButton()->click();
    QTRY_COMPARE(dialog->session().state(), State::Idle);
    // The radio stores after test mode is left and saves last, so radio.bin is read only once this
    // line is in the trace.
    QVERIFY(m_radio->waitForTrace(u"saved"_qs));
    QCOMPARE(testTrace(), trace);
    QFile saved(m_dir->filePath(u"radio.bin"_qs));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray image = saved.readAll();
    QCOMPARE(image.mid(address, stored.size()).toHex(),
        TuningProtocol::valueBytes(node == 0 ? 0 : 6, value).left(stored.size()).toHex());
    QVERIFY(m_ui->shown.isEmpty());
}

void TestTuningE2e::leavingStoresNothing_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("Cancel") << false;
    QTest::newRow("closing the window") << true;
}

void TestTuningE2e::leavingStoresNothing()
{
    QFETCH(bool, closeWindow);
    QVERIFY(startRadio({}));
    TuningDialog *dialog = makeDialog(*m_settings);
    runToActive();
    // 77 is 0x4D in the trace below. Nothing waits for the answer, so the dialog is left right
    // after the move, and the adjust must still come before the leave.
    dialog->slider()->setValue(77);
    if (closeWindow)
        dialog->close();
    else
        dialog->closeButton()->click();
    QVERIFY(dialog->isVisible()); // until the radio has left test mode
    QTRY_COMPARE(dialog->session().state(), State::Idle);
    QCOMPARE(dialog->isVisible(), !closeWindow);
    QVERIFY(m_radio->waitForTrace(u"done"_qs));
    QCOMPARE(testTrace(),
        (QStringList {u"test-entry"_qs, u"test-read 0"_qs, u"test-adjust 0 4D 00"_qs,
            u"test-leave"_qs, u"done"_qs}));
}

void TestTuningE2e::silentRadioReturnsToIdle()
{
    QVERIFY(startRadio({u"--silent"_qs}));
    TuningDialog *dialog = makeDialog(*m_settings);
    QElapsedTimer clock;
    clock.start();
    dialog->runButton()->click();
    QCOMPARE(dialog->session().state(), State::Entering);
    QTRY_COMPARE(dialog->session().state(), State::Idle);
    QVERIFY(clock.elapsed() >= 500); // the reply timeout
    QCOMPARE(dialog->runButton()->text(), u"&Run"_qs);
    QVERIFY(dialog->tree()->isEnabled());
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::RadioDoesNotAnswer});
    QCOMPARE(testTrace(), QStringList {u"test-entry"_qs});
}

// The radio answers the entry and the read, then falls silent: the adjust goes unanswered, the
// program tries to leave test mode on the wire, and tells the user to switch the radio off
// and on when that goes unanswered as well.
void TestTuningE2e::radioFallingSilentIsToldToRestart()
{
    QVERIFY(startRadio({u"--stop-after"_qs, u"2"_qs}));
    TuningDialog *dialog = makeDialog(*m_settings);
    runToActive();
    // A slider set to the value it already has signals no change and would send no adjust, hence
    // the second choice.
    dialog->slider()->setValue(dialog->slider()->value() == 77 ? 78 : 77);
    QTRY_COMPARE(m_ui->shown.size(), 1);
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::RadioStillInTestMode});
    QVERIFY(m_ui->shown.first().text.contains(m_radio->devicePath()));
    QCOMPARE(dialog->session().state(), State::Idle);
    QCOMPARE(dialog->runButton()->text(), u"&Run"_qs);
    // Entry, read, adjust and leave: the radio goes on tracing the commands it no longer answers.
    // The trace comes from the other process, so its fourth line may arrive after the message.
    QTRY_COMPARE(testTrace().size(), 4);
    QCOMPARE(testTrace().at(3), u"test-leave"_qs);
}

void TestTuningE2e::entryCodeIsTheSetting()
{
    QVERIFY(startRadio({}));
    // A program set to another code than the radio's gets no answer.
    QSettings other(m_dir->filePath(u"other.ini"_qs), QSettings::IniFormat);
    // This store holds the port but no entry code yet; EntryCode follows only for the second
    // dialog.
    other.setValue(PortMap::settingsKey(1), m_radio->devicePath());
    TuningDialog *dialog = makeDialog(other);
    dialog->runButton()->click();
    QTRY_COMPARE(dialog->session().state(), State::Idle);
    // Entry with a wrong code leaves no trace line at all, unlike the silent radio, which records
    // test-entry.
    QVERIFY(testTrace().isEmpty());
    delete m_dialog;
    other.setValue(SettingsKeys::TestModeEntryCode, EntryCode);
    makeDialog(other);
    runToActive();
    QCOMPARE(testTrace(), (QStringList {u"test-entry"_qs, u"test-read 0"_qs}));
}

QTEST_MAIN(TestTuningE2e)
#include "test_tuning_e2e.moc"
