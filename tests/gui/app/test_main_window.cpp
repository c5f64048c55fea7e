/*
 * Tests the main window's command dispatcher, its texts in several languages, the title and status
 * bar, the settings kept between runs, and the layout of menus and toolbar. Most tests use a
 * fixture with scripted answers in place of message boxes and a spy in place of the channel
 * window, so they queue an answer, dispatch a command key and then read the log, the workspace or
 * an action. The tests about starting and exiting build whole Application objects instead, one
 * after the other, and let the stored settings carry state between them. Modal dialogs are closed
 * by a timer that is set before the command.
 */
#include "channel_test_rows.h"
#include "gui/app/about_dialog.h"
#include "gui/app/application.h"
#include "gui/app/command_bar.h"
#include "gui/app/main_window.h"
#include "gui/channels/channel_grid_model.h"
#include "gui/channels/channel_window.h"
#include "gui/tuning/tuning_dialog.h"
#include "main_window_fixture.h"
#include "mnemonics.h"
#include "model/edits/cell_edit_rules.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/preferences/mouse_gesture.h"
#include "model/preferences/preferences.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/app_window_text_ids.h"
#include "scripted_ui_services.h"
#include "test_images.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>

// A slot ending in _data fills the table for the slot of the same name. The other tests run once,
// and init() and cleanup() surround each run, so no test depends on the state another left in the
// fixture.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dispatcherCommitOrder_data();
    void dispatcherCommitOrder();
    void unknownKeyDoesNothing();
    void newAsksAndKeepsFileName();
    void languageSwitchAndBack();
    void undoStepsFollowTheLanguage();
    void portPanel();
    void titleAndPanelFollowTheWorkspace();
    void channelWindowToggle();
    void statusBarGestureTogglesTestMode();
    void gestureText_data();
    void gestureText();
    void preferencesAtStart_data();
    void preferencesAtStart();
    void startExitStart();
    void languageOfOneRun_data();
    void languageOfOneRun();
    void languageMenuListsEveryLanguage();
    void languageOtherThanChineseSavedByName();
    void aboutText();
    void iconsComeAfterTheFirstFrame();
    void windowFitsTheScreen();
    void everyMenuEntryHasItsOwnAccessKey();

private:
    // The band is needed as well as the key because one key can stand in two places: miUndo is
    // found both in miEdit, the menu, and in tlbAction, the toolbar.
    QAction *tool(const char *band, const char *key) const
    {
        return m_window->commandBar()->tool(QLatin1String(band), QLatin1String(key));
    }

    // Owner of everything the plain pointers below refer to. They are set again in init() and must
    // not be used after cleanup().
    std::unique_ptr<MainWindowFixture> m_fixture;
    Workspace *m_workspace = nullptr;
    ScriptedUiServices *m_ui = nullptr;
    MainWindow *m_window = nullptr;
    // Stands in for the channel window and logs the calls it gets in order, which is what the
    // dispatcher tests compare.
    ChannelSpy *m_channels = nullptr;
};

void TestMainWindow::initTestCase()
{
    // Set before the settings are configured, to keep standard locations away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

void TestMainWindow::init()
{
    // The window is built from empty settings, which the tests rely on when they expect COM1 and
    // English at the start.
    QSettings().clear();
    m_fixture = std::make_unique<MainWindowFixture>();
    m_workspace = &m_fixture->workspace;
    m_ui = &m_fixture->ui;
    m_window = &m_fixture->window;
    m_channels = &m_fixture->channels;
}

void TestMainWindow::cleanup()
{
    // Destroys the window and its helpers now, not at the next init(), so a timer bound to the
    // window cannot fire into the next test.
    m_fixture.reset();
}

// Every command closes an open cell editor first and gives the grid the keyboard afterwards.
void TestMainWindow::dispatcherCommitOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("calls");
    // The expected log of a command that does not touch the channel window itself. The list is
    // compared whole, so an extra call or a changed order fails too.
    const QStringList plain = {u"finishCellEdit"_qs, u"focusGrid"_qs};
    QTest::newRow("print") << u"miPrint"_qs << plain;
    QTest::newRow("write") << u"miWrite"_qs << plain;
    QTest::newRow("key") << u"miKey"_qs << plain;
    QTest::newRow("read") << u"miRead"_qs << plain;
    QTest::newRow("model") << u"miModel"_qs << plain;
    QTest::newRow("chinese") << u"miChinese"_qs << plain;
    // The command's own call falls between the two common ones: the editor is closed while the
    // window is still showing.
    QTest::newRow("channel window hides")
        << u"miCH-Information"_qs
        << QStringList {u"finishCellEdit"_qs, u"hide"_qs, u"focusGrid"_qs};
}

void TestMainWindow::dispatcherCommitOrder()
{
    QFETCH(QString, key);
    // Rows that ask nothing leave this answer unused; the next row has a new fixture and a new
    // queue.
    m_ui->answers.enqueue(UiServices::Cancel); // Read and Write ask before they open a port
    // Must be set before dispatch(), which does not return while a modal dialog runs. The dialog's
    // own event loop fires the timer.
    QTimer::singleShot(0, m_window, [] { // the dialogs open modally: the user cancels them
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
        else if (QWidget *window = QApplication::activeModalWidget())
            window->close();
    });
    m_window->dispatch(key);
    QTEST(m_channels->log, "calls");
}

void TestMainWindow::unknownKeyDoesNothing()
{
    m_window->show();
    // An unknown key still passes through the common frame of a command, so both calls are logged
    // though nothing happens between them.
    m_window->dispatch(u"miNoSuchTool"_qs);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_channels->log, (QStringList {u"finishCellEdit"_qs, u"focusGrid"_qs}));
}

void TestMainWindow::newAsksAndKeepsFileName()
{
    m_workspace->setFileName(u"/tmp/radio.dat"_qs);
    // One byte is changed so that a cleared image can be told from an untouched one.
    m_workspace->edit({}, [](MemoryImage &image) { image.set(0x000, 0x05); });
    // First round: after Cancel the changed byte must still be there. The question itself is
    // checked from the record of shown messages.
    m_ui->answers.enqueue(UiServices::Cancel);
    m_window->dispatch(u"miNew"_qs);
    QCOMPARE(m_workspace->image().at(0x000), quint8(0x05));
    const UiServices::Message asked = m_ui->shown.at(0);
    QCOMPARE(asked.textId, TextId::AllDataWillBeCleared);
    QCOMPARE(asked.title, u"Alert!"_qs);
    QCOMPARE(asked.icon, UiServices::Icon::Warning);
    QCOMPARE(asked.buttons, UiServices::Ok | UiServices::Cancel);
    // Cancel is the default, so pressing Return without reading does not clear the data.
    QCOMPARE(asked.defaultButton, UiServices::Cancel);

    // Second round: Ok replaces the image with the default one, but the file name stays.
    m_ui->answers.enqueue(UiServices::Ok);
    m_window->dispatch(u"miNew"_qs);
    QCOMPARE(m_workspace->image(), defaultImage());
    QCOMPARE(m_workspace->state().fileName, u"/tmp/radio.dat"_qs);
}

void TestMainWindow::languageSwitchAndBack()
{
    // What a user sees of one action. The defaulted comparison covers all three members, so a
    // wrong check mark counts as much as a wrong text.
    struct Seen
    {
        QString text, toolTip;
        bool checked;
        bool operator==(const Seen &) const = default;
    };
    // Walks the captions of the menus and the tooltips of the toolbar in the order of the command
    // table. Two snapshots can therefore be compared entry by entry.
    auto collect = [this] {
        QList<Seen> seen;
        const QList<CommandMenu> &table = MainWindow::commandTable();
        for (const QList<CommandBar::Caption> &list :
            {CommandBar::menuCaptions(table), CommandBar::toolbarTooltips(table)}) {
            for (const CommandBar::Caption &c : list) {
                const QAction *a = m_window->commandBar()->tool(c.band, c.key);
                seen.append({a->text(), a->toolTip(), a->isChecked()});
            }
        }
        return seen;
    };
    // Taken before the first switch; the last checks demand exactly this list again, so a text
    // left in Chinese anywhere would show.
    const QList<Seen> english = collect();
    m_window->dispatch(u"miChinese"_qs);
    QCOMPARE(tool("miProgram", "miNons")->text(), u"非标哑音(&N)"_qs);
    QCOMPARE(tool("tlbAction", "miRead")->toolTip(), u"读取"_qs);
    QVERIFY(tool("miLanguage", "miChinese")->isChecked());
    QVERIFY(!tool("miLanguage", "miEnglish")->isChecked());
    QCOMPARE(m_workspace->tones().name(0), u"无"_qs);
    QVERIFY(collect() != english);
    // The status bar speaks the interface's language: the port as the port dialog names it,
    // the date as Chinese writes it.
    const auto statusTexts = [this] {
        // The labels are read anew at each call, because their texts change with port and
        // language.
        QStringList texts;
        for (const QLabel *panel : m_window->statusBar()->findChildren<QLabel *>())
            texts.append(panel->text());
        return texts;
    };
    // Read once and used for both languages, so the two expected dates name the same day.
    const QDate today = QDate::currentDate();
    QVERIFY(statusTexts().contains(u"端口1"_qs));
    QVERIFY(
        statusTexts().contains(QLocale(QLocale::Chinese).toString(today, QLocale::ShortFormat)));
    // A port change while Chinese is showing must use the Chinese name too, not only the switch
    // itself.
    m_workspace->setPortNumber(2);
    QVERIFY(statusTexts().contains(u"端口2"_qs));
    m_window->dispatch(u"miEnglish"_qs);
    QVERIFY(statusTexts().contains(u"COM2"_qs));
    // English uses the default locale's date form, while Chinese above uses a Chinese locale of
    // its own.
    QVERIFY(statusTexts().contains(QLocale().toString(today, QLocale::ShortFormat)));
    m_workspace->setPortNumber(1);
    QVERIFY(collect() == english);
    QVERIFY(tool("miLanguage", "miEnglish")->isChecked());
    QVERIFY(!tool("miLanguage", "miChinese")->isChecked());
}

// Steps made in Chinese are named in English after a switch, in the Edit menu and the toolbar,
// and back: a step's name is kept as its text and arguments (a number, a column's caption).
void TestMainWindow::undoStepsFollowTheLanguage()
{
    // A programmed image gives channel 3 something to move.
    m_workspace->replaceImage(programmedImage(), Workspace::Replacement::Clean);
    m_window->dispatch(u"miChinese"_qs);
    ChannelEdits(*m_workspace).moveDown(3);
    // Validating a cell's text also stores it, which makes the second step of the history.
    CellEditRules(*m_workspace).validateText({5, ChannelColumn::Rx}, u"146.52"_qs);
    // Leaves one step on each side: the move can be undone and the edit redone, so both captions
    // can be checked at once.
    m_workspace->undo();
    // Chinese captions carry the access key in brackets at the end, after the step's name; the
    // English ones mark a letter of the first word.
    QCOMPARE(tool("miEdit", "miUndo")->text(), u"撤销 信道 3 下移(&U)"_qs);
    QCOMPARE(tool("miEdit", "miRedo")->text(), u"重做 编辑信道 5 接收频率(&R)"_qs);

    m_window->dispatch(u"miEnglish"_qs);
    QCOMPARE(tool("miEdit", "miUndo")->text(), u"&Undo Move channel 3 down"_qs);
    QCOMPARE(tool("miEdit", "miRedo")->text(), u"&Redo Edit channel 5 Rx Freq"_qs);
    // The tooltip has the same words without the access key's ampersand.
    QCOMPARE(tool("tlbAction", "miUndo")->toolTip(), u"Undo Move channel 3 down"_qs);
    // With the edit done again, it is the newest step and so the one that undo names.
    m_workspace->redo();
    QCOMPARE(m_workspace->history().undoText(), u"Edit channel 5 Rx Freq"_qs);
    // No step is made between the two switches, so the changed name can only come from the stored
    // text and arguments.
    m_window->dispatch(u"miChinese"_qs);
    QCOMPARE(m_workspace->history().undoText(), u"编辑信道 5 接收频率"_qs);
}

void TestMainWindow::portPanel()
{
    QCOMPARE(m_window->portPanel()->text(), u"COM1"_qs);
    // The port changes before the language here, and one check at the end covers both; the next
    // test checks each change alone.
    m_workspace->setPortNumber(12);
    m_window->dispatch(u"miChinese"_qs);
    QCOMPARE(m_window->portPanel()->text(), u"端口12"_qs);
}

// Port, language, model, file name and limits change through the workspace alone; the title
// and the port panel follow its signals.
void TestMainWindow::titleAndPanelFollowTheWorkspace()
{
    // Counts model changes for the end of this test, where the same model is set twice.
    QSignalSpy models(m_workspace, &Workspace::modelChanged);
    m_workspace->setPortNumber(7);
    QCOMPARE(m_window->portPanel()->text(), u"COM7"_qs);
    // Set on the workspace, not by the menu command: the panel and the menu's check mark must
    // follow all the same.
    m_workspace->setLanguage(1);
    QCOMPARE(m_window->portPanel()->text(), u"端口7"_qs); // as the port dialog names it
    QVERIFY(tool("miLanguage", "miChinese")->isChecked());
    m_workspace->setPortNumber(3);
    QCOMPARE(m_window->portPanel()->text(), u"端口3"_qs);
    m_workspace->setFileName(uR"(C:\radios\)"_qs);
    QCOMPARE(m_window->windowTitle(), uR"(ZR47[100 - 550 MHz]{ FileName: C:\radios])"_qs);
    // Only the range in the title may change; the file name stays as set.
    m_workspace->setFrequencyLimits({.checkLow = 136, .checkHigh = 174, .low = 136, .high = 174});
    QCOMPARE(m_window->windowTitle(), uR"(ZR47[136 - 174 MHz]{ FileName: C:\radios])"_qs);
    // Without arguments the standard limits come back, so the title reads 100 - 550 MHz again.
    m_workspace->setFrequencyLimits();
    m_workspace->setFileName(u"/home/u/radio.dat"_qs);
    QCOMPARE(m_window->windowTitle(), u"ZR47[100 - 550 MHz]{ FileName: /home/u/radio.dat]"_qs);
    m_workspace->setModel(2);
    // Setting the value it already has must raise no second signal.
    m_workspace->setModel(2);
    QCOMPARE(models.size(), 1);
    QCOMPARE(m_workspace->state().model, 2);
}

void TestMainWindow::channelWindowToggle()
{
    QAction *info = tool("miProgram", "miCH-Information");
    QVERIFY(info->isChecked());
    // The check mark follows the window's state: the first click hides it and the second shows it
    // again.
    info->trigger(); // a click as the menu delivers it
    QVERIFY(!info->isChecked());
    info->trigger();
    QVERIFY(info->isChecked());
    // One hide and one show make 2. Filtering leaves out the finishCellEdit and focusGrid entries
    // that each command adds.
    QCOMPARE(
        m_channels->log.filter(u"show"_qs).size() + m_channels->log.filter(u"hide"_qs).size(), 2);
}

void TestMainWindow::statusBarGestureTogglesTestMode()
{
    QAction *testMode = tool("miSetup", "miTestMode");
    QAction *separator = tool("miSetup", "miSeparator");
    QVERIFY(!testMode->isVisible());
    QWidget *bar = m_window->statusBar();
    // The right modifiers with the wrong button must reveal nothing.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!testMode->isVisible());
    // The whole gesture reveals the tool together with the line above it.
    QTest::mouseClick(bar, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(testMode->isVisible());
    QVERIFY(separator->isVisible());
    // The line is drawn as a line: no entry of the menu shows a key as its caption.
    QVERIFY(separator->isSeparator());
    // Separators must have no text, and other entries must not show a raw key, which would begin
    // with mi.
    for (const QAction *entry : m_window->menuBar()->findChild<QMenu *>(u"miSetup"_qs)->actions()) {
        QVERIFY2(entry->isSeparator() ? entry->text().isEmpty() : !entry->text().startsWith(u"mi"),
            qPrintable(entry->text()));
    }
    // The revealed tool opens the test-mode dialog, modal.
    QString opened;
    // Set before the trigger, since the dialog is modal. If no dialog of this type opens, the
    // title stays empty and the comparison below fails.
    QTimer::singleShot(0, m_window, [&opened] {
        if (auto *dialog = qobject_cast<TuningDialog *>(QApplication::activeModalWidget())) {
            opened = dialog->windowTitle();
            dialog->reject();
        }
    });
    testMode->trigger();
    QCOMPARE(opened, u"Test Mode"_qs);
    // Changed while the window is open: the next click already goes by the new gesture, so the
    // setting is read at the click. The old gesture then leaves the tool visible, and the new one
    // hides it.
    QSettings().setValue(SettingsKeys::TestModeGesture, u"Alt+MiddleButton"_qs);
    QTest::mouseClick(bar, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(testMode->isVisible());
    QTest::mouseClick(bar, Qt::MiddleButton, Qt::AltModifier);
    QVERIFY(!testMode->isVisible());
    QVERIFY(!separator->isVisible());
}

void TestMainWindow::gestureText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parsed");
    // A valid text comes back unchanged, so reading and writing use the same spelling.
    QTest::newRow("default") << u"Ctrl+Shift+RightButton"_qs << u"Ctrl+Shift+RightButton"_qs;
    QTest::newRow("case and blanks") << u" alt + leftbutton"_qs << u"Alt+LeftButton"_qs;
    // Without a button the whole text is dropped: the result is the fallback, not Ctrl+Shift
    // joined to the fallback's button.
    QTest::newRow("no button") << u"Ctrl+Shift"_qs << u"Meta+MiddleButton"_qs;
    // One unknown word is enough to reject the text; the valid Ctrl is not kept.
    QTest::newRow("unknown word") << u"Ctrl+Wheel"_qs << u"Meta+MiddleButton"_qs;
    QTest::newRow("empty") << QString() << u"Meta+MiddleButton"_qs;
}

void TestMainWindow::gestureText()
{
    QFETCH(QString, text);
    // Chosen unlike the gestures in the table's valid rows, so a result shows whether the text was
    // parsed or replaced.
    const MouseGesture fallback {Qt::MiddleButton, Qt::MetaModifier};
    QTEST(MouseGesture::fromText(text, fallback).toText(), "parsed");
}

void TestMainWindow::preferencesAtStart_data()
{
    // An invalid QVariant means that the key is absent from the settings, which differs from a key
    // with a text.
    QTest::addColumn<QVariant>("model");
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<int>("expectedModel");
    QTest::addColumn<int>("expectedLanguage");
    QTest::addColumn<QString>("system"); // the system's locale
    QTest::newRow("first start") << QVariant() << QVariant() << 4 << 0 << u"C"_qs;
    // With nothing saved, the system's locale decides: zh_CN gives language 1, and fr_FR, which
    // has no translation, gives 0.
    QTest::newRow("first start on a Chinese system")
        << QVariant() << QVariant() << 4 << 1 << u"zh_CN"_qs;
    QTest::newRow("first start on a system without a translation")
        << QVariant() << QVariant() << 4 << 0 << u"fr_FR"_qs;
    // A saved choice wins over the system's locale.
    QTest::newRow("saved English on a Chinese system")
        << QVariant() << QVariant(u"0"_qs) << 4 << 0 << u"zh_CN"_qs;
    QTest::newRow("saved by locale name") << QVariant() << QVariant(u"de"_qs) << 4 << 2 << u"C"_qs;
    // A saved name that matches no language gives English, and does not fall back to the system's
    // Chinese.
    QTest::newRow("saved locale name not present")
        << QVariant() << QVariant(u"fr"_qs) << 4 << 0 << u"zh_CN"_qs;
    QTest::newRow("empty texts") << QVariant(u""_qs) << QVariant(u""_qs) << 4 << 0 << u"C"_qs;
    // Leading digits count and the rest is ignored: 7x gives 7. The next row, x7, has none and
    // gives 0.
    QTest::newRow("7x") << QVariant(u"7x"_qs) << QVariant(u"0"_qs) << 7 << 0 << u"C"_qs;
    QTest::newRow("x7") << QVariant(u"x7"_qs) << QVariant(u"1"_qs) << 0 << 1 << u"C"_qs;
    // 244 is 15 x 16 + 4, and the remainder 4 is the model. The language text 2 gives 0 here,
    // though the third language has index 2: that one is saved by its name, de.
    QTest::newRow("244 is model 4")
        << QVariant(u"244"_qs) << QVariant(u"2"_qs) << 4 << 0 << u"C"_qs;
}

void TestMainWindow::preferencesAtStart()
{
    QFETCH(QVariant, model);
    QFETCH(QVariant, language);
    QSettings settings;
    // Only valid values are written, so the other keys stay absent as on a first start.
    if (model.isValid())
        settings.setValue(u"Model"_qs, model);
    if (language.isValid())
        settings.setValue(u"Language"_qs, language);
    AppState state;
    QFETCH(QString, system);
    // The locale is passed in, so the result does not depend on the machine the test runs on.
    Preferences::read(settings, state, QLocale(system));
    QTEST(state.model, "expectedModel");
    QTEST(state.language, "expectedLanguage");
}

void TestMainWindow::startExitStart()
{
    {
        // The block ends the first program before the second one starts, so the settings alone
        // connect them.
        Application first;
        first.start();
        QCOMPARE(first.workspace().state().model, 4);
        first.mainWindow().dispatch(u"miChinese"_qs);
        first.mainWindow().close();
    }
    // The first run shows model 4 but leaves 255 behind, and the next start reads that as 15, the
    // remainder of 255 by 16.
    QCOMPARE(QSettings().value(u"Model"_qs).toString(), u"255"_qs);
    Application second;
    second.start();
    QCOMPARE(second.workspace().state().model, 15);
    QCOMPARE(second.workspace().state().language, 1);
    QCOMPARE(
        second.mainWindow().commandBar()->tool(u"miFile"_qs, u"miNew"_qs)->text(), u"新建(&N)"_qs);
    // The channel grid starts in the stored language too, headers and list words alike.
    const auto *form = second.mainWindow().findChild<ChannelWindow *>();
    // Stops here if the channel window is not found, before the pointer is used.
    QVERIFY(form);
    QCOMPARE(
        form->gridModel().headerData(ChannelColumn::Rx, Qt::Horizontal).toString(), u"接收频率"_qs);
    QCOMPARE(second.workspace().tones().name(0), u"无"_qs);
}

// zr47 --lang zh shows Chinese for that run and leaves the saved Language as it was; a
// language chosen in the menu during the run is the user's choice and is saved.
void TestMainWindow::languageOfOneRun_data()
{
    QTest::addColumn<QString>("menuChoice");
    QTest::addColumn<QString>("savedAfter");
    QTest::newRow("--lang zh only") << QString() << u"0"_qs;
    // Chinese is already showing when it is chosen, and the choice still has to be saved: 0
    // becomes 1.
    QTest::newRow("then Chinese from the menu") << u"miChinese"_qs << u"1"_qs;
}

void TestMainWindow::languageOfOneRun()
{
    QFETCH(QString, menuChoice);
    // English is saved beforehand, so a run that wrongly stored its own language would be noticed.
    QSettings().setValue(u"Language"_qs, u"0"_qs);
    {
        Application run;
        // The second argument is the language for this run, given by its index.
        run.start(QString(), 1);
        QCOMPARE(run.workspace().state().language, 1);
        QCOMPARE(
            run.mainWindow().commandBar()->tool(u"miFile"_qs, u"miNew"_qs)->text(), u"新建(&N)"_qs);
        if (!menuChoice.isEmpty())
            run.mainWindow().dispatch(menuChoice);
        run.mainWindow().close();
    }
    QTEST(QSettings().value(u"Language"_qs).toString(), "savedAfter");
}

// The Language menu has an entry for every language present, each in its own name, and each
// switches the whole interface; switching back gives the English texts again.
void TestMainWindow::languageMenuListsEveryLanguage()
{
    // The position in this list is the language's index, the number that setLanguage() takes and
    // the state holds. Names and keys below must keep the same order.
    const QStringList codes = m_workspace->texts().languageCodes();
    QCOMPARE(codes, QStringList({u"en"_qs, u"zh"_qs, u"de"_qs, u"en_XA"_qs, u"es"_qs, u"ru"_qs}));
    const QStringList names = {u"&English"_qs, u"中文(&Z)"_qs, u"&Deutsch"_qs, u"&ÉñĝĺîšĥÅÉÎ"_qs,
        u"E&spañol"_qs, u"&Русский"_qs};
    // The first two keys are words of their own; the later ones are miLanguage- followed by the
    // locale name.
    const QStringList keys = {u"miEnglish"_qs, u"miChinese"_qs, u"miLanguage-de"_qs,
        u"miLanguage-en_XA"_qs, u"miLanguage-es"_qs, u"miLanguage-ru"_qs};
    const QString englishNew = tool("miFile", "miNew")->text();
    for (int language = 0; language < codes.size(); ++language) {
        m_window->dispatch(keys[language]);
        QCOMPARE(m_workspace->state().language, language);
        QCOMPARE(
            tool("miFile", "miNew")->text(), m_workspace->texts().text(TextId::MenuNew, language));
        // Entries keep their own names whatever language is showing, and only the current one is
        // checked.
        for (int entry = 0; entry < codes.size(); ++entry) {
            QAction *item = m_window->commandBar()->tool(u"miLanguage"_qs, keys[entry]);
            QCOMPARE(item->text(), names[entry]);
            QCOMPARE(item->isChecked(), entry == language);
        }
    }
    m_window->dispatch(u"miEnglish"_qs);
    QCOMPARE(tool("miFile", "miNew")->text(), englishNew);
}

// A language after the first two is saved by its locale name and read back at the next start.
void TestMainWindow::languageOtherThanChineseSavedByName()
{
    {
        // Ends before the second program starts, so the language can reach it only through the
        // settings.
        Application first;
        first.start();
        first.mainWindow().dispatch(u"miLanguage-de"_qs);
        first.mainWindow().close();
    }
    QCOMPARE(QSettings().value(u"Language"_qs).toString(), u"de"_qs);
    Application second;
    second.start();
    // The name de is turned back into its index, 2, the third place in the list of languages.
    QCOMPARE(second.workspace().state().language, 2);
}

void TestMainWindow::aboutText()
{
    // The text's lines are parted by a carriage return and a line feed; splitting on both keeps
    // stray characters out of the comparisons.
    const QStringList english = AboutDialog::aboutText(*m_workspace).split(u"\r\n"_qs);
    QCOMPARE(english.size(), 6);
    QCOMPARE(english.at(0), u"  ZR47 Software"_qs);
    QCOMPARE(english.at(1), u"   Version 1.00"_qs);
    QCOMPARE(english.at(3), u"   Released 2013-12-12"_qs);
    // How the memory map opens, with the gesture the settings hold.
    QCOMPARE(AboutDialog::memoryMapNote(*m_workspace),
        u"Memory map (the radio's bytes): Ctrl+Shift+RightButton on CH Del in the channel "
        "window."_qs);
    // The note is built at each call, so a changed gesture appears without a restart. The button's
    // name follows the language, while the gesture's text stays as it is stored.
    QSettings().setValue(SettingsKeys::MemoryMapGesture, u"Alt+MiddleButton"_qs);
    m_workspace->setLanguage(1);
    const QStringList chinese = AboutDialog::aboutText(*m_workspace).split(u"\r\n"_qs);
    QCOMPARE(chinese.at(1), u"   版本1.00"_qs);
    const QString note = AboutDialog::memoryMapNote(*m_workspace);
    QVERIFY2(
        note.contains(u"Alt+MiddleButton"_qs) && note.contains(u"信道删除"_qs), qPrintable(note));
    QSettings().remove(SettingsKeys::MemoryMapGesture);
    // Built after the switch to Chinese, so its title must already be in that language.
    AboutDialog dialog(*m_workspace);
    QCOMPARE(dialog.windowTitle(), u"关于 ZR47"_qs);
}

// The toolbar starts with blank icons of the final size (its layout does not move) and the
// style's icons replace them once the window has painted, with the program's icon.
void TestMainWindow::iconsComeAfterTheFirstFrame()
{
    QToolBar *toolbar = m_window->commandBar()->toolbar();
    // An icon counts as drawn if any pixel of its 16-pixel picture is not fully transparent. A
    // null check would not do, because the blank icons are real pictures too.
    const auto drawn = [](QAction *action) {
        const QImage image = action->icon().pixmap(16).toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
            }
        }
        return false;
    };
    QAction *open = tool("tlbAction", "miOpen");
    QVERIFY(!drawn(open));
    // Measured with the blank icons in place; the last line demands the same height with the real
    // ones.
    const int height = toolbar->sizeHint().height();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The icons arrive some time after the window is exposed, so this waits for them instead of
    // looking once.
    QTRY_VERIFY(drawn(open));
    for (QAction *action : toolbar->actions())
        QVERIFY2(action->isSeparator() || drawn(action), qPrintable(action->objectName()));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(toolbar->sizeHint().height(), height);
}

// A 1600 x 1000 screen at scale 1.5 is 1066 x 666 pixels to the program: the window (913 x 711
// as standard) and room for its frame stay on it.
void TestMainWindow::windowFitsTheScreen()
{
    const QRect available(0, 0, 1066, 666);
    m_window->fitInto(available);
    // Before the first show the position is the frame's corner; the frame has a title bar and
    // borders of four pixels.
    const int title = m_window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The position is the frame's corner only before the first show, so the sum below depends on
    // the window still being hidden.
    QVERIFY(!m_window->isVisible());
    // The frame adds two borders of four pixels to the width, which makes 8, and the title bar and
    // the same 8 to the height.
    QVERIFY(available.contains(QRect(m_window->pos(), m_window->size() + QSize(8, title + 8))));
}

// In both languages: the menu bar's menus, and the entries of each menu, each with an access
// key of its own.
void TestMainWindow::everyMenuEntryHasItsOwnAccessKey()
{
    for (int language : {0, 1}) {
        m_workspace->setLanguage(language);
        // The captions are set again for this language before they are read.
        m_window->setInterfaceTexts();
        // Faults are gathered over all menus and reported together, so one run names every caption
        // to change.
        QStringList found;
        QList<QList<QAction *>> menus {m_window->menuBar()->actions()};
        // The search goes down the whole tree, so submenus are checked as well. Each list is
        // checked by itself, since the same key may serve in two different menus.
        for (QMenu *menu : m_window->menuBar()->findChildren<QMenu *>())
            menus.append(menu->actions());
        for (const QList<QAction *> &actions : menus) {
            found.append(Mnemonics::clashes(Mnemonics::ofActions(actions)));
            for (QAction *action : actions) {
                // Separators and entries that are disabled or hidden need no key, as they cannot
                // be chosen.
                if (!action->isSeparator() && action->isEnabled() && action->isVisible()
                    && Mnemonics::of(action->text()).isNull())
                    found.append(u"no key: "_qs + action->text());
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(u"%1: %2"_qs.arg(language).arg(found.join(u"; "_qs))));
    }
}

// Supplies main() with the application object that the widgets need. The moc output follows
// because the class is declared in this source file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
