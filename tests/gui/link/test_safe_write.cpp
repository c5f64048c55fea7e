#include "fake_serial_link.h"
#include "gui/app/backup_dialog.h"
#include "gui/app/data_file_commands.h"
#include "gui/link/clone_commands.h"
#include "model/channels/channel_record.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/formats/backup_store.h"
#include "model/formats/data_file.h"
#include "model/image/image_map.h"
#include "model/image/radio_model.h"
#include "model/preferences/settings_keys.h"
#include "scripted_ui_services.h"
#include "simulated_radio.h"
#include "test_images.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

const CloneTiming Quick {0, 30, 0, 0, 0};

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
    void failedVerifyOffersToWriteAgain();
    void writeStoppedPartWaySaysWhatTheRadioHolds();
    void previewAgainstWhatTheRadioHolds();
    void previewListsWhatTheWriteSends();
    void everyReadIsBackedUp();
    void backupsArePrunedAndListedNewestFirst();
    void theNewBackupStaysWhenTheClockIsBehind();
    void aBackupThatCannotBeWrittenIsToldOnce();
    void openBackupListsThemAndOpensOneUntitled();

private:
    CloneCommands &commands();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ScriptedUiServices> m_ui;
    std::unique_ptr<CloneCommands> m_commands;
    std::unique_ptr<SimulatedRadio> m_radio;
    QList<QByteArray> m_received;
};

void TestSafeWrite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QSettings>(m_dir->filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    m_settings->setValue(SettingsKeys::port(1), u"/dev/ttyFAKE"_qs);
    m_workspace = std::make_unique<Workspace>();
    m_workspace->replaceImage(programmedImage(), Workspace::Replacement::Clean);
    m_ui = std::make_unique<ScriptedUiServices>();
    m_radio = std::make_unique<SimulatedRadio>(programmedImage());
    m_received.clear();
}

void TestSafeWrite::cleanup()
{
    m_commands.reset();
}

CloneCommands &TestSafeWrite::commands()
{
    m_commands = std::make_unique<CloneCommands>(*m_workspace, *m_ui, *m_settings);
    m_commands->setTiming(Quick);
    m_commands->setBackupStore(BackupStore(m_dir->filePath(u"backups"_qs)));
    m_commands->setLinkFactory([this] {
        auto link = std::make_unique<FakeSerialLink>();
        link->responder = [this](const QByteArray &bytes) {
            m_received.append(bytes);
            return m_radio->answer(bytes);
        };
        return link;
    });
    return *m_commands;
}

void TestSafeWrite::verify_data()
{
    QTest::addColumn<int>("corrupt");
    QTest::addColumn<QStringList>("report"); // the paragraph's lines, then the list's
    QTest::addColumn<UiServices::Icon>("icon");
    QTest::addColumn<int>("heading");
    const QStringList failed = {u"Retry writes the radio again."_qs,
        u"Verify: the radio holds other data than was written:"_qs};
    QTest::newRow("clean")
        << -1 << QStringList {u"Verify: the radio holds every byte that was written."_qs}
        << UiServices::Icon::Information << 1333;
    QTest::newRow("channel 13 stored wrong")
        << 0x0A8 << failed + QStringList {u"Channel 13: Rx Freq"_qs} << UiServices::Icon::Warning
        << 7305;
    QTest::newRow("vfo a tone mode stored wrong")
        << 0xE25 << failed + QStringList {u"VFO A: Tone mode"_qs} << UiServices::Icon::Warning
        << 7305;
}

// Verify is on by default: after the write's closing message the radio is read back and the
// write and the verify are reported in one message, a failed verify under its own heading.
void TestSafeWrite::verify()
{
    QFETCH(int, corrupt);
    QFETCH(QStringList, report);
    QFETCH(UiServices::Icon, icon);
    QFETCH(int, heading);
    if (corrupt >= 0)
        m_radio->setCorruptAddress(corrupt);
    for (UiServices::Button answer : {UiServices::Ok, UiServices::Cancel})
        m_ui->answers.enqueue(answer);
    QVERIFY(commands().writeToRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {1247, heading}));
    const UiServices::Message &confirmation = m_ui->shown.first();
    QCOMPARE(confirmation.checkBoxText, u"&Verify after writing"_qs);
    const qsizetype done = m_received.indexOf("DONE");
    QCOMPARE(m_received.mid(done + 1, 2),
        (QList<QByteArray> {"XTZR47", QByteArray::fromHex("5210A000")}));
    QCOMPARE(m_received.size(), 127 + 126);
    QCOMPARE(m_received.last(), QByteArray("DONE"));
    QCOMPARE(
        m_ui->shown.last().text, heading == 1333 ? u"Writing completed!"_qs : u"Verify failed!"_qs);
    QCOMPARE(m_ui->shown.last().informativeText.split(u'\n') + m_ui->shown.last().list, report);
    QCOMPARE(m_ui->shown.last().icon, icon);
    QCOMPARE(m_ui->shown.last().buttons,
        heading == 1333 ? UiServices::Ok : UiServices::Retry | UiServices::Cancel);
}

// Retry on a failed verify writes the radio again (without asking first) and verifies again.
void TestSafeWrite::failedVerifyOffersToWriteAgain()
{
    m_radio->setCorruptAddress(0x0A8);
    for (UiServices::Button answer : {UiServices::Ok, UiServices::Retry, UiServices::Cancel})
        m_ui->answers.enqueue(answer);
    QVERIFY(commands().writeToRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {1247, 7305, 7305}));
    QCOMPARE(m_received.size(), 2 * (127 + 126));
    QCOMPARE(m_received.count("DONE"), 4);
}

// A radio that stops answering part-way through a write holds the new data of the steps that
// went through and its old data after them: the question says so and offers to write again.
void TestSafeWrite::writeStoppedPartWaySaysWhatTheRadioHolds()
{
    m_radio->fault = [](int request, const QByteArray &reply) {
        return request <= 30 ? reply : QByteArray();
    };
    for (UiServices::Button answer : {UiServices::Ok, UiServices::Cancel})
        m_ui->answers.enqueue(answer);
    QVERIFY(!commands().writeToRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {1247, 7304}));
    const UiServices::Message &question = m_ui->shown.last();
    QCOMPARE(question.text,
        u"The write stopped after 29 of 125 steps: the radio now holds the new data of those "
        "steps and its old data after them. Retry writes it again."_qs);
    QCOMPARE(question.buttons, UiServices::Retry | UiServices::Cancel);
    QCOMPARE(m_received.last(), QByteArray("E"));
}

void TestSafeWrite::verifyOffIsKeptForTheNextWrite()
{
    m_ui->onShow = [](const UiServices::Message &message) {
        if (message.checkBoxChecked)
            *message.checkBoxChecked = false;
    };
    QVERIFY(commands().writeToRadio(nullptr));
    QCOMPARE(m_received.size(), 127);
    QCOMPARE(m_ui->shown.last().informativeText, QString());
    QCOMPARE(m_settings->value(SettingsKeys::VerifyAfterWrite).toBool(), false);

    bool startedChecked = true;
    m_ui->onShow = [&startedChecked](const UiServices::Message &message) {
        if (message.checkBoxChecked)
            startedChecked = *message.checkBoxChecked;
    };
    QVERIFY(m_commands->writeToRadio(nullptr));
    QVERIFY(!startedChecked);
}

// The confirmation shows what the write changes in the radio as it was after the last read or
// verify of this run: a write without a verify leaves that as it was, a verify's read-back
// takes its place, also when it is not what was sent.
void TestSafeWrite::previewAgainstWhatTheRadioHolds()
{
    CloneCommands &clone = commands();
    bool verify = false;
    m_ui->onShow = [&verify](const UiServices::Message &message) {
        if (message.checkBoxChecked)
            *message.checkBoxChecked = verify;
    };
    // The preview lines of a write's confirmation, or the whole text when it lists none; the
    // write goes ahead when `write` says so.
    const auto confirmation = [this, &clone](bool write) -> QStringList {
        m_ui->shown.clear();
        m_ui->answers.clear();
        m_ui->answers.enqueue(write ? UiServices::Ok : UiServices::Cancel);
        m_ui->answers.enqueue(UiServices::Cancel);
        if (clone.writeToRadio(nullptr) != write)
            return {u"the write did not go as answered"_qs};
        const UiServices::Message &question = m_ui->shown.first();
        return question.list.isEmpty() ? QStringList {question.informativeText} : question.list;
    };
    QCOMPARE(confirmation(false),
        {u"Nothing was read from the radio yet, so what this write changes is not known."_qs});

    m_ui->answers.clear();
    QVERIFY(clone.readFromRadio(nullptr));
    QCOMPARE(clone.radioHolds(), m_workspace->image());
    ChannelEdits(*m_workspace).changeChannel(13, [](Channel &channel) { channel.rx = 14652000; });
    setByte(*m_workspace, 0xE9B, static_cast<quint8>(m_workspace->image().at(0xE9B) ^ 0x02));
    const QStringList changes
        = {u"Channel 13 Rx Freq: 136.15000 -> 146.52000"_qs, u"Beep: On -> Off"_qs};
    QCOMPARE(confirmation(true), changes);
    QCOMPARE(confirmation(false), changes); // that write was not verified

    verify = true;
    QCOMPARE(confirmation(true), changes);
    const QStringList nothing
        = {u"Against what the radio held after the last read or verified write, this write "
           "changes nothing."_qs};
    QCOMPARE(confirmation(false), nothing);

    m_radio->setCorruptAddress(0x0A8); // channel 13's RX is stored wrong
    QCOMPARE(confirmation(true), nothing);
    QCOMPARE(m_ui->shownIds().last(), 7305); // verify failed, Retry declined
    QCOMPARE(confirmation(false),
        (QStringList {u"Channel 13 Rx Freq: 120.92000 -> 146.52000"_qs,
            u"Channel 13 Tx Freq: 110.55000 -> 136.15000"_qs}));
}

// The confirmation compares with the bytes the write sends, not the image: a shown channel byte
// naming an empty channel is sent pointing at the first programmed one, and a channel outside
// the bands the radio reported is sent empty.
void TestSafeWrite::previewListsWhatTheWriteSends()
{
    MemoryImage radio = programmedImage();
    radio.write(ChannelRecord::address(72), QByteArray(ChannelRecord::Size, '\xFF'));
    radio.set(ImageMap::Option::ShownChannel[1], 71); // channel 72, which is empty
    m_radio = std::make_unique<SimulatedRadio>(radio);
    CloneCommands &clone = commands();
    const auto confirmation = [this, &clone](bool verify) -> QStringList {
        m_ui->shown.clear();
        m_ui->answers.clear();
        m_ui->answers << UiServices::Ok << UiServices::Cancel;
        m_ui->onShow = [verify](const UiServices::Message &message) {
            if (message.checkBoxChecked)
                *message.checkBoxChecked = verify;
        };
        clone.writeToRadio(nullptr);
        const UiServices::Message &question = m_ui->shown.first();
        return question.list.isEmpty() ? QStringList {question.informativeText} : question.list;
    };
    QVERIFY(clone.readFromRadio(nullptr));
    const QStringList repaired = {u"0xE93: 47 -> 00"_qs};
    QCOMPARE(confirmation(true), repaired);
    const QStringList nothing
        = {u"Against what the radio held after the last read or verified write, this write "
           "changes nothing."_qs};
    QCOMPARE(confirmation(false), nothing); // the radio holds the repaired byte now

    ChannelEdits(*m_workspace).changeChannel(20, [](Channel &channel) { channel.rx = 30000000; });
    const QStringList outsideTheBands = confirmation(false);
    QCOMPARE(outsideTheBands.mid(0, 2),
        (QStringList {
            u"Channel 20 Rx Freq: 136.23750 -> "_qs, u"Channel 20 Tx Freq: 136.23750 -> "_qs}));
}

void TestSafeWrite::everyReadIsBackedUp()
{
    m_radio = std::make_unique<SimulatedRadio>(patternImage(3));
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
    for (int i = 0; i < 53; ++i) {
        // Out of order, so that the order comes from the times and not from the saving.
        const int minute = i * 37 % 53;
        image.set(ImageMap::ModelByte, static_cast<quint8>(0xF0 | minute % 13));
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

// Backups are named by UTC. With the clock behind the names of 50 backups, the new one still
// stays (and 49 others), and the list opens only the newest 50 of the names, old local-time
// names among them.
void TestSafeWrite::theNewBackupStaysWhenTheClockIsBehind()
{
    BackupStore store(m_dir->filePath(u"backups"_qs));
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addYears(1);
    for (int i = 0; i < 50; ++i)
        QVERIFY(store.save(defaultImage(), ahead.addSecs(i)));
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const Result<QString> kept = store.keepRead(programmedImage());
    QVERIFY(kept);
    const QString name = QFileInfo(kept.value()).fileName();
    QVERIFY2(name.endsWith(u"Z.dat"), qPrintable(name));
    const QDateTime named = QDateTime::fromString(name.left(23), u"yyyy-MM-dd_HH-mm-ss-zzz"_qs);
    QCOMPARE(QDateTime(named.date(), named.time(), Qt::UTC) >= before.addMSecs(-1), true);
    QCOMPARE(loadDataFile(kept.value()).value(), programmedImage());
    const QStringList files = QDir(store.folder()).entryList(QDir::Files);
    QCOMPARE(files.size(), 50);
    QVERIFY(files.contains(name));
    QVERIFY(!files.contains(ahead.toString(u"yyyy-MM-dd_HH-mm-ss-zzz"_qs) + u"Z.dat"_qs));

    // An older backup named in local time, and more names than are listed.
    QFile::copy(kept.value(), store.folder() + u"/2020-01-01_10-00-00-000.dat"_qs);
    QFile::copy(kept.value(), store.folder() + u"/2020-01-01_10-00-00-000-notes.dat"_qs);
    const QList<BackupStore::Entry> listed = store.list();
    QCOMPARE(listed.size(), 50);
    QCOMPARE(listed.first().when, ahead.addSecs(49));
    QCOMPARE(listed.last().path, kept.value());
    BackupStore longer(store.folder(), 60);
    QCOMPARE(longer.list().size(), 51);
    QCOMPARE(longer.list().last().when, QDateTime(QDate(2020, 1, 1), QTime(10, 0)));
}

void TestSafeWrite::aBackupThatCannotBeWrittenIsToldOnce()
{
    QFile blocker(m_dir->filePath(u"backups"_qs));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    CloneCommands &clone = commands();
    QVERIFY(clone.readFromRadio(nullptr));
    QVERIFY(clone.readFromRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {1246, 1332, 5630, 1246, 1332}));
    QVERIFY(m_ui->shown.at(2).text.startsWith(u"The backup of this read could not be saved: "_qs));
    QCOMPARE(m_ui->shown.at(2).icon, UiServices::Icon::Warning);
    QVERIFY(clone.radioHolds().has_value());
}

void TestSafeWrite::openBackupListsThemAndOpensOneUntitled()
{
    BackupStore store(m_dir->filePath(u"backups"_qs));
    {
        BackupDialog none(*m_workspace, store);
        QCOMPARE(none.list()->topLevelItemCount(), 0);
        QCOMPARE(none.selectedPath(), QString());
    }
    MemoryImage older = defaultImage();
    RadioModel::record(older, 1);
    MemoryImage newer = patternImage(5);
    RadioModel::record(newer, 7);
    QVERIFY(store.save(older, QDateTime(QDate(2026, 5, 4), QTime(8, 30, 15))));
    const QString newest = store.save(newer, QDateTime(QDate(2026, 5, 6), QTime(17, 2, 0))).value();
    BackupDialog dialog(*m_workspace, store);
    QTreeWidget *list = dialog.list();
    QCOMPARE(list->topLevelItemCount(), 2);
    const auto row = [list](int index) {
        const QTreeWidgetItem *item = list->topLevelItem(index);
        return QStringList {item->text(0), item->text(1), item->text(2)};
    };
    // Each with its model's own band, as the model dialog shows it (model byte F1: 136-150).
    QCOMPARE(row(0), (QStringList {u"2026-05-06"_qs, u"17:02:00"_qs, RadioModel::bandText(7)}));
    QCOMPARE(row(1), (QStringList {u"2026-05-04"_qs, u"08:30:15"_qs, u"136 - 150(MHz)"_qs}));
    QCOMPARE(dialog.selectedPath(), newest);

    m_workspace->setFileName(u"/somewhere/radio.dat"_qs);
    DataFileCommands files(*m_workspace, *m_ui, nullptr);
    files.openBackup(newest);
    QCOMPARE(m_workspace->image(), newer);
    QCOMPARE(m_workspace->state().fileName, AppState::UntitledFileName);
    QVERIFY(!m_workspace->imageModified());
}

QTEST_MAIN(TestSafeWrite)
#include "test_safe_write.moc"
