/*
 * Runs whole reads and writes of CloneCommands against a radio held in memory. commands() gives
 * the commands a FakeSerialLink whose messages go to StoringRadio, which keeps written bytes and
 * serves them back, so a verify or a later read sees what the write left. The tests then look at
 * the messages shown, the bytes the radio received or the backup folder. What must carry over from
 * one operation to the next, such as the last read, needs the same CloneCommands object for both.
 */
#include "core/backup_store.h"
#include "core/data_file.h"
#include "core/radio_model.h"
#include "core/settings_keys.h"
#include "core/workspace.h"
#include "fake_serial_link.h"
#include "link/clone_commands.h"
#include "scripted_ui_services.h"
#include "test_images.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const CloneTiming Quick {0, 30, 0, 0, 0};

// A radio that keeps what it is written, in image layout, and answers reads from it. Writes
// to `corrupt` store a wrong value there.
struct StoringRadio
{
    MemoryImage memory = programmedImage();
    int corrupt = -1;
    QList<QByteArray> received;

    // Radio addresses from 0xB210 map to the image from 0xF00, and those below it count from
    // 0xA000: 0xB220 gives 0xF10 and 0xA0A8 gives 0x0A8. An address under 0xA000 would come out
    // negative.
    static int imageAddress(int radioAddress)
    {
        return radioAddress >= 0xB210 ? radioAddress - 0xB210 + 0xF00 : radioAddress - 0xA000;
    }

    // A read or write is its letter, a length byte and the address, high byte first; a write's
    // data follows. Other messages, such as XTZR47 and DONE, get the fake link's own clone
    // replies. The message is recorded before it is told apart, so received holds those as well.
    QByteArray answer(const QByteArray &message)
    {
        received.append(message);
        if (message.size() < 4 || (message[0] != 'R' && message[0] != 'W'))
            return FakeSerialLink::cloneAnswer(message);
        const int length = static_cast<quint8>(message[1]);
        const int address
            = imageAddress(static_cast<quint8>(message[2]) << 8 | static_cast<quint8>(message[3]));
        if (message[0] == 'R')
            return "\x06" + memory.read(address, length);
        for (int i = 0; i < length; ++i) {
            const auto value = static_cast<quint8>(message[4 + i]);
            // Flipping the lowest bit makes the stored byte differ from the one sent whatever its
            // value. The reply is still 0x06, so only reading back reveals it.
            memory.set(address + i, address + i == corrupt ? value ^ 0x01 : value);
        }
        return "\x06";
    }
};

} // namespace

// What keeps a write from clobbering a radio: the preview against the last read, the verify
// read-back, and the backup of every read.
class TestSafeWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void verify_data();
    void verify();
    void verifyOffIsKeptForTheNextWrite();
    void previewAgainstTheLastRead();
    void everyReadIsBackedUp();
    void backupsArePrunedAndListedNewestFirst();
    void aBackupThatCannotBeWrittenIsToldOnce();

private:
    CloneCommands &commands();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ScriptedUiServices> m_ui;
    std::unique_ptr<CloneCommands> m_commands;
    // Held by value and outside the links, so its memory outlives the link of one operation and is
    // there for the next.
    StoringRadio m_radio;
};

void TestSafeWrite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QSettings>(m_dir->filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    m_settings->setValue(SettingsKeys::port(1), u"/dev/ttyFAKE"_qs);
    m_workspace = std::make_unique<Workspace>();
    m_workspace->replaceImage(programmedImage(), Workspace::Replacement::Clean);
    m_ui = std::make_unique<ScriptedUiServices>();
    m_radio = StoringRadio();
}

void TestSafeWrite::cleanup()
{
    // The commands were built on the workspace, services and settings that the next init replaces,
    // so they go first.
    m_commands.reset();
}

// Each call replaces the object, and its last read goes with it. A test whose operations build on
// each other keeps the reference or goes on with m_commands.
CloneCommands &TestSafeWrite::commands()
{
    m_commands = std::make_unique<CloneCommands>(*m_workspace, *m_ui, *m_settings);
    m_commands->setTiming(Quick);
    m_commands->setBackupStore(BackupStore(m_dir->filePath(u"backups"_qs)));
    m_commands->setLinkFactory([this] {
        auto link = std::make_unique<FakeSerialLink>();
        link->responder = [this](const QByteArray &bytes) {
            return m_radio.answer(bytes);
        };
        return link;
    });
    return *m_commands;
}

void TestSafeWrite::verify_data()
{
    QTest::addColumn<int>("corrupt");
    QTest::addColumn<QString>("report");
    QTest::addColumn<UiServices::Icon>("icon");
    QTest::newRow("clean") << -1 << u"Verify: the radio holds every byte that was written."_qs
                           << UiServices::Icon::Information;
    // Channel records are 14 bytes long, so channel 13 starts at 12 * 14 = 168 = 0x0A8, where its
    // receive frequency lies.
    QTest::newRow("channel 13 stored wrong")
        << 0x0A8 << u"Verify: the radio holds other data than was written:\nChannel 13: Rx Freq"_qs
        << UiServices::Icon::Warning;
    QTest::newRow("vfo a tone mode stored wrong")
        << 0xE25 << u"Verify: the radio holds other data than was written:\nVFO A: Tone mode"_qs
        << UiServices::Icon::Warning;
}

// Verify is on by default: after the write's closing message the radio is read back and the
// write and the verify are reported in one message.
void TestSafeWrite::verify()
{
    QFETCH(int, corrupt);
    QFETCH(QString, report);
    QFETCH(UiServices::Icon, icon);
    m_radio.corrupt = corrupt;
    QVERIFY(commands().writeToRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {1247, 1333}));
    const UiServices::Message &confirmation = m_ui->shown.first();
    QCOMPARE(confirmation.checkBoxText, u"&Verify after writing"_qs);
    const qsizetype done = m_radio.received.indexOf("DONE");
    // The verify opens a session of its own after the write's DONE: the handshake, then 52 10 A0
    // 00, a read of 16 bytes from 0xA000.
    QCOMPARE(m_radio.received.mid(done + 1, 2),
        (QList<QByteArray> {"XTZR47", QByteArray::fromHex("5210A000")}));
    // 127 messages for the write, the same count as with verify off, and 126 for the read-back.
    QCOMPARE(m_radio.received.size(), 127 + 126);
    QCOMPARE(m_radio.received.last(), QByteArray("DONE"));
    QCOMPARE(m_ui->shown.last().text, u"Writing completed!"_qs);
    QCOMPARE(m_ui->shown.last().informativeText, report);
    QCOMPARE(m_ui->shown.last().icon, icon);
}

void TestSafeWrite::verifyOffIsKeptForTheNextWrite()
{
    m_ui->onShow = [](const UiServices::Message &message) {
        // Only a message with a check box carries this pointer; writing through it stands for the
        // user's click.
        if (message.checkBoxChecked)
            *message.checkBoxChecked = false;
    };
    QVERIFY(commands().writeToRadio(nullptr));
    QCOMPARE(m_radio.received.size(), 127);
    QCOMPARE(m_ui->shown.last().informativeText, QString());
    QCOMPARE(m_settings->value(SettingsKeys::VerifyAfterWrite).toBool(), false);

    // Starts as true, so the test fails if the second confirmation brings no check box at all.
    bool startedChecked = true;
    m_ui->onShow = [&startedChecked](const UiServices::Message &message) {
        if (message.checkBoxChecked)
            startedChecked = *message.checkBoxChecked;
    };
    QVERIFY(m_commands->writeToRadio(nullptr));
    QVERIFY(!startedChecked);
}

// The confirmation shows what the write changes in the radio as it was last read in this run.
void TestSafeWrite::previewAgainstTheLastRead()
{
    CloneCommands &clone = commands();
    QVERIFY(clone.writeToRadio(nullptr));
    QCOMPARE(m_ui->shown.first().informativeText,
        u"Nothing was read from the radio yet, so what this write changes is not known."_qs);

    QVERIFY(clone.readFromRadio(nullptr));
    QCOMPARE(clone.lastRead(), m_workspace->image());
    setByte(*m_workspace, 0x0A8 + 6, 0x21); // channel 13's decode tone
    setByte(*m_workspace, 0xE98, 0x55); // time-out timer and automatic power off
    m_ui->shown.clear();
    QVERIFY(clone.writeToRadio(nullptr));
    QCOMPARE(m_ui->shown.first().informativeText,
        u"Against the last read from the radio, this write changes:\nChannel 13: Dec.\nTOT\nAPO[H]"_qs);
}

void TestSafeWrite::everyReadIsBackedUp()
{
    m_radio.memory = patternImage(3);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(commands().readFromRadio(nullptr));
    const QList<BackupStore::Entry> backups = BackupStore(m_dir->filePath(u"backups"_qs)).list();
    QCOMPARE(backups.size(), 1);
    QVERIFY(backups.first().when >= before);
    QCOMPARE(loadDataFile(backups.first().path).value(), m_workspace->image());
    QCOMPARE(m_ui->shownIds(), (QList<int> {1246, 1332}));
}

void TestSafeWrite::backupsArePrunedAndListedNewestFirst()
{
    BackupStore store(m_dir->filePath(u"backups"_qs));
    const QDateTime start(QDate(2026, 3, 1), QTime(9, 0));
    MemoryImage image = defaultImage();
    // 37 and 53 share no factor, so i * 37 % 53 takes each minute from 0 to 52 once, beginning 0,
    // 37, 21, 5. Dropping by order of saving would lose those first three instead of minutes 0, 1
    // and 2.
    for (int i = 0; i < 53; ++i) {
        // Out of order, so that the order comes from the times and not from the saving.
        const int minute = i * 37 % 53;
        // The low four bits carry the model that list() reports: minute 40 gives 40 % 13 = 1, so
        // the byte is 0xF1 and the model 1.
        image.set(RadioModel::ModelByteAddress, static_cast<quint8>(0xF0 | minute % 13));
        QVERIFY(store.save(image, start.addSecs(minute * 60)));
    }
    const QList<BackupStore::Entry> kept = store.list();
    QCOMPARE(kept.size(), 50);
    // Only the three oldest are gone, whatever order they were saved in.
    QCOMPARE(kept.first().when, start.addSecs(52 * 60));
    QCOMPARE(kept.last().when, start.addSecs(3 * 60));
    for (qsizetype i = 0; i < kept.size(); ++i) {
        QVERIFY(i == 0 || kept[i - 1].when > kept[i].when);
        QCOMPARE(kept[i].model, start.secsTo(kept[i].when) / 60 % 13);
    }
}

void TestSafeWrite::aBackupThatCannotBeWrittenIsToldOnce()
{
    QFile blocker(m_dir->filePath(u"backups"_qs));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    CloneCommands &clone = commands();
    QVERIFY(clone.readFromRadio(nullptr));
    QVERIFY(clone.readFromRadio(nullptr));
    // The first read shows 1246, 1332 and the warning 5630, the second only 1246 and 1332.
    QCOMPARE(m_ui->shownIds(), (QList<int> {1246, 1332, 5630, 1246, 1332}));
    QVERIFY(m_ui->shown.at(2).text.startsWith(u"The backup of this read could not be saved: "_qs));
    QCOMPARE(m_ui->shown.at(2).icon, UiServices::Icon::Warning);
    // A failed backup does not undo the read: it still counts as the last one.
    QVERIFY(clone.lastRead().has_value());
}

QTEST_MAIN(TestSafeWrite)
#include "test_safe_write.moc"
