/*
 * Runs the tuning dialog against a fake serial link whose responder plays the radio, and checks
 * the controls, the session states and the requests written. init() builds the objects the dialog
 * depends on, makeDialog() puts the dialog on top of them, and cleanup() takes everything down
 * again. Language, port and open error are set before makeDialog(), while m_silent can change
 * during a test because the responder reads it for each request. Pressing Run enters test mode and
 * reads a value; moving the slider, OK, Cancel or closing then start further exchanges, which the
 * tests wait for with QTRY_COMPARE.
 */
#include "fake_serial_link.h"
#include "gui/tuning/tuning_dialog.h"
#include "model/edits/workspace.h"
#include "model/link/port_map.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/text_ids.h"
#include "model/texts/tuning_window_text_ids.h"
#include "named_child.h"
#include "scripted_ui_services.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using State = TuningSession::State;

namespace {

const QByteArray EntryCode = SettingsKeys::DefaultTestModeEntryCode;
// Given to the session by makeDialog() before an exchange starts. QTRY_COMPARE gives up after five
// seconds by default, so the state changes waited for have to come within that time.
const TuningTiming Quick {0, 50, 20, 0, 1};

} // namespace

// The tuning dialog over a scripted radio: its texts and rules, its states, and the exchanges
// its buttons and value controls start.
class TestTuningDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loads_data();
    void loads();
    void treeSetsTheRange();
    void valueText();
    void runAdjustOk_data();
    void runAdjustOk();
    void closingLeavesTestModeFirst_data();
    void closingLeavesTestModeFirst();
    void portCannotOpen_data();
    void portCannotOpen();
    void silentRadioIsReported();

private:
    // The dialog stays owned by the fixture, and the caller must not delete the returned pointer.
    TuningDialog *makeDialog();
    void clickNode(QTreeWidgetItem *node);
    void runToActive();
    bool choicesEnabled() const;

    QTemporaryDir *m_dir = nullptr;
    QSettings *m_settings = nullptr;
    Workspace *m_workspace = nullptr;
    ScriptedUiServices *m_ui = nullptr;
    FakeSerialLink *m_link = nullptr;
    // Null until makeDialog() is called, so cleanup() can delete it even when a test stopped
    // before that.
    TuningDialog *m_dialog = nullptr;
    // When true, the responder returns nothing to a request, including the entry code.
    bool m_silent = false;
};

void TestTuningDialog::init()
{
    m_dir = new QTemporaryDir;
    m_settings = new QSettings(m_dir->filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    // Port 1 is the one port given a device here; the test for a port without a device relies on
    // 20 having none.
    m_settings->setValue(PortMap::settingsKey(1), u"/dev/ttyFAKE"_qs);
    m_workspace = new Workspace;
    m_ui = new ScriptedUiServices;
    m_link = new FakeSerialLink;
    m_silent = false;
    // Plays the radio. The entry code gets eighteen 06 bytes, a request beginning with T gets a
    // value, and the rest get a single 06. DONE is tested first because it must stay unanswered
    // even when the radio is not silent. The value reply 54 80 00 carries 0x0080 with the low byte
    // first, the 128 seen after Run.
    m_link->responder = [this](const QByteArray &request) -> QByteArray {
        if (m_silent || request == "DONE")
            return {};
        if (request == EntryCode)
            return QByteArray(18, '\x06');
        return request.startsWith('T') ? QByteArray::fromHex("548000") : QByteArray("\x06");
    };
}

void TestTuningDialog::cleanup()
{
    // The dialog goes first because it works on the objects deleted after it. The settings go
    // before the directory, since QSettings may still write its file when destroyed. Setting the
    // pointer to null keeps the next cleanup() from deleting the same dialog again.
    delete m_dialog;
    m_dialog = nullptr;
    delete m_link;
    delete m_ui;
    delete m_workspace;
    delete m_settings;
    delete m_dir;
}

// Shows the dialog and makes it active, which the focus checks depend on. Call it once in a test,
// because a second call would overwrite the pointer to the first dialog.
TuningDialog *TestTuningDialog::makeDialog()
{
    m_dialog = new TuningDialog(*m_workspace, *m_ui, *m_settings, *m_link);
    m_dialog->session().setTiming(Quick);
    // QVERIFY expands to a plain return, which a function returning a pointer cannot use, so a
    // failure is logged as a warning.
    if (!showActive(*m_dialog))
        qWarning("the dialog did not become active");
    return m_dialog;
}

void TestTuningDialog::clickNode(QTreeWidgetItem *node)
{
    QTreeWidget *tree = m_dialog->tree();
    // The item rectangle is in viewport coordinates, so the click is sent there. A real click also
    // tests the handling that setting the current item in code could pass by.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

// Presses Run and waits until the session is ready for adjusting. This leaves two requests in
// m_link->written, the entry code and the read, which the tests skip with mid(2).
void TestTuningDialog::runToActive()
{
    m_dialog->runButton()->click();
    QTRY_COMPARE(m_dialog->session().state(), State::Active);
}

// True when the three groups are all enabled. A false result may mean that just one is disabled,
// so runAdjustOk() checks them one by one for the locked state.
bool TestTuningDialog::choicesEnabled() const
{
    return m_dialog->tree()->isEnabled() && m_dialog->frequencyFrame()->isEnabled()
        && m_dialog->widthFrame()->isEnabled();
}

// The first entry of nodes is the root and the others are its children in order. The captions must
// keep the order in which loads() collects them: window title, two frames, two buttons, two
// frequency options.
void TestTuningDialog::loads_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("English") << 0
                             << QStringList {u"Tuning Items"_qs, u"RF High Power"_qs,
                                    u"RF Mid Power"_qs, u"RF Low Power"_qs, u"Max Deviation"_qs,
                                    u"QT Deviation"_qs, u"DQT Deviation"_qs}
                             << QStringList {u"Test Mode"_qs, u"Test Frequency"_qs, u"W/N"_qs,
                                    u"&Run"_qs, u"&Close"_qs, u"Low"_qs, u"High"_qs};
    QTest::newRow("Chinese") << 1
                             << QStringList {u"调试项目"_qs, u"RF高功率"_qs, u"RF中功率"_qs,
                                    u"RF低功率"_qs, u"最大频偏"_qs, u"QT频偏"_qs, u"DQT频偏"_qs}
                             << QStringList {u"调试模式"_qs, u"测试频率"_qs, u"宽/窄"_qs,
                                    u"运行(&R)"_qs, u"退出(&C)"_qs, u"低"_qs, u"高"_qs};
}

void TestTuningDialog::loads()
{
    QFETCH(int, language);
    QFETCH(QStringList, nodes);
    QFETCH(QStringList, captions);
    m_workspace->setLanguage(language);
    TuningDialog *dialog = makeDialog();
    QTreeWidgetItem *root = dialog->tree()->topLevelItem(0);
    QStringList shown {root->text(0)};
    for (int i = 0; i < root->childCount(); ++i)
        shown.append(root->child(i)->text(0));
    QCOMPARE(shown, nodes);
    // The outer parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    QCOMPARE((QStringList {dialog->windowTitle(), dialog->frequencyFrame()->title(),
                 dialog->widthFrame()->title(), dialog->runButton()->text(),
                 dialog->closeButton()->text(), dialog->frequencyOption(0)->text(),
                 dialog->frequencyOption(1)->text()}),
        captions);
    QCOMPARE(dialog->tree()->currentItem(), root->child(0));
    QCOMPARE(dialog->valueFrame()->title(), nodes[1]);
    QVERIFY(dialog->frequencyOption(0)->isChecked());
    QVERIFY(dialog->widthOption(0)->isChecked());
    QCOMPARE(dialog->slider()->maximum(), 255);
    QCOMPARE(dialog->valueText()->text(), u"0"_qs);
    QVERIFY(choicesEnabled());
    // Every control a person can reach has a name for a screen reader.
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        // isVisibleTo() tells whether the widget would show whenever the dialog does, which skips
        // hidden helper widgets.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(dialog))
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
            widget->metaObject()->className());
    }
    QVERIFY(m_link->openedPorts.isEmpty()); // the port stays closed until Run
}

void TestTuningDialog::treeSetsTheRange()
{
    TuningDialog *dialog = makeDialog();
    QTreeWidgetItem *root = dialog->tree()->topLevelItem(0);
    clickNode(root->child(3));
    QCOMPARE(dialog->item(), TuningProtocol::TuningItem::MaxDeviation);
    QCOMPARE(dialog->valueFrame()->title(), u"Max Deviation"_qs);
    QCOMPARE(dialog->slider()->maximum(), 511);
    QCOMPARE(dialog->upDown()->maximum(), 511);
    // Setting one value control must carry the other two along; the spin box leads here, the
    // slider in runAdjustOk().
    dialog->upDown()->setValue(511);
    QCOMPARE(dialog->slider()->value(), 511);
    QCOMPARE(dialog->valueText()->text(), u"511"_qs);
    // The root stands for RF High Power; the value comes into its range.
    clickNode(root);
    QCOMPARE(dialog->tree()->currentItem(), root->child(0));
    QCOMPARE(dialog->item(), TuningProtocol::TuningItem::HighPower);
    QCOMPARE(dialog->slider()->maximum(), 255);
    QCOMPARE(dialog->upDown()->maximum(), 255);
    // The 511 set under Max Deviation is above the new maximum and is cut to 255, in the text as
    // well as in the controls.
    QCOMPARE(dialog->valueText()->text(), u"255"_qs);
}

void TestTuningDialog::valueText()
{
    TuningDialog *dialog = makeDialog();
    QLineEdit *text = dialog->valueText();
    text->setFocus();
    text->selectAll();
    QTest::keyClicks(text, u"9x9-9"_qs); // digits only, three at most
    // The x and the minus are dropped, leaving three nines. The field accepts 999 while typing,
    // and Enter brings it down to the maximum of 255.
    QCOMPARE(text->text(), u"999"_qs);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(dialog->slider()->value(), 255);
    QCOMPARE(text->text(), u"255"_qs);
    QVERIFY(m_link->written.isEmpty()); // Enter never presses Run: it moves on as Tab does
    QCOMPARE(QApplication::focusWidget(), dialog->upDown());
    // Escape takes back the typing: the value last read (0 before any read), and stays open.
    text->setText(u"12"_qs);
    QTest::keyClick(text, Qt::Key_Escape);
    // Escape goes back to the value read and not to the 255 committed above, as no read has taken
    // place.
    QCOMPARE(text->text(), u"0"_qs);
    QVERIFY(dialog->isVisible());
    // Losing the focus commits, as does a click on the frame.
    text->setFocus();
    text->selectAll();
    QTest::keyClicks(text, u"42"_qs);
    dialog->slider()->setFocus();
    QCOMPARE(dialog->slider()->value(), 42);
    text->setText(u"43"_qs);
    // The slider has held the focus since the step before, so it is the click that commits 43 and
    // not a loss of focus by the text field.
    QTest::mouseClick(dialog->valueFrame(), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(dialog->slider()->value(), 43);
    QCOMPARE(dialog->upDown()->value(), 43);
}

void TestTuningDialog::runAdjustOk_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("activeButtons");
    QTest::addColumn<QStringList>("idleButtons");
    QTest::newRow("English") << 0 << QStringList {u"&OK"_qs, u"&Cancel"_qs}
                             << QStringList {u"&Run"_qs, u"&Close"_qs};
    QTest::newRow("Chinese") << 1 << QStringList {u"确定(&O)"_qs, u"取消(&C)"_qs}
                             << QStringList {u"运行(&R)"_qs, u"退出(&C)"_qs};
}

// Follows one full run: enter, read, adjust to 200, then OK, which stores the value and leaves
// test mode with the dialog still open.
void TestTuningDialog::runAdjustOk()
{
    QFETCH(int, language);
    QFETCH(QStringList, activeButtons);
    QFETCH(QStringList, idleButtons);
    m_workspace->setLanguage(language);
    TuningDialog *dialog = makeDialog();
    runToActive();
    QCOMPARE(dialog->valueText()->text(), u"128"_qs);
    QCOMPARE(dialog->slider()->value(), 128);
    QCOMPARE(
        (QStringList {dialog->runButton()->text(), dialog->closeButton()->text()}), activeButtons);
    QVERIFY(!dialog->tree()->isEnabled());
    QVERIFY(!dialog->frequencyFrame()->isEnabled());
    QVERIFY(!dialog->widthFrame()->isEnabled());

    dialog->slider()->setValue(200);
    // The state is compared without waiting, so the slider must start the exchange before
    // setValue() returns.
    QCOMPARE(dialog->session().state(), State::Adjusting);
    QTRY_COMPARE(dialog->session().state(), State::Active);
    dialog->runButton()->click();
    // Both buttons are locked while the session ends, so a second click cannot start another
    // action between the requests.
    QVERIFY(!dialog->runButton()->isEnabled());
    QVERIFY(!dialog->closeButton()->isEnabled());
    QTRY_COMPARE(dialog->session().state(), State::Idle);
    // 200 is 0xC8 and travels low byte first as C8 00, at the end of the adjusting request and
    // again at the end of the one sent between done and DONE. That one comes from OK; the Cancel
    // test has nothing between the two.
    QCOMPARE(m_link->written.mid(2),
        (QList<QByteArray> {
            QByteArray::fromHex("4100C800"), "done", QByteArray::fromHex("5701AEE2C800"), "DONE"}));
    QCOMPARE(
        (QStringList {dialog->runButton()->text(), dialog->closeButton()->text()}), idleButtons);
    QVERIFY(choicesEnabled());
    QVERIFY(dialog->isVisible());
    QVERIFY(m_ui->shown.isEmpty());
}

void TestTuningDialog::closingLeavesTestModeFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Cancel button") << u"cancel"_qs << false;
    QTest::newRow("Escape") << u"escape"_qs << true;
    QTest::newRow("close box") << u"close"_qs << true;
}

// Three ways out of an active session send the same two requests. Cancel ends the session and
// keeps the dialog, while Escape and the close box close it as well.
void TestTuningDialog::closingLeavesTestModeFirst()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    TuningDialog *dialog = makeDialog();
    runToActive();
    dialog->slider()->setFocus();
    if (how == u"cancel")
        dialog->closeButton()->click();
    else if (how == u"escape")
        QTest::keyClick(dialog->slider(), Qt::Key_Escape);
    else
        dialog->close();
    QTRY_COMPARE(dialog->session().state(), State::Idle);
    // Waiting is needed because the window may close only after the leaving exchange has ended. A
    // dialog that ignored the request would stay visible and fail here.
    QTRY_COMPARE(dialog->isVisible(), !closes);
    QCOMPARE(m_link->written.mid(2), (QList<QByteArray> {"done", "DONE"}));
    if (closes)
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestTuningDialog::portCannotOpen_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("openError");
    QTest::addColumn<QString>("text");
    // The cause is taken from the device: the fake link's device does not exist.
    QTest::newRow("missing device") << 1 << u"No such file or directory"_qs
                                    << u"Cannot Open Communication Port.\n/dev/ttyFAKE does not "
                                       "exist: the adapter is not plugged in"_qs;
    // Port 20 has no entry in the settings, so the open error stays empty and the message names
    // the COM number in place of a device path.
    QTest::newRow("no device")
        << 20 << QString() << u"Cannot Open Communication Port.\nNo serial device for COM20."_qs;
}

void TestTuningDialog::portCannotOpen()
{
    QFETCH(int, port);
    QFETCH(QString, openError);
    QFETCH(QString, text);
    m_workspace->setPortNumber(port);
    m_link->openError = openError;
    TuningDialog *dialog = makeDialog();
    dialog->runButton()->click();
    // Counted straight after the click, so the failure must be reported before click() returns.
    QCOMPARE(m_ui->shown.size(), 1);
    // The start of the text is compared, which leaves room for more after it, and the full text is
    // printed if the check fails.
    QVERIFY2(m_ui->shown.first().text.startsWith(text), qPrintable(m_ui->shown.first().text));
    QCOMPARE(m_ui->shown.first().buttons, int(UiServices::Ok));
    QCOMPARE(dialog->session().state(), State::Idle);
    QCOMPARE(dialog->runButton()->text(), u"&Run"_qs);
    QVERIFY(choicesEnabled());
    QVERIFY(m_link->written.isEmpty());
}

// A radio silent at the entry is said not to answer; one that falls silent in test mode is
// sent Leave first, and when that goes unanswered too the user is told to switch it off and on.
void TestTuningDialog::silentRadioIsReported()
{
    m_silent = true;
    TuningDialog *dialog = makeDialog();
    dialog->runButton()->click();
    QCOMPARE(dialog->session().state(), State::Entering);
    QVERIFY(!dialog->tree()->isEnabled());
    QTRY_COMPARE(dialog->session().state(), State::Idle);
    // A single entry code is written: after the silence the session gives up and sends no leaving
    // request.
    QCOMPARE(m_link->written, QList<QByteArray> {EntryCode});
    QCOMPARE(m_ui->shownIds(), QList<int> {TextId::RadioDoesNotAnswer});
    QCOMPARE(m_ui->shown.first().text, u"The radio on /dev/ttyFAKE does not answer."_qs);

    m_silent = false;
    // Emptied so that mid(2) below skips the entry code and the read of this second run. The same
    // dialog must be able to run again after a failure.
    m_link->written.clear();
    runToActive();
    m_silent = true;
    dialog->slider()->setValue(200);
    // The count includes the message of the first part, so the new one is the second.
    QTRY_COMPARE(m_ui->shown.size(), 2);
    QCOMPARE(m_ui->shown.last().textId, int(TextId::RadioStillInTestMode));
    QVERIFY(m_ui->shown.last().text.contains(u"off and on"_qs));
    // With done unanswered, DONE is not sent, unlike in a normal ending.
    QCOMPARE(m_link->written.mid(2), (QList<QByteArray> {QByteArray::fromHex("4100C800"), "done"}));
    QCOMPARE(dialog->session().state(), State::Idle);
    QCOMPARE(dialog->runButton()->text(), u"&Run"_qs);
    QCOMPARE(dialog->closeButton()->text(), u"&Close"_qs);
    QVERIFY(choicesEnabled());
    // The port has to be closed even though the radio never confirmed leaving, otherwise the next
    // Run would find it still open.
    QVERIFY(!m_link->isOpen());
}

QTEST_MAIN(TestTuningDialog)
#include "test_tuning_dialog.moc"
