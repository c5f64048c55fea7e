#include "gui/link/clone_commands.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/formats/backup_store.h"
#include "model/formats/data_file.h"
#include "model/link/clone_session.h"
#include "model/link/port_map.h"
#include "model/link/qt_serial_link.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/link_dialogs_text_ids.h"
#include "scripted_ui_services.h"
#include "sim_process.h"
#include "test_images.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The image bytes a read brings from the radio, and those a write sends to it.
QList<std::pair<int, int>> readRegions()
{
    return {{0x000, 0x0FB}, {0x200, 0x2FB}, {0x400, 0x4FB}, {0x600, 0x6FB}, {0x800, 0x8FB},
        {0xA00, 0xAFB}, {0xC00, 0xCFB}, {0xE00, 0xE37}, {0xE90, 0xECF}, {0xF00, 0xF5F}};
}

QList<std::pair<int, int>> writeRegions()
{
    return {{0x000, 0x0FF}, {0x200, 0x2FF}, {0x400, 0x4FF}, {0x600, 0x6FF}, {0x800, 0x8FF},
        {0xA00, 0xAFF}, {0xC00, 0xCFF}, {0xE00, 0xE3F}, {0xE90, 0xEAF}, {0xF00, 0xF5F}};
}

// `base` with the regions taken from `from`.
MemoryImage merged(
    const MemoryImage &base, const MemoryImage &from, const QList<std::pair<int, int>> &regions)
{
    MemoryImage image = base;
    for (auto [first, last] : regions)
        image.write(first, from.read(first, last - first + 1));
    return image;
}

// The logic of a session over the real port, without the radio's pauses.
const CloneTiming Quick {1, 500, 0, 1, 1};
const CloneTiming QuickTimeout {1, 100, 0, 1, 1};
// A short timeout, and the quiet line of a real radio at 2400 baud.
const CloneTiming ShortTimeout {1, 100, 0, 1};

// What a radio holding `radio` holds after a write of `buffer`.
MemoryImage afterWrite(const MemoryImage &radio, const MemoryImage &buffer)
{
    MemoryImage expected = merged(radio, buffer, writeRegions());
    expected.write(0xED3, "\x09\x0A\x1B");
    return expected;
}

} // namespace

class TestCloneE2e : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullReadFillsTheProtocolRegions();
    void fullWriteDeliversTheWriteBuffer();
    void silentRadioThenCancel();
    void wrongFirstByteIsResent();
    void lateAndStrayRepliesKeepTheLineInStep_data();
    void lateAndStrayRepliesKeepTheLineInStep();
    void radioGoneMidRead();
    void readCommandThroughThePortMap();
    void writeListsTheRadioSwappedOnTheCable();

private:
    // Starts the radio on a memory file (a raw image, or a data file) and opens the link.
    bool startRadio(const QStringList &options, const MemoryImage &memory, bool dataFile = false);
    CloneSession *makeSession(
        CloneDirection direction, const CloneTiming &timing, ChannelList channels = {});

    QTemporaryDir *m_dir = nullptr;
    Workspace *m_workspace = nullptr;
    SimProcess *m_radio = nullptr;
    QtSerialLink *m_link = nullptr;
    CloneSession *m_session = nullptr;
};

void TestCloneE2e::init()
{
    m_dir = new QTemporaryDir;
    m_workspace = new Workspace;
    m_workspace->replaceImage(filled(0x11));
    m_workspace->takeSnapshot();
    m_link = new QtSerialLink;
}

void TestCloneE2e::cleanup()
{
    delete m_session;
    m_session = nullptr;
    delete m_link;
    delete m_radio;
    m_radio = nullptr;
    delete m_workspace;
    delete m_dir;
}

bool TestCloneE2e::startRadio(const QStringList &options, const MemoryImage &memory, bool dataFile)
{
    const QString file = m_dir->filePath(dataFile ? u"radio.dat"_qs : u"radio.bin"_qs);
    if (dataFile) {
        if (!saveDataFile(file, memory))
            return false;
    } else {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(memory.toByteArray()) != MemoryImage::Size)
            return false;
    }
    m_radio = new SimProcess(QStringList {u"--trace"_qs} + options + QStringList {file});
    if (m_radio->devicePath().isEmpty()) {
        qWarning() << "zr47sim did not start:" << m_radio->errorText();
        return false;
    }
    return m_link->open(m_radio->devicePath(), u"2400,N,8,1"_qs);
}

CloneSession *TestCloneE2e::makeSession(
    CloneDirection direction, const CloneTiming &timing, ChannelList channels)
{
    m_session = new CloneSession(*m_workspace, *m_link, direction, std::move(channels));
    m_session->setTiming(timing);
    return m_session;
}

void TestCloneE2e::fullReadFillsTheProtocolRegions()
{
    const MemoryImage radio = patternImage(3);
    QVERIFY(startRadio({}, radio, true));
    CloneSession *session = makeSession(CloneDirection::Read, Quick);
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(session->state(), CloneSession::State::Completed);
    QCOMPARE(m_workspace->image(), merged(filled(0x11), radio, readRegions()));
    QVERIFY(!m_workspace->imageModified());
    QVERIFY(m_radio->waitForTrace(u"done"_qs));
    QCOMPARE(m_radio->trace().count(u"identify"_qs), 1);
    QCOMPARE(m_radio->trace().size(), 141);
}

void TestCloneE2e::fullWriteDeliversTheWriteBuffer()
{
    const QString saved = m_dir->filePath(u"received.dat"_qs);
    const MemoryImage radio = filled(0x5A);
    QVERIFY(startRadio({u"--save"_qs, saved}, radio));
    m_workspace->replaceImage(patternImage(9));
    ChannelList channels;
    for (int c = 1; c <= 128; ++c) {
        // Every third channel lies between the bands and goes out empty.
        channels[c - 1] = Channel::programmedAt(c % 3 == 0 ? 30000000 : 14500000);
        channels[c - 1].tx = 14500000;
    }
    CloneSession *session = makeSession(CloneDirection::Write, Quick, channels);
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(session->state(), CloneSession::State::Completed);
    QCOMPARE(m_workspace->image(), patternImage(9));
    QVERIFY(m_radio->waitForTrace(u"saved"_qs));

    const Result<MemoryImage, DataFileError> file = loadDataFile(saved);
    QVERIFY(file);
    const MemoryImage &received = file.value();
    const MemoryImage &buffer = session->transfer().writeBuffer();
    QCOMPARE(buffer.read(2 * 14, 14), QByteArray(14, '\xFF')); // channel 3
    QCOMPARE(received, afterWrite(radio, buffer));
}

void TestCloneE2e::silentRadioThenCancel()
{
    QVERIFY(startRadio({u"--silent"_qs}, filled(0x22)));
    CloneSession *session = makeSession(CloneDirection::Read, QuickTimeout);
    QSignalSpy asked(session, &CloneSession::retryRequested);
    session->start();
    QVERIFY(asked.wait(10000));
    QVERIFY(m_radio->waitForTrace(u"identify"_qs, 8));
    QCOMPARE(m_radio->trace(), QStringList(8, u"identify"_qs));
    session->cancel();
    QVERIFY(m_radio->waitForTrace(u"cancel"_qs));
    QCOMPARE(m_radio->trace().size(), 9);
    QCOMPARE(m_workspace->image(), filled(0x11));
}

void TestCloneE2e::wrongFirstByteIsResent()
{
    // Request 3 is read step 2, channel 2 at radio 0xA00E. The reply timeout is longer than
    // the whole test may take, so the resend cannot have waited for it.
    QVERIFY(startRadio({u"--wrong-first-byte"_qs, u"3"_qs}, patternImage(5)));
    CloneSession *session = makeSession(CloneDirection::Read, CloneTiming {1, 60000, 0, 1, 1});
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait(20000));
    QCOMPARE(session->state(), CloneSession::State::Completed);
    QCOMPARE(session->autoRetries(), 1);
    QVERIFY(m_radio->waitForTrace(u"done"_qs));
    const QStringList trace = m_radio->trace();
    QCOMPARE(trace.mid(1, 4),
        (QStringList {
            u"read A000 14"_qs, u"read A00E 14"_qs, u"read A00E 14"_qs, u"read A01C 14"_qs}));
    QCOMPARE(m_workspace->image(), merged(filled(0x11), patternImage(5), readRegions()));
}

void TestCloneE2e::lateAndStrayRepliesKeepTheLineInStep_data()
{
    QTest::addColumn<CloneDirection>("direction");
    QTest::addColumn<QStringList>("faults");
    // The reply timeout is 100 ms; the session waits 62 ms for a quiet line before resending a
    // read step. Request 1 is the identification; the last data request of a read is 140, of a
    // write and a verify 125.
    const QStringList paced {u"--baud-pacing"_qs, u"--baud"_qs, u"19200"_qs};
    const auto row = [&](const char *direction, CloneDirection d, const QStringList &faults) {
        QTest::addRow("%s %s", direction, qPrintable(faults.join(u' '))) << d << faults;
    };
    // Paced replies come byte by byte, as from a radio; unpaced ones at once in one piece.
    row("read", CloneDirection::Read, {u"--late"_qs, u"4:250"_qs});
    row("read", CloneDirection::Read, {u"--stray-byte"_qs, u"4"_qs});
    for (const QString &late : {u"1:105"_qs, u"4:95"_qs, u"4:105"_qs, u"4:130"_qs, u"4:250"_qs,
             u"70:400"_qs, u"140:180"_qs})
        row("read", CloneDirection::Read, QStringList {u"--late"_qs, late} + paced);
    for (const QString &stray : {u"1"_qs, u"4"_qs, u"70"_qs, u"140"_qs})
        row("read", CloneDirection::Read, QStringList {u"--stray-byte"_qs, stray} + paced);
    for (const QStringList &faults :
        {QStringList {u"--late"_qs, u"4:105"_qs}, QStringList {u"--late"_qs, u"70:400"_qs},
            QStringList {u"--stray-byte"_qs, u"4"_qs}, QStringList {u"--stray-byte"_qs, u"125"_qs}})
        row("verify", CloneDirection::Verify, faults + paced);
    for (const QStringList &faults :
        {QStringList {u"--late"_qs, u"4:105"_qs}, QStringList {u"--late"_qs, u"4:250"_qs},
            QStringList {u"--late"_qs, u"125:180"_qs}, QStringList {u"--stray-byte"_qs, u"4"_qs},
            QStringList {u"--stray-byte"_qs, u"125"_qs}})
        row("write", CloneDirection::Write, faults + paced);
}

// A reply carries no address: a late one, or a stray byte, must never be taken for the reply
// to another request. The image read, the radio's memory after a write and the verify's
// comparison are exact.
void TestCloneE2e::lateAndStrayRepliesKeepTheLineInStep()
{
    QFETCH(CloneDirection, direction);
    QFETCH(QStringList, faults);
    const MemoryImage radio = patternImage(3);
    const QString saved = m_dir->filePath(u"received.dat"_qs);
    QVERIFY(startRadio(faults + QStringList {u"--save"_qs, saved}, radio));
    m_workspace->replaceImage(patternImage(8));
    CloneSession *session = makeSession(direction, ShortTimeout);
    if (direction == CloneDirection::Verify)
        session->verifyAgainst(radio);
    QSignalSpy finished(session, &CloneSession::finished);
    session->start();
    QVERIFY(finished.wait(30000));
    QCOMPARE(session->state(), CloneSession::State::Completed);
    if (direction == CloneDirection::Read)
        QCOMPARE(m_workspace->image(), merged(patternImage(8), radio, readRegions()));
    if (direction == CloneDirection::Verify)
        QCOMPARE(session->transfer().mismatches(), ImageDiff());
    if (direction == CloneDirection::Write) {
        QVERIFY(m_radio->waitForTrace(u"saved"_qs));
        const Result<MemoryImage, DataFileError> file = loadDataFile(saved);
        QVERIFY(file);
        QCOMPARE(file.value(), afterWrite(radio, session->transfer().writeBuffer()));
    }
}

void TestCloneE2e::radioGoneMidRead()
{
    QVERIFY(startRadio({}, patternImage(1)));
    CloneSession *session = makeSession(CloneDirection::Read, QuickTimeout);
    connect(session, &CloneSession::progressChanged, this, [this](int value) {
        if (value == 60)
            m_radio->kill();
    });
    QSignalSpy asked(session, &CloneSession::retryRequested);
    session->start();
    QVERIFY(asked.wait(10000));
    QCOMPARE(session->state(), CloneSession::State::AskingRetry);
    QVERIFY(session->step() >= 60 && session->step() < 140);
    QCOMPARE(m_workspace->image(), filled(0x11));
    session->cancel();
    QCOMPARE(session->state(), CloneSession::State::Cancelled);
    QCOMPARE(m_workspace->image(), filled(0x11));
    QVERIFY(!m_workspace->imageModified());
}

void TestCloneE2e::readCommandThroughThePortMap()
{
    // The whole Read command: the question, the port of COM4 pinned in the settings to the
    // radio's pseudo-terminal, the dialog, the completion message.
    const MemoryImage radio = patternImage(7);
    QVERIFY(startRadio({}, radio));
    m_link->close();
    QSettings settings(m_dir->filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    settings.setValue(PortMap::settingsKey(4), m_radio->devicePath());
    m_workspace->setPortNumber(4);
    ScriptedUiServices ui;
    CloneCommands commands(*m_workspace, ui, settings);
    commands.setTiming(Quick);
    QSignalSpy changed(m_workspace, &Workspace::imageChanged);
    int changedBeforeMessage = -1; // the grid shows the read before "Reading completed!" shows
    ui.onShow = [&](const UiServices::Message &m) {
        if (m.textId == TextId::ReadingCompleted)
            changedBeforeMessage = int(changed.size());
    };
    QVERIFY(commands.readFromRadio(nullptr));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changedBeforeMessage, 1);
    QCOMPARE(ui.shownIds(), (QList<int> {TextId::ReadDataFromRadio, TextId::ReadingCompleted}));
    QCOMPARE(m_workspace->image(), merged(filled(0x11), radio, readRegions()));
}

// A second radio on the cable since the last read (the port's name now leads to it): the write
// reads it first, and its question lists what the write changes in that radio; what it held is
// kept as a backup, and it then holds what was written.
void TestCloneE2e::writeListsTheRadioSwappedOnTheCable()
{
    QVERIFY(startRadio({}, programmedImage(), true));
    m_link->close();
    const QString cable = m_dir->filePath(u"cable"_qs);
    QVERIFY(QFile::link(m_radio->devicePath(), cable));
    QSettings settings(m_dir->filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    settings.setValue(PortMap::settingsKey(4), cable);
    settings.setValue(SettingsKeys::VerifyAfterWrite, false);
    m_workspace->setPortNumber(4);
    ScriptedUiServices ui;
    CloneCommands commands(*m_workspace, ui, settings);
    commands.setTiming(Quick);
    const BackupStore backups(m_dir->filePath(u"backups"_qs));
    commands.setBackupStore(backups);
    QVERIFY(commands.readFromRadio(nullptr));

    Workspace other;
    other.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ChannelEdits(other).changeChannel(13, [](Channel &channel) { channel.rx = 14652000; });
    delete m_radio;
    m_radio = nullptr;
    QVERIFY(startRadio({u"--save"_qs, m_dir->filePath(u"after.dat"_qs)}, other.image(), true));
    m_link->close();
    QVERIFY(QFile::remove(cable) && QFile::link(m_radio->devicePath(), cable));
    ui.shown.clear();
    QVERIFY(commands.writeToRadio(nullptr));
    QCOMPARE(ui.shownIds(), (QList<int> {TextId::WriteDataToRadio, TextId::WritingCompleted}));
    QCOMPARE(ui.shown.first().list, QStringList {u"Channel 13 Rx Freq: 146.52000 -> 136.15000"_qs});
    const BackupStore::Entry kept = backups.list().first();
    QCOMPARE(kept.record.reason, BackupRecord::Reason::BeforeWrite);
    QCOMPARE(kept.record.port, cable);
    QCOMPARE(
        merged(programmedImage(), loadDataFile(kept.path).value(), readRegions()), other.image());
    QVERIFY(m_radio->waitForTrace(u"saved"_qs));
    QCOMPARE(loadDataFile(m_dir->filePath(u"after.dat"_qs)).value().read(0x0A8, 14),
        programmedImage().read(0x0A8, 14));
}

QTEST_MAIN(TestCloneE2e)
#include "test_clone_e2e.moc"
