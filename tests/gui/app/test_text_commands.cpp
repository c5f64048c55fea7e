/*
 * Drives the main window's text export and import with scripted user answers and compares the
 * workspace before and after. Each test builds its own MainWindowFixture and queues the file names
 * and button answers before it dispatches the command that asks for them. Results are read from
 * the messages shown, the memory image and the undo history. The temporary directory is the one
 * thing the tests share.
 */
#include "main_window_fixture.h"
#include "model/edits/channel_edits.h"
#include "model/formats/radio_text.h"
#include "model/settings/settings_script.h"
#include "model/texts/app_window_text_ids.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// File > Export as Text and Import Text in the window: the import previews what it changes and
// is one undo step; a refused or cancelled import changes nothing.
class TestTextCommands : public QObject
{
    Q_OBJECT

private slots:
    void exportWritesTheRadioText();
    void importPreviewsAndIsOneUndoStep_data();
    void importPreviewsAndIsOneUndoStep();
    void cancelledOrRefusedImportsChangeNothing_data();
    void cancelledOrRefusedImportsChangeNothing();

private:
    // Replaces the directory's single import file with `text` and returns its path, or an empty
    // path if the file cannot be opened.
    QString textFile(const QByteArray &text);
    static QString tot(const Workspace &workspace)
    {
        return SettingsScript(workspace).lines().at(1).second;
    }

    QTemporaryDir m_dir;
};

QString TestTextCommands::textFile(const QByteArray &text)
{
    QString path = m_dir.filePath(u"radio.yaml"_qs);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(text);
    return path;
}

void TestTextCommands::exportWritesTheRadioText()
{
    MainWindowFixture f;
    const QString path = m_dir.filePath(u"exported"_qs);
    f.ui.saveNames.enqueue(path);
    f.window.dispatch(u"miExportText"_qs);
    // The name was given without an extension, so finding the file here shows that the export adds
    // ".yaml".
    QFile file(path + u".yaml"_qs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared with the writer's own output: this checks that the command stores those bytes
    // unchanged, not that the format is right.
    QCOMPARE(file.readAll(), RadioText::write(f.workspace).value());
    QCOMPARE(f.ui.shownIds(), QList<int> {TextId::TextExported});
}

void TestTextCommands::importPreviewsAndIsOneUndoStep_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("preview");
    QTest::newRow("English") << 0
                             << QStringList {u"Channel 1 TX Power: High -> Low"_qs,
                                    u"P2: TDR -> FM Radio"_qs, u"TOT: 3m -> 5m"_qs};
    QTest::newRow("Chinese") << 1
                             << QStringList {u"信道 1 发射功率: 高 -> 低"_qs,
                                    u"P2: TDR -> 收音机"_qs, u"发射定时: 3分 -> 5分"_qs};
}

// The question lists each value the text changes, old -> new, and none of the bytes the
// settings stores rewrite beside them.
void TestTextCommands::importPreviewsAndIsOneUndoStep()
{
    QFETCH(int, language);
    QFETCH(QStringList, preview);
    MainWindowFixture f;
    f.workspace.setLanguage(language);
    // 14550000 counts steps of 10 Hz, so channel 1 starts at 145.5 MHz. The imported text gives
    // the same frequency, which is why the preview lists its power but not its frequency.
    ChannelEdits(f.workspace).writeChannels(1, {Channel::programmedAt(14550000)}, u"Setup"_qs);
    // Drops the setup step, so that the count of 1 below belongs to the import alone.
    f.workspace.history().clear();
    const MemoryImage before = f.workspace.image();
    f.ui.openNames.enqueue(textFile("options:\n  tot: 5m\nkeys:\n  p2: FM Radio\n"
                                    "channels:\n  - number: 1\n    rx: 145.5\n    power: low\n"));
    f.ui.answers.enqueue(UiServices::Ok);
    f.window.dispatch(u"miImportText"_qs);
    QCOMPARE(f.ui.shownIds(), QList<int> {TextId::TextImportChanges});
    QCOMPARE(f.ui.shown.first().list, preview);
    QCOMPARE(f.workspace.channel(1).power, Channel::Power::Low);
    // An option, a key and a channel changed, yet they share one step; a single undo must bring
    // back the whole image.
    QCOMPARE(f.workspace.history().count(), 1);
    f.window.dispatch(u"miUndo"_qs);
    QVERIFY(f.workspace.image() == before);
}

void TestTextCommands::cancelledOrRefusedImportsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("shownId");
    QTest::addColumn<QString>("shown");
    // Ids and buttons are cast to int because a value's type has to match the type of its column.
    QTest::newRow("cancelled") << QByteArray("options:\n  tot: 5m\n") << int(UiServices::Cancel)
                               << int(TextId::TextImportChanges) << u"TOT"_qs;
    // Columns count from 1: in "  tot: 9m" the value 9m starts at column 8. Ok is queued to show
    // that even a willing user cannot get a refused text in.
    QTest::newRow("refused") << QByteArray("options:\n  tot: 9m\n") << int(UiServices::Ok)
                             << int(TextId::TextNotImported)
                             << u"Line 2, column 8: tot: \"9m\" is not an entry of its list"_qs;
    // 3m is what a new workspace already holds, so there is nothing to ask.
    QTest::newRow("no change") << QByteArray("options:\n  tot: 3m\n") << int(UiServices::Ok)
                               << int(TextId::TextImportChangesNothing) << QString();
    QTest::newRow("stored otherwise, cancelled")
        << QByteArray("user-tones:\n  qt01: 746.5\n") << int(UiServices::Cancel)
        << int(TextId::TextImportChanges)
        << u"stored otherwise than the text gives them:\nLine 2, column 9: qt01: \"746.5\" "
           u"stored as \"260.0\""_qs;
    QTest::newRow("two documents")
        << QByteArray("---\nmodel: 4\n---\nmodel: 5\n") << int(UiServices::Ok)
        << int(TextId::TextNotImported) << u"Line 4, column 1: a second YAML document"_qs;
}

void TestTextCommands::cancelledOrRefusedImportsChangeNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(int, answer);
    QFETCH(int, shownId);
    QFETCH(QString, shown);
    MainWindowFixture f;
    const MemoryImage before = f.workspace.image();
    f.ui.openNames.enqueue(textFile(text));
    f.ui.answers.enqueue(UiServices::Button(answer));
    f.window.dispatch(u"miImportText"_qs);
    QCOMPARE(f.ui.shownIds(), QList<int> {shownId});
    const UiServices::Message &message = f.ui.shown.first();
    // The expected words may stand in the message's text, its informative text or its list, so all
    // three are searched as one string.
    QVERIFY2((message.text + message.informativeText + message.list.join(u'\n')).contains(shown),
        qPrintable(message.text));
    QVERIFY(f.workspace.image() == before);
    // The equal image would not reveal an undo step that changes nothing; the empty history does.
    QCOMPARE(f.workspace.history().count(), 0);
}

QTEST_MAIN(TestTextCommands)
#include "test_text_commands.moc"
