/*
 * Operates a batch edit window with simulated clicks and keys, then checks its controls, the
 * messages it raises and the channels that Apply writes. init() gives each test a new workspace,
 * scripted message services and a window inside an MDI area, so no input carries over. The tests
 * reach controls by object name, act mostly through click() and typeInto(), and read results from
 * ChannelRows or the recorded messages. toolCheckFollowsTheWindow() builds a whole main window
 * instead, because the checked tool belongs to its command bar.
 */
#include "channel_test_rows.h"
#include "gui/app/application.h"
#include "gui/app/command_bar.h"
#include "gui/channels/batch_text_box.h"
#include "gui/channels/batch_window.h"
#include "main_window_fixture.h"
#include "model/edits/workspace.h"
#include "model/texts/text_ids.h"
#include "named_child.h"
#include "scripted_ui_services.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// The batch edit window driven as a user drives it: clicks on its options, keys typed into
// its boxes, Apply, and its open state on the main window's "miBatchEdit".
class TestBatchWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensInItsInitialState();
    void userFillsThreeChannels();
    void unsetUserToneIsToldOnce_data();
    void unsetUserToneIsToldOnce();
    void enablingRules();
    void enterValidatesWarnsAndMovesOn();
    void rangeBoxKeys();
    void applyValidatesBoxesLeftWithoutEnter();
    void languageSwitchRefreshesTheWindow();
    void windowFitsItsTextsAfterEachSwitch();
    void toolCheckFollowsTheWindow();

private:
    template<typename T> T *child(const char *name) const { return namedChild<T>(m_window, name); }
    BatchTextBox *box(const char *name) const { return child<BatchTextBox>(name); }
    QRadioButton *option(const char *name) const { return child<QRadioButton>(name); }
    void typeInto(const char *name, const QString &keys, bool enter = true);
    void click(const char *name);

    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ScriptedUiServices> m_ui;
    std::unique_ptr<QMdiArea> m_area;
    // Owned by m_area once added to it, so it must not be deleted here; the pointer is stale
    // between cleanup() and the next init().
    BatchWindow *m_window = nullptr;
};

void TestBatchWindow::initTestCase()
{
    // Test mode goes on before the settings are configured, so that standard paths asked for from
    // then on lead to test directories and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

// Qt Test calls this before each test function and again for each data row.
void TestBatchWindow::init()
{
    m_workspace = std::make_unique<Workspace>();
    m_ui = std::make_unique<ScriptedUiServices>();
    m_area = std::make_unique<QMdiArea>();
    m_area->resize(900, 700);
    m_window = new BatchWindow(*m_workspace, *m_ui);
    m_area->addSubWindow(m_window);
    m_area->show();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
}

void TestBatchWindow::cleanup()
{
    // The area goes first because it deletes the window, which was built on references to the
    // services and the workspace.
    m_area.reset();
    m_ui.reset();
    m_workspace.reset();
}

// Replaces the box's whole content, as the keys overwrite the selection. With `enter` false the
// text stays as typed, without the Return that confirms it, for tests of what happens while typing
// or at Apply.
void TestBatchWindow::typeInto(const char *name, const QString &keys, bool enter)
{
    BatchTextBox *target = box(name);
    target->setFocus();
    target->selectAll();
    QTest::keyClicks(target, keys);
    if (enter)
        QTest::keyClick(target, Qt::Key_Return);
}

// Looks the control up as a QAbstractButton, so radio buttons, check boxes and push buttons all
// work. It is a real mouse click, so a disabled button ignores it.
void TestBatchWindow::click(const char *name)
{
    QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
}

void TestBatchWindow::opensInItsInitialState()
{
    QCOMPARE(m_window->windowTitle(), u"Batch ChannelEdit"_qs);
    QVERIFY(option("allChannels")->isChecked());
    QVERIFY(!box("firstChannel")->isEnabled());
    QCOMPARE(box("firstChannel")->text() + u'-' + box("lastChannel")->text(), u"1-128"_qs);
    QCOMPARE(box("rxStart")->text(), u"100.00000"_qs);
    QCOMPARE(box("rxStep")->text(), u"0"_qs);
    QVERIFY(option("rxAscending")->isChecked());
    QVERIFY(option("txSameAsRx")->isChecked());
    for (const char *disabled : {"txOffset", "txStart", "txStep"})
        QVERIFY2(!box(disabled)->isEnabled(), disabled);
    QCOMPARE(box("txOffset")->text(), u"0.00000"_qs);
    QCOMPARE(box("txStart")->text(), u"100.00000"_qs);
    QCOMPARE(child<QComboBox>("decodeTone")->currentText(), u"None"_qs);
    QCOMPARE(child<QComboBox>("decodeTone")->count(), 313);
    QVERIFY(!child<QComboBox>("encodeTone")->isEnabled());
    QVERIFY(!child<QCheckBox>("encodeRandom")->isEnabled());
    QCOMPARE(child<QComboBox>("txPower")->currentText(), u"High"_qs);
    QCOMPARE(child<QComboBox>("busyLockout")->currentText(), u"No"_qs);
    QCOMPARE(child<QComboBox>("vox")->currentText(), u"No"_qs);
    QCOMPARE(child<QComboBox>("beatShift")->itemText(2), u"Beat Shift2"_qs);
    QCOMPARE(box("channelName")->text(), QString());
}

void TestBatchWindow::userFillsThreeChannels()
{
    click("fromChannel");
    typeInto("firstChannel", u"1"_qs);
    typeInto("lastChannel", u"3"_qs);
    typeInto("rxStart", u"145"_qs);
    // The step is in kHz: 145 MHz plus 12.5 kHz gives 145.01250 for channel 2 and 145.02500 for
    // channel 3.
    typeInto("rxStep", u"12.5"_qs);
    QComboBox *decode = child<QComboBox>("decodeTone");
    decode->setFocus();
    // One step down from None is the first tone, 67.0. The interval of 2 then moves two list
    // entries per channel, giving 71.9 and 77.0.
    QTest::keyClick(decode, Qt::Key_Down);
    typeInto("decodeInterval", u"2"_qs);
    typeInto("channelName", u"rpt"_qs);
    click("applyButton");

    // TX and the encode tone were left alone, so they repeat RX and the decode tone in each row.
    // The name typed as "rpt" is stored in capitals.
    const ChannelRows table(*m_workspace);
    QCOMPARE(
        rowCells(table, 1), u"145.00000|145.00000|67.0|67.0|High|Wide|Yes|Off|Off|Off|Off|RPT"_qs);
    QCOMPARE(
        rowCells(table, 2), u"145.01250|145.01250|71.9|71.9|High|Wide|Yes|Off|Off|Off|Off|RPT"_qs);
    QCOMPARE(
        rowCells(table, 3), u"145.02500|145.02500|77.0|77.0|High|Wide|Yes|Off|Off|Off|Off|RPT"_qs);
    // Channel 4 lies just past the range and must stay empty.
    QVERIFY(!table.isProgrammed(4));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestBatchWindow::unsetUserToneIsToldOnce_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << 0
                             << u"Channels 1-3 have the tone None: the user tone chosen for them "
                                "is not set (QT005)."_qs;
    QTest::newRow("Chinese") << 1 << u"信道 1-3 的哑音为无：为其选择的用户哑音未设置（QT005）。"_qs;
}

// A tone on a user slot that is not set is stored as None, and one message per Apply says
// which channels and why.
void TestBatchWindow::unsetUserToneIsToldOnce()
{
    QFETCH(int, language);
    QFETCH(QString, message);
    m_workspace->setLanguage(language);
    click("fromChannel");
    typeInto("firstChannel", u"1"_qs);
    typeInto("lastChannel", u"3"_qs);
    typeInto("rxStart", u"145"_qs);
    QComboBox *decode = child<QComboBox>("decodeTone");
    decode->setFocus();
    // Keys typed on the list select the entry that begins with them. The next check makes sure the
    // search ended on QT005 before Apply uses it.
    QTest::keyClicks(decode, u"QT005"_qs);
    QCOMPARE(decode->currentText(), u"QT005"_qs);
    click("applyButton");
    const ChannelRows table(*m_workspace);
    // The expected text is loaded in the row's language, so one check serves both rows.
    QCOMPARE(table.text(2, ChannelColumn::Decode), m_workspace->loadText(TextId::NoneTone));
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(m_ui->shown[0].text, message);
}

void TestBatchWindow::enablingRules()
{
    click("txAtOffset"); // TX at an offset
    QVERIFY(box("txOffset")->isEnabled());
    QVERIFY(option("offsetMinus")->isEnabled());
    QVERIFY(!box("txStart")->isEnabled());
    QVERIFY(!option("txDescending")->isEnabled());
    // The offset and the minus sign are moved off their defaults so that the reset further down
    // has something to undo.
    typeInto("txOffset", u"5"_qs);
    click("offsetMinus");
    click("txFromStart"); // TX from its own start
    QVERIFY(!box("txOffset")->isEnabled());
    QVERIFY(box("txStep")->isEnabled());
    QVERIFY(option("txDescending")->isEnabled());
    click("txSameAsRx"); // back to TX = RX: everything reset
    QCOMPARE(box("txOffset")->text(), u"0.00000"_qs);
    QVERIFY(option("offsetPlus")->isChecked());

    click("decodeRandom");
    QVERIFY(!child<QComboBox>("decodeTone")->isEnabled());
    QVERIFY(!box("decodeInterval")->isEnabled());
    click("encodeFromStart");
    QVERIFY(child<QComboBox>("encodeTone")->isEnabled());
    QVERIFY(child<QCheckBox>("encodeRandom")->isEnabled());
    // Index 9, the interval 3 and the random check are all non-default values; choosing "same as
    // decode" must clear each of them.
    child<QComboBox>("encodeTone")->setCurrentIndex(9);
    typeInto("encodeInterval", u"3"_qs);
    click("encodeRandom");
    QVERIFY(!child<QComboBox>("encodeTone")->isEnabled());
    click("encodeSameAsDecode");
    QVERIFY(!child<QCheckBox>("encodeRandom")->isChecked());
    QCOMPARE(child<QComboBox>("encodeTone")->currentIndex(), 0);
    QCOMPARE(box("encodeInterval")->text(), u"0"_qs);
}

void TestBatchWindow::enterValidatesWarnsAndMovesOn()
{
    // 600 is above the upper limit: the box falls back to 550, warns once, and Enter still moves
    // the focus on.
    typeInto("rxStart", u"600"_qs);
    QCOMPARE(box("rxStart")->text(), u"550.00000"_qs);
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::FrequencyIsOutOfRange});
    QCOMPARE(m_ui->shown.at(0).title, u"ZR47"_qs);
    QCOMPARE(m_ui->shown.at(0).icon, UiServices::Icon::Warning);
    QVERIFY(!box("rxStart")->hasFocus());

    // An offset that would round up to the refused 100 MHz gets the same warning.
    click("txAtOffset");
    typeInto("txOffset", u"99.999"_qs);
    QCOMPARE(box("txOffset")->text(), u"99.99500"_qs);
    // Messages add up over the test, so the second warning makes a list of two.
    QCOMPARE(m_ui->shownIds(),
        QList<int>({TextId::FrequencyIsOutOfRange, TextId::FrequencyIsOutOfRange}));

    // What remains is 145.0031, which Enter settles to 145.00250.
    typeInto("rxStart", u"14x5.0031"_qs); // the letter is dropped
    QCOMPARE(box("rxStart")->text(), u"145.00250"_qs);
    // Dropping "*" leaves "abc%de", which is cut to five characters and put in capitals as
    // "ABC%D". No Enter is sent, so all of this happens while typing.
    typeInto("channelName", u"ab*c%de"_qs, false); // five characters at most, "*" dropped
    QCOMPARE(box("channelName")->text(), u"ABC%D"_qs);
    QTest::keyClick(box("channelName"), Qt::Key_Escape);
    QCOMPARE(box("channelName")->text(), u"ABC%D"_qs);

    QRadioButton *asc = option("rxAscending");
    asc->setFocus();
    // Enter moves on from an option button just as it does from a text box.
    QTest::keyClick(asc, Qt::Key_Return);
    QVERIFY(!asc->hasFocus());
}

void TestBatchWindow::rangeBoxKeys()
{
    // The range boxes are disabled while all channels are chosen, so this click has to come first.
    click("fromChannel");
    BatchTextBox *first = box("firstChannel");
    first->setFocus();
    // The box starts at 1. Up takes it to 128 and Down back to 1, so the two ends of the range are
    // joined.
    QTest::keyClick(first, Qt::Key_Up);
    QCOMPARE(first->text(), u"128"_qs);
    QTest::keyClick(first, Qt::Key_Down);
    QCOMPARE(first->text(), u"1"_qs);
    typeInto("firstChannel", u"2"_qs);
    // A last channel entered below the first pulls the first down with it: 2 and 1 become 1-1.
    typeInto("lastChannel", u"1"_qs);
    QCOMPARE(first->text() + u'-' + box("lastChannel")->text(), u"1-1"_qs);
    typeInto("lastChannel", u"999"_qs, false); // rewritten as it changes
    QCOMPARE(box("lastChannel")->text(), u"128"_qs);
    click("allChannels");
    QCOMPARE(first->text() + u'-' + box("lastChannel")->text(), u"1-128"_qs);
}

// Apply takes the boxes as Enter would have left them: a range in order, frequencies within
// the limits.
void TestBatchWindow::applyValidatesBoxesLeftWithoutEnter()
{
    click("fromChannel");
    // With 5 and 3 left unconfirmed, Apply writes channel 5 but neither 3 nor 6: the last channel
    // is raised to the first, unlike in rangeBoxKeys(), where Enter in the last box lowers the
    // first.
    typeInto("firstChannel", u"5"_qs, false);
    typeInto("lastChannel", u"3"_qs, false);
    // 50 is below the lower limit, so it is stored as 100.00000 after a single warning.
    typeInto("rxStart", u"50"_qs, false);
    click("applyButton");
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::FrequencyIsOutOfRange});
    const ChannelRows table(*m_workspace);
    QCOMPARE(table.text(5, ChannelColumn::Rx), u"100.00000"_qs);
    QVERIFY(!table.isProgrammed(3));
    QVERIFY(!table.isProgrammed(6));
}

void TestBatchWindow::languageSwitchRefreshesTheWindow()
{
    // A choice other than the first shows that the list gets its new texts without losing the
    // selected entry.
    child<QComboBox>("decodeTone")->setCurrentIndex(5);
    m_workspace->setLanguage(1);
    QCOMPARE(m_window->windowTitle(), u"信道批量编辑"_qs);
    QCOMPARE(option("allChannels")->text(), u"全部信道"_qs);
    QCOMPARE(child<QComboBox>("busyLockout")->currentText(), u"否"_qs);
    QCOMPARE(child<QComboBox>("decodeTone")->currentIndex(), 5);
    QCOMPARE(child<QComboBox>("decodeTone")->itemText(0), u"无"_qs);
    QCOMPARE(child<QPushButton>("applyButton")->text(), u"应用(&A)"_qs);
}

// After a switch to Chinese and back the window is as large as its texts need, as when it
// opens, so that Apply and Close stay inside it.
void TestBatchWindow::windowFitsItsTextsAfterEachSwitch()
{
    // The button's corner is mapped to window coordinates because its own position is relative to
    // its parent. The whole rectangle must fit, so a button that is partly cut off fails too.
    const auto inside = [this](const char *name) {
        QWidget *button = child<QWidget>(name);
        const QRect rect(button->mapTo(m_window, QPoint(0, 0)), button->size());
        return m_window->rect().contains(rect);
    };
    // Chinese first, then back to English, so the window has to adapt in both directions.
    for (int language : {1, 0}) {
        m_workspace->setLanguage(language);
        // Retried while events are processed, since the new size may arrive only after the layout
        // has handled the switch.
        QTRY_COMPARE(m_window->size(), m_window->sizeHint());
        QVERIFY2(
            inside("applyButton") && inside("closeButton"), qPrintable(QString::number(language)));
    }
}

// Open, close, open again; the Close button and the close box uncheck the tool too.
void TestBatchWindow::toolCheckFollowsTheWindow()
{
    // Cleared before the main window is built, so that nothing stored by an earlier run decides
    // how it starts.
    QSettings().clear();
    MainWindowFixture fixture;
    QAction *tool = fixture.window.commandBar()->tool(u"miProgram"_qs, u"miBatchEdit"_qs);
    const auto isOpen = [&fixture] {
        return fixture.window.batchWindow() != nullptr;
    };
    // The same command opens and closes the window, so three dispatches give open, closed, open.
    // The wait allows for a window that goes away only once events have run. The loop must end on
    // open, as the Close button is clicked next.
    for (bool open : {true, false, true}) {
        fixture.window.dispatch(u"miBatchEdit"_qs);
        QTRY_COMPARE(isOpen(), open);
        QCOMPARE(tool->isChecked(), open);
    }
    QTest::mouseClick(
        fixture.window.batchWindow()->findChild<QPushButton *>(u"closeButton"_qs), Qt::LeftButton);
    QTRY_VERIFY(!isOpen());
    QVERIFY(!tool->isChecked());
    fixture.window.dispatch(u"miBatchEdit"_qs);
    QTRY_VERIFY(isOpen());
    // close() stands in for the window's close box; the tool has to follow this way of closing as
    // well.
    fixture.window.batchWindow()->close();
    QTRY_VERIFY(!tool->isChecked());
}

QTEST_MAIN(TestBatchWindow)
#include "test_batch_window.moc"
