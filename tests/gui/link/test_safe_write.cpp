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
#include "model/link/clone_protocol.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/link_dialogs_text_ids.h"
#include "model/texts/link_text_ids.h"
#include "model/texts/text_ids.h"
#include "scripted_ui_services.h"
#include "simulated_radio.h"
#include "test_images.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace {

const CloneTiming Quick {0, 30, 0, 0, 0};

BackupRecord recordAt(const QDateTime &when, BackupRecord::Reason reason = {})
{
    BackupRecord record;
    record.when = when;
    record.reason = reason;
    return record;
}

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
    void failuresNameWhatHappened_data();
    void failuresNameWhatHappened();
    void closingAWritePartWaySaysWhatTheRadioHolds();
    void closingTheVerifySaysTheWriteCompleted();
    void writeReadsTheRadioOnTheCableFirst_data();
    void writeReadsTheRadioOnTheCableFirst();
    void aWriteWhoseBackupCannotBeSavedWritesNothing();
    void restoreGivesBackTheRadiosEarlierBytes();
    void earlierBackupsMoveToTheNewFolder();
    void previewAgainstWhatTheRadioHolds();
    void previewListsWhatTheWriteSends();
    void everyReadIsBackedUp();
    void backupsArePrunedAndListedNewestFirst();
    void theNewBackupStaysWhenTheClockIsBehind();
    void aBackupThatCannotBeWrittenIsToldOnce();
    void openBackupListsThemAndOpensOneUntitled();

private:
    CloneCommands &commands();
    // Another radio than the one the workspace was read from: channel 13 on 146.52 MHz.
    static MemoryImage swappedRadio();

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
    // The cases of the write itself write at once; the read first has cases of its own.
    m_settings->setValue(SettingsKeys::ReadBeforeWrite, false);
    m_workspace = std::make_unique<Workspace>();
    m_workspace->replaceImage(programmedImage(), Workspace::Replacement::Clean);
    m_ui = std::make_unique<ScriptedUiServices>();
    m_radio = std::make_unique<SimulatedRadio>(programmedImage());
    m_received.clear();
}

// The settings go before their folder: a QSettings synced after its folder was removed
// writes it back, and the folder would be left behind in the temporary directory.
void TestSafeWrite::cleanup()
{
    m_commands.reset();
    m_settings.reset();
    m_dir.reset();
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

MemoryImage TestSafeWrite::swappedRadio()
{
    Workspace other;
    other.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ChannelEdits(other).changeChannel(13, [](Channel &channel) { channel.rx = 14652000; });
    return other.image();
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
    QCOMPARE(m_ui->shownIds(), (QList<int> {TextId::WriteDataToRadio, heading}));
    const UiServices::Message &confirmation = m_ui->shown.first();
    QCOMPARE(confirmation.checkBoxText, u"&Verify after writing"_qs);
    const qsizetype done = m_received.indexOf("DONE");
    QCOMPARE(m_received.mid(done + 1, 2),
        (QList<QByteArray> {"XTZR47", QByteArray::fromHex("5210A000")}));
    QCOMPARE(m_received.size(), 127 + 126);
    QCOMPARE(m_received.last(), QByteArray("DONE"));
    QCOMPARE(m_ui->shown.last().text,
        heading == TextId::WritingCompleted ? u"Writing completed!"_qs : u"Verify failed!"_qs);
    QCOMPARE(m_ui->shown.last().informativeText.split(u'\n') + m_ui->shown.last().list, report);
    QCOMPARE(m_ui->shown.last().icon, icon);
    QCOMPARE(m_ui->shown.last().buttons,
        heading == TextId::WritingCompleted ? UiServices::Ok
                                            : UiServices::Retry | UiServices::Cancel);
}

// Retry on a failed verify writes the radio again (without asking first) and verifies again.
void TestSafeWrite::failedVerifyOffersToWriteAgain()
{
    m_radio->setCorruptAddress(0x0A8);
    for (UiServices::Button answer : {UiServices::Ok, UiServices::Retry, UiServices::Cancel})
        m_ui->answers.enqueue(answer);
    QVERIFY(commands().writeToRadio(nullptr));
    QCOMPARE(m_ui->shownIds(),
        (QList<int> {
            TextId::WriteDataToRadio, TextId::VerifyFailedHeading, TextId::VerifyFailedHeading}));
    QCOMPARE(m_received.size(), 2 * (127 + 126));
    QCOMPARE(m_received.count("DONE"), 4);
}

// Each way a session fails has its own message and its own things to check; a write that
// stopped after data steps went through says how much of the radio is new. The question's
// second paragraph has the step and the bytes seen.
void TestSafeWrite::failuresNameWhatHappened_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("firstFault"); // the request from which the radio misbehaves
    QTest::addColumn<bool>("garbled"); // a wrong first byte, else silence
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    const QString port = u"/dev/ttyFAKE"_qs;
    QTest::newRow("never answered")
        << false << 1 << false << 7600
        << u"The radio on %1 never answered. Check that the radio is "
           "switched on and in clone mode, that the cable is plugged in "
           "firmly at both ends, and that %1 is the port of the cable."_qs.arg(port)
        << u"Step 0 of 139, request 58 54 5A 52 34 37; bytes seen: none"_qs;
    QTest::newRow("read stopped") << false << 21 << false << 7601
                                  << u"The radio on %1 stopped answering after step 19 of 139. "
                                     "Check that the plugs of the cable are firmly in and that the "
                                     "battery of the radio is charged, then try again."_qs.arg(port)
                                  << u"Step 20 of 139, request 52 0E A2 0E; bytes seen: none"_qs;
    QTest::newRow("write stopped")
        << true << 31 << false << 7601
        << u"The radio on %1 stopped answering after step 29 of 125. "
           "Check that the plugs of the cable are firmly in and that the "
           "battery of the radio is charged, then try again. The radio "
           "took 29 of the 125 write steps: it holds the new data of "
           "those steps and its old data after them. Write it again."_qs.arg(port)
        << u"Step 30 of 125"_qs;
    QTest::newRow("bad replies") << false << 4 << true << 7602
                                 << u"The replies of the radio on %1 kept failing their check at "
                                    "step 3 of 139. Check that no other program uses %1, that no "
                                    "second radio is on the cable, and that the cable is a "
                                    "programming cable of this radio, then try again."_qs.arg(port)
                                 << u"bytes seen: 15 "_qs;
}

void TestSafeWrite::failuresNameWhatHappened()
{
    QFETCH(bool, write);
    QFETCH(int, firstFault);
    QFETCH(bool, garbled);
    QFETCH(int, textId);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    m_radio->fault = [firstFault, garbled](int request, QByteArray reply) {
        if (request < firstFault)
            return reply;
        if (!garbled)
            return QByteArray();
        reply[0] = 0x15;
        return reply;
    };
    for (UiServices::Button answer : {UiServices::Ok, UiServices::Cancel})
        m_ui->answers.enqueue(answer);
    QVERIFY(!(write ? commands().writeToRadio(nullptr) : commands().readFromRadio(nullptr)));
    QCOMPARE(m_ui->shownIds(),
        (QList<int> {write ? TextId::WriteDataToRadio : TextId::ReadDataFromRadio, textId}));
    const UiServices::Message &question = m_ui->shown.last();
    QCOMPARE(question.text, text + u"\nRetry or Cancel?"_qs);
    QVERIFY2(question.informativeText.contains(detail), qPrintable(question.informativeText));
    QCOMPARE(question.buttons, UiServices::Retry | UiServices::Cancel);
    QCOMPARE(m_received.last(), QByteArray("E"));
}

// Closing the progress window of a write part-way stops it on the wire; the radio holds part of
// the new data, and the message says how much.
void TestSafeWrite::closingAWritePartWaySaysWhatTheRadioHolds()
{
    m_radio->fault = [](int request, const QByteArray &reply) {
        if (request == 41)
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        return reply;
    };
    m_ui->answers.enqueue(UiServices::Ok);
    QVERIFY(!commands().writeToRadio(nullptr));
    QCOMPARE(
        m_ui->shownIds(), (QList<int> {TextId::WriteDataToRadio, TextId::WriteCancelledPartWay}));
    const QString text = m_ui->shown.last().text;
    // The close comes as the reply to step 40 arrives: before or after it is taken.
    QVERIFY2(QRegularExpression(u"^The write was cancelled part-way: the radio took (39|40) of "
                                "the 125 write steps, so it holds the new data of those steps and "
                                "its old data after them. Write it again.$"_qs)
                 .match(text)
                 .hasMatch(),
        qPrintable(text));
    QVERIFY(!m_received.contains("DONE"));
}

// Closing the progress window of the verify after a completed write: the write stands, and the
// message says that its check did not finish.
void TestSafeWrite::closingTheVerifySaysTheWriteCompleted()
{
    m_radio->fault = [](int request, const QByteArray &reply) {
        if (request == 127 + 20)
            QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        return reply;
    };
    m_ui->answers.enqueue(UiServices::Ok);
    QVERIFY(commands().writeToRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {TextId::WriteDataToRadio, TextId::WritingCompleted}));
    QCOMPARE(m_ui->shown.last().icon, UiServices::Icon::Warning);
    QCOMPARE(m_ui->shown.last().informativeText,
        u"The write completed; the verify was cancelled before it finished, so it is not known "
        "whether the radio holds every byte written."_qs);
}

void TestSafeWrite::writeReadsTheRadioOnTheCableFirst_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("OK writes") << true;
    QTest::newRow("Cancel writes nothing") << false;
}

// A second radio on the cable since the last read: the write reads it first (on by default),
// keeps it as a backup with its record, and the question lists what the write changes in that
// radio, not in the one read before.
void TestSafeWrite::writeReadsTheRadioOnTheCableFirst()
{
    QFETCH(bool, write);
    m_settings->remove(SettingsKeys::ReadBeforeWrite);
    m_settings->setValue(SettingsKeys::VerifyAfterWrite, false);
    CloneCommands &clone = commands();
    QVERIFY(clone.readFromRadio(nullptr));
    m_radio = std::make_unique<SimulatedRadio>(swappedRadio());
    m_ui->shown.clear();
    m_received.clear();
    m_ui->answers.enqueue(write ? UiServices::Ok : UiServices::Cancel);
    QCOMPARE(clone.writeToRadio(nullptr), write);

    QCOMPARE(m_ui->shownIds(),
        write ? (QList<int> {TextId::WriteDataToRadio, TextId::WritingCompleted})
              : (QList<int> {TextId::WriteDataToRadio}));
    QCOMPARE(m_ui->shown.first().informativeText,
        u"Against what the radio on the cable holds now (just read and kept as a backup), this "
        "write changes:"_qs);
    QCOMPARE(
        m_ui->shown.first().list, QStringList {u"Channel 13 Rx Freq: 146.52000 -> 136.15000"_qs});
    QCOMPARE(m_received.mid(0, 2), (QList<QByteArray> {"XTZR47", QByteArray::fromHex("520EA000")}));
    const QList<BackupStore::Entry> backups = BackupStore(m_dir->filePath(u"backups"_qs)).list();
    QCOMPARE(backups.size(), 2);
    const BackupRecord &record = backups.first().record;
    QCOMPARE(record.reason, BackupRecord::Reason::BeforeWrite);
    QCOMPARE(record.port, u"/dev/ttyFAKE"_qs);
    QCOMPARE(record.bands, (BandLimits {1360, 1740, 4000, 4800}));
    QCOMPARE(record.radioModel, u"ZR47SM"_qs);
    QCOMPARE(loadDataFile(backups.first().path).value(), swappedRadio());
    QCOMPARE(backups.last().record.reason, BackupRecord::Reason::Read);
    const bool wrote = std::any_of(m_received.cbegin(), m_received.cend(),
        [](const QByteArray &bytes) { return bytes.startsWith('W'); });
    QCOMPARE(wrote, write);
    QCOMPARE(clone.restorableBackup(), write ? backups.first().path : QString());
    if (write) {
        QCOMPARE(m_radio->memory().read(0x0A8, 14), programmedImage().read(0x0A8, 14));
        QVERIFY(m_ui->shown.last().informativeText.contains(u"Restore What the Radio Held"_qs));
    }
}

// The radio is written only once what it holds is kept: a backup that cannot be saved stops
// the write before its question, and says how to go on.
void TestSafeWrite::aWriteWhoseBackupCannotBeSavedWritesNothing()
{
    m_settings->remove(SettingsKeys::ReadBeforeWrite);
    QFile blocker(m_dir->filePath(u"backups"_qs));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    QVERIFY(!commands().writeToRadio(nullptr));
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::BackupFailed});
    QVERIFY2(m_ui->shown.first().text.endsWith(
                 u"\nNothing was written: the radio is written only once what it holds is kept. "
                 "Make room for the backup, or turn off Setup > Read the Radio Before Writing."_qs),
        qPrintable(m_ui->shown.first().text));
    QVERIFY(std::none_of(m_received.cbegin(), m_received.cend(),
        [](const QByteArray &bytes) { return bytes.startsWith('W'); }));
}

// Restore after a write: its own question lists what writing the backup back changes in the
// radio as just read, the radio gets its earlier bytes back (verified), what it held before the
// restore is kept too, and the document is not touched.
void TestSafeWrite::restoreGivesBackTheRadiosEarlierBytes()
{
    m_settings->remove(SettingsKeys::ReadBeforeWrite);
    m_radio = std::make_unique<SimulatedRadio>(swappedRadio());
    CloneCommands &clone = commands();
    QSignalSpy offered(&clone, &CloneCommands::restorableBackupChanged);
    QVERIFY(clone.writeToRadio(nullptr));
    QCOMPARE(offered.size(), 1);
    m_ui->shown.clear();
    QVERIFY(clone.restoreLastWrite(nullptr));
    QCOMPARE(m_ui->shownIds(), (QList<int> {TextId::RestoreQuestion, TextId::RestoringCompleted}));
    const UiServices::Message &question = m_ui->shown.first();
    QVERIFY2(question.text.startsWith(u"Write the backup of 20"_qs)
            && question.text.endsWith(u" back to the radio?\r\nDo you wish to continue?"_qs),
        qPrintable(question.text));
    QCOMPARE(question.list, QStringList {u"Channel 13 Rx Freq: 136.15000 -> 146.52000"_qs});
    QCOMPARE(m_ui->shown.last().text, u"Restoring completed!"_qs);
    for (const ImageRange &range : writtenRanges())
        QCOMPARE(m_radio->memory().read(range.address, range.count),
            swappedRadio().read(range.address, range.count));
    const QList<BackupStore::Entry> backups = BackupStore(m_dir->filePath(u"backups"_qs)).list();
    QCOMPARE(backups.size(), 2);
    QCOMPARE(backups.first().record.reason, BackupRecord::Reason::BeforeRestore);
    QCOMPARE(m_workspace->image(), programmedImage());
    QVERIFY(!m_workspace->imageModified());
}

// Backups of earlier versions move into the new folder once, records and all; a file whose
// name is taken there by other bytes stays where it is, and the old folders go once empty.
void TestSafeWrite::earlierBackupsMoveToTheNewFolder()
{
    const QString earlier = m_dir->filePath(u"old/ZR47/ZR47/backups"_qs);
    const QString folder = m_dir->filePath(u"zr47/backups"_qs);
    const BackupStore old(earlier, SettingsKeys::BackupsKept, {});
    const QDateTime when(QDate(2026, 5, 4), QTime(8, 30), Qt::UTC);
    const QString first
        = old.save(patternImage(1), recordAt(when, BackupRecord::Reason::Read)).value();
    const QString second = old.save(patternImage(2), recordAt(when.addSecs(60))).value();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(saveDataFile(QDir(folder).filePath(QFileInfo(second).fileName()), patternImage(3)));

    const BackupStore store(folder, SettingsKeys::BackupsKept, earlier);
    QList<BackupStore::Entry> listed = store.list();
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.last().record.reason, BackupRecord::Reason::Read);
    QCOMPARE(loadDataFile(listed.last().path).value(), patternImage(1));
    QVERIFY(!QFile::exists(first));
    QCOMPARE(loadDataFile(second).value(), patternImage(2));

    QVERIFY(QFile::remove(listed.first().path));
    listed = store.list();
    QCOMPARE(loadDataFile(listed.first().path).value(), patternImage(2));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"old/ZR47"_qs)));
    QVERIFY(QFileInfo::exists(m_dir->filePath(u"old"_qs)));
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
    QCOMPARE(m_ui->shownIds().last(), TextId::VerifyFailedHeading); // verify failed, Retry declined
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
    QCOMPARE(m_ui->shownIds(), (QList<int> {TextId::ReadDataFromRadio, TextId::ReadingCompleted}));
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
        QVERIFY(store.save(image, recordAt(start.addSecs(minute * 60))));
    }
    const QList<BackupStore::Entry> kept = store.list();
    QCOMPARE(kept.size(), 50);
    // Only the three oldest are gone, whatever order they were saved in.
    QCOMPARE(kept.first().when, start.addSecs(52 * 60));
    QCOMPARE(kept.last().when, start.addSecs(3 * 60));
    for (qsizetype i = 0; i < kept.size(); ++i) {
        QVERIFY(i == 0 || kept[i - 1].when > kept[i].when);
        QCOMPARE(RadioModel::recordedIn(loadDataFile(kept[i].path).value()),
            start.secsTo(kept[i].when) / 60 % 13);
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
        QVERIFY(store.save(defaultImage(), recordAt(ahead.addSecs(i))));
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const Result<QString> kept = store.keep(programmedImage(), BackupRecord());
    QVERIFY(kept);
    const QString name = QFileInfo(kept.value()).fileName();
    QVERIFY2(name.endsWith(u"Z.dat"), qPrintable(name));
    const QDateTime named = QDateTime::fromString(name.left(23), u"yyyy-MM-dd_HH-mm-ss-zzz"_qs);
    QCOMPARE(QDateTime(named.date(), named.time(), Qt::UTC) >= before.addMSecs(-1), true);
    QCOMPARE(loadDataFile(kept.value()).value(), programmedImage());
    const QStringList files = QDir(store.folder()).entryList({u"*.dat"_qs}, QDir::Files);
    QCOMPARE(files.size(), 50);
    QCOMPARE(QDir(store.folder()).entryList({u"*.json"_qs}, QDir::Files).size(), 50);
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
    QCOMPARE(m_ui->shownIds(),
        (QList<int> {TextId::ReadDataFromRadio, TextId::ReadingCompleted, TextId::BackupFailed,
            TextId::ReadDataFromRadio, TextId::ReadingCompleted}));
    QVERIFY(m_ui->shown.at(2).text.startsWith(u"The backup of this read could not be saved: "_qs));
    QCOMPARE(m_ui->shown.at(2).icon, UiServices::Icon::Warning);
    QVERIFY(clone.radioHolds().has_value());
}

// The list shows what each record says, newest first; a backup of an earlier version without a
// record still lists. Restore is offered only for a backup taken before a write.
void TestSafeWrite::openBackupListsThemAndOpensOneUntitled()
{
    BackupStore store(m_dir->filePath(u"backups"_qs));
    {
        BackupDialog none(*m_workspace, store);
        QCOMPARE(none.list()->topLevelItemCount(), 0);
        QCOMPARE(none.selectedPath(), QString());
        QVERIFY(!none.restoreButton()->isEnabled());
    }
    MemoryImage read = defaultImage();
    RadioModel::record(read, 1); // the program's model, not what the radio reported
    BackupRecord record
        = recordAt(QDateTime(QDate(2026, 5, 4), QTime(8, 30, 15)), BackupRecord::Reason::Read);
    record.port = u"/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"_qs;
    record.usbSerial = u"5A1234"_qs;
    record.bands = BandLimits {4000, 4800, 4800, 4800};
    QVERIFY(store.save(read, record));
    record = recordAt(
        QDateTime(QDate(2026, 5, 6), QTime(17, 2, 0)), BackupRecord::Reason::BeforeWrite);
    record.port = u"/dev/ttyUSB0"_qs;
    const QString beforeWrite = store.save(patternImage(5), record).value();
    QVERIFY(QFile::copy(beforeWrite, store.folder() + u"/2020-01-01_10-00-00-000.dat"_qs));
    BackupDialog dialog(*m_workspace, store);
    QTreeWidget *list = dialog.list();
    QCOMPARE(list->topLevelItemCount(), 3);
    const auto row = [list](int index) {
        const QTreeWidgetItem *item = list->topLevelItem(index);
        QStringList texts;
        for (int column = 0; column < list->columnCount(); ++column)
            texts.append(item->text(column));
        return texts;
    };
    QCOMPARE(row(0),
        (QStringList {u"2026-05-06"_qs, u"17:02:00"_qs, u"before write"_qs, u"-"_qs,
            u"/dev/ttyUSB0"_qs, u"-"_qs}));
    QCOMPARE(row(1),
        (QStringList {u"2026-05-04"_qs, u"08:30:15"_qs, u"read"_qs,
            u"400.0-480.0 MHz, 480.0-480.0 MHz"_qs,
            u"/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"_qs, u"5A1234"_qs}));
    QCOMPARE(row(2),
        (QStringList {
            u"2020-01-01"_qs, u"10:00:00"_qs, u"not recorded"_qs, u"-"_qs, u"-"_qs, u"-"_qs}));
    QCOMPARE(dialog.selectedPath(), beforeWrite);
    QVERIFY(dialog.restoreButton()->isEnabled());
    list->setCurrentItem(list->topLevelItem(1));
    QVERIFY(!dialog.restoreButton()->isEnabled());
    list->setCurrentItem(list->topLevelItem(0));
    QTest::mouseClick(dialog.restoreButton(), Qt::LeftButton);
    QCOMPARE(dialog.action(), BackupDialog::Action::Restore);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    m_workspace->setFileName(u"/somewhere/radio.dat"_qs);
    DataFileCommands files(*m_workspace, *m_ui, nullptr);
    files.openBackup(beforeWrite);
    QCOMPARE(m_workspace->image(), patternImage(5));
    QCOMPARE(m_workspace->state().fileName, AppState::UntitledFileName);
    QVERIFY(!m_workspace->imageModified());
}

QTEST_MAIN(TestSafeWrite)
#include "test_safe_write.moc"
