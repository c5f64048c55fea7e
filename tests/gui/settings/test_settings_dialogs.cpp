/*
 * Drives the options, key and user tone dialogs with synthetic typing, clicks and list choices,
 * then compares the workspace image with the bytes that should have been stored. Before a test
 * function or data row runs, init() makes a fresh Workspace on defaultImage() and an empty
 * ScriptedUiServices, which the dialog under test works on. The services record the messages shown
 * and give back the answers a test has queued, so an answer must be queued before the click that
 * raises its question. Controls are looked up by object name, so these names have to stay in step
 * with the dialogs.
 */
#include "channel_test_rows.h"
#include "gui/app/command_bar.h"
#include "gui/settings/key_dialog.h"
#include "gui/settings/options_dialog.h"
#include "gui/settings/user_tone_dialog.h"
#include "main_window_fixture.h"
#include "model/channels/channel_columns.h"
#include "model/channels/channel_record.h"
#include "model/channels/frequency.h"
#include "model/edits/cell_edit_rules.h"
#include "model/edits/workspace.h"
#include "model/settings/box_characters.h"
#include "model/settings/key_layout.h"
#include "model/settings/option_layout.h"
#include "model/texts/settings_dialogs_text_ids.h"
#include "model/texts/text_ids.h"
#include "named_child.h"
#include "scripted_ui_services.h"
#include "test_images.h"
#include "vfo_frequency_cases.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Id of the message expected when a user tone slot that is not defined is chosen in a list or
// found while the options are loaded.
constexpr int RefusedToneTextId = 1605;
// The image holds a user tone as this index less one, so the tests below write Qt003 - 1 = 52 for
// QT003. List entry 0 is the choice without a tone.
constexpr int Qt003 = 53; // tone table index of user CTCSS slot 3

// Moves the focus from box to next so that the check made on leaving runs. The box must hold the
// focus beforehand, otherwise it would not lose it here. A failed QVERIFY returns from this helper
// alone, and the calling test goes on to its next line.
void leave(QWidget *box, QWidget *next)
{
    QVERIFY(box->hasFocus());
    next->setFocus();
}

} // namespace

// The settings dialogs driven as a user drives them: typing, choosing, Enter, OK and Cancel.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after a test function, and again for a data row, so
    // no row sees what an earlier one stored.
    void init();
    void cleanup();

    void frequencyBoxesCheckOnLeaving_data();
    void frequencyBoxesCheckOnLeaving();
    void messageAndPasswordWriteWhenLeft();
    void userToneChoiceRefusedWhenSlotEmpty();
    void undefinedToneOnLoadBecomesNone();
    void enterMovesFocusAndCancelWritesNothing();
    void okStoresAndGridCommitKeepsIt();
    void toolCheckedWhileOpenAndLanguageFollows();

    void keyAssignment();
    void sameKeyFunctionsAskFirst();

    void userToneGridEditing();
    void userToneOkWithRefusedTextStays();
    void sameUserTonesAskFirst();
    void userToneUncheckedOpensNoEditor();
    void tabLeavesTheUserToneGridsAtOnce();
    void userToneOkUpdatesChannelGrid();

private:
    // Replaced in init(), so a test must not keep a reference into it beyond its own run. The
    // dialogs are locals of the tests and are gone before cleanup() releases it.
    std::unique_ptr<Workspace> m_workspace;
    ScriptedUiServices m_ui;
};

void TestSettingsDialogs::init()
{
    m_workspace = std::make_unique<Workspace>();
    m_workspace->replaceImage(defaultImage(), Workspace::Replacement::Clean);
    // Assigning a new object drops recorded messages and unused answers, which would otherwise
    // upset the counts and the replies of the next test.
    m_ui = ScriptedUiServices();
}

void TestSettingsDialogs::cleanup()
{
    m_workspace.reset();
}

void TestSettingsDialogs::frequencyBoxesCheckOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("shown");
    // The rule's own cases, those the box takes as typed (nine characters of digits, "." and
    // ","), with the 25K step for the 2.5 kHz unit and 12.5K for 6.25 kHz.
    constexpr int Step25K = 5;
    constexpr int Step12K5 = 4;
    for (const VfoFrequencyCase &c : vfoFrequencyCases()) {
        // A text that is too long or holds a character the box drops would arrive shortened, and
        // the expected result of the shared case would no longer belong to it. Dropped letters get
        // a row of their own below, where 1x45a arrives as 145 and is shown as 145.00000.
        if (c.typed.size() > OptionLayout::FrequencyTextLength
            || BoxCharacters::takenWhole(c.typed, BoxCharacters::frequency) != c.typed)
            continue;
        const int step = c.unit == Frequency::FineUnit ? Step12K5 : Step25K;
        QTest::newRow(c.tag) << c.typed << step << c.shown;
    }
    QTest::newRow("letters dropped") << u"1x45a"_qs << Step25K << u"145.00000"_qs;
}

// Types a frequency, leaves the box and checks the corrected text, then presses OK and reads the
// same text back from the image.
void TestSettingsDialogs::frequencyBoxesCheckOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(int, step);
    QFETCH(QString, shown);
    OptionsDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    auto *box = namedChild<QLineEdit>(&dialog, "vfo-a.freq");
    // The step is chosen before the typing because the expected text depends on it: the rows pair
    // the finer unit with 12.5K and the other with 25K.
    namedChild<QComboBox>(&dialog, "vfo-a.step")->setCurrentIndex(step);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, typed);
    leave(box, namedChild<QComboBox>(&dialog, "vfo-a.power"));
    QCOMPARE(box->text(), shown);

    // What the box shows is what OK stores.
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(OptionLayout::read(m_workspace->image()).vfo[0].frequency, shown);
}

// Unlike the other options, the message and the password reach the image as soon as their box is
// left, before OK.
void TestSettingsDialogs::messageAndPasswordWriteWhenLeft()
{
    OptionsDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    auto *message = namedChild<QLineEdit>(&dialog, "message");
    auto *password = namedChild<QLineEdit>(&dialog, "password");
    message->setFocus();
    QTest::keyClicks(message, u"ab.-1"_qs);
    // Small letters become capitals and the full stop is dropped, so five keys leave four
    // characters. They fill the first four of the bytes read below, and the fifth, which has no
    // character, reads 3F.
    QCOMPARE(message->text(), u"AB-1"_qs);
    leave(message, password);
    QCOMPARE(m_workspace->image().read(0xE9D, 5), QByteArray::fromHex("0A0B26013F"));
    QTest::keyClicks(password, u"7x"_qs);
    leave(password, message);
    // The x is dropped and the remaining 7 is filled up with zeros on the right. The image takes
    // one byte for a digit, hence 07 00 00 00.
    QCOMPARE(password->text(), u"7000"_qs);
    QCOMPARE(m_workspace->image().read(0xEA2, 4), QByteArray::fromHex("07000000"));

    // Cancel keeps what leaving the boxes wrote, and stores nothing else.
    const MemoryImage written = m_workspace->image();
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "cancelButton"), Qt::LeftButton);
    QCOMPARE(m_workspace->image(), written);
}

// Refusal is decided at the moment of choosing, from the image as it is then: the same dialog
// refuses a slot, and accepts it once the byte marking the slot has changed.
void TestSettingsDialogs::userToneChoiceRefusedWhenSlotEmpty()
{
    OptionsDialog dialog(*m_workspace, m_ui);
    auto *tx = namedChild<QComboBox>(&dialog, "vfo-a.tx-tone");
    QCOMPARE(tx->itemText(Qt003), u"QT003"_qs);
    tx->setCurrentIndex(Qt003);
    QCOMPARE(m_ui.shownIds(), QList<int> {RefusedToneTextId});
    QCOMPARE(m_ui.shown.at(0).title, u"ZR47"_qs);
    QCOMPARE(tx->currentIndex(), 0);

    // A clear bit marks a defined slot, counted from bit 0. 0xFB is 11111011 in binary, so bit 2
    // is clear and slot 3 is defined.
    setByte(*m_workspace, 0xF50, 0xFB); // slot 3 defined
    auto *rx = namedChild<QComboBox>(&dialog, "vfo-b.rx-tone");
    rx->setCurrentIndex(Qt003);
    QCOMPARE(rx->currentIndex(), Qt003);
    rx->setCurrentIndex(rx->findText(u"DT012N"_qs)); // slot 12 is bit 3 of 0xF53
    // A refused choice falls back to entry 0 and not to the earlier choice, which was QT003 here.
    QCOMPARE(rx->currentIndex(), 0);
    // The DCS marks start at 0xF52, eight slots to a byte. Slot 12 has offset 11, which is byte 1,
    // bit 3, and 0xF7 has just that bit clear.
    setByte(*m_workspace, 0xF53, 0xF7);
    rx->setCurrentIndex(rx->findText(u"DT012N"_qs));
    QCOMPARE(rx->currentText(), u"DT012N"_qs);
    // One message for the refused QT003 and one for the refused DT012N; the two accepted choices
    // add none.
    QCOMPARE(m_ui.shown.size(), 2);
}

void TestSettingsDialogs::undefinedToneOnLoadBecomesNone()
{
    // Both bytes are set before the dialog is built, because the tones are read and checked during
    // construction. The low three bits of 0x68 are 0, the mode this test starts from.
    setByte(*m_workspace, 0xE1C + 9, 0x68); // tone mode 0: CTCSS transmit tone
    setByte(*m_workspace, 0xE1C + 7, Qt003 - 1);
    OptionsDialog dialog(*m_workspace, m_ui);
    QCOMPARE(m_ui.shownIds(), QList<int> {RefusedToneTextId});
    QCOMPARE(namedChild<QComboBox>(&dialog, "vfo-a.tx-tone")->currentIndex(), 0);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    // OK stores the replacement as well: the three mode bits go from 0 to 6 and the tone byte from
    // 52 to 0, so the undefined slot does not come back on the next load.
    QCOMPARE(m_workspace->image().at(0xE1C + 9) & 7, 6);
    QCOMPARE(m_workspace->image().at(0xE1C + 7), 0);
}

void TestSettingsDialogs::enterMovesFocusAndCancelWritesNothing()
{
    // The spy is in place before the dialog exists, so a write during loading, on leaving the
    // unchanged frequency box or on Cancel would be counted.
    QSignalSpy changes(m_workspace.get(), &Workspace::imageChanged);
    OptionsDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    auto *box = namedChild<QLineEdit>(&dialog, "vfo-a.freq");
    box->setFocus();
    // In a dialog, Enter would normally press the default button. Here it has to move to the next
    // control and leave the dialog open, from a line edit and from a list alike.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), namedChild<QComboBox>(&dialog, "vfo-a.power"));
    QVERIFY(dialog.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), namedChild<QComboBox>(&dialog, "vfo-a.tx-tone"));
    namedChild<QComboBox>(&dialog, "battery-save")->setCurrentIndex(0);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "cancelButton"), Qt::LeftButton);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_workspace->image(), defaultImage());
}

// The channel edit made first must survive OK, which would fail if the dialog stored an image that
// lacked it.
void TestSettingsDialogs::okStoresAndGridCommitKeepsIt()
{
    ChannelRows grid(*m_workspace);
    grid.setText(1, ChannelColumn::Rx, u"145.00000"_qs);
    OptionsDialog dialog(*m_workspace, m_ui);
    namedChild<QComboBox>(&dialog, "battery-save")->setCurrentIndex(0);
    namedChild<QComboBox>(&dialog, "poweron-display")->setCurrentIndex(2);
    namedChild<QComboBox>(&dialog, "vfo-b.squelch")->setCurrentIndex(9);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    const MemoryImage stored = m_workspace->image();
    // The three choices land in parts of bytes: battery-save 0 in the lowest bit of 0xE9B,
    // poweron-display entry 2 as the value 1 in the top two bits of 0xE9A, and squelch 9 as the
    // upper hex digit of 0xE95.
    QCOMPARE(stored.at(0xE9B) & 1, 0);
    QCOMPARE(stored.at(0xE9A) >> 6, 1);
    QCOMPARE(stored.at(0xE95), quint8(0x95));
    QCOMPARE(grid.text(1, ChannelColumn::Rx), u"145.00000"_qs);

    // Reading the grid text must not write to the image.
    QCOMPARE(m_workspace->image(), stored);
}

void TestSettingsDialogs::toolCheckedWhileOpenAndLanguageFollows()
{
    MainWindowFixture fixture;
    QAction *tool = fixture.window.commandBar()->tool(u"miProgram"_qs, u"miFunctionSet"_qs);
    bool checkedWhileOpen = false;
    QString chineseTitle;
    // dispatch() does not return until the modal dialog closes, so the checks are queued first and
    // run in the event loop of the dialog. reject() at the end lets dispatch() return. The title
    // and the checked state are copied to locals because the dialog has closed by the time they
    // are compared.
    QTimer::singleShot(0, &fixture.window, [&] {
        auto *dialog = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        checkedWhileOpen = tool->isChecked();
        // The language changes while the dialog is open, so its title and list entries have to be
        // renewed in place.
        fixture.workspace.setLanguage(1);
        chineseTitle = dialog->windowTitle();
        QCOMPARE(namedChild<QComboBox>(dialog, "tot")->itemText(1), u"1分"_qs);
        QCOMPARE(namedChild<QComboBox>(dialog, "vfo-a.tx-tone")->itemText(0), u"无"_qs);
        dialog->reject();
    });
    fixture.window.dispatch(u"miFunctionSet"_qs);
    QVERIFY(checkedWhileOpen);
    QCOMPARE(chineseTitle, u"可选功能"_qs);
    QVERIFY(!tool->isChecked());
}

void TestSettingsDialogs::keyAssignment()
{
    {
        KeyDialog dialog(*m_workspace, m_ui);
        const QStringList shown
            = {u"Change A/B Freq"_qs, u"TDR"_qs, u"FM Radio"_qs, u"FlashLight"_qs};
        for (int key = 0; key < 4; ++key) {
            auto *list = namedChild<QComboBox>(
                &dialog, QByteArray("functionOfP" + QByteArray::number(key + 1)));
            QCOMPARE(list->currentText(), shown.at(key));
        }
        QVERIFY(showActive(dialog));
        auto *p3 = namedChild<QComboBox>(&dialog, "functionOfP3");
        // T is the first letter of TDR, entry 2, so a list with the usual keyboard search would
        // leave FM Radio, entry 1.
        p3->setFocus();
        QTest::keyClicks(p3, u"T"_qs); // typed letters choose nothing
        QCOMPARE(p3->currentIndex(), 1);
        p3->setCurrentIndex(3);
        namedChild<QComboBox>(&dialog, "functionOfP4")->setCurrentIndex(2);
        m_ui.answers.enqueue(UiServices::Ok); // P4 on TDR as P2: stored after the warning
        QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
        // Two keys share a byte, one hex digit for a key. P3 on entry 3 and P4 on entry 2 give
        // 0x32, while the byte at 0xE90 keeps the 2 for P2 on TDR.
        QCOMPARE(m_workspace->image().at(0xE94), quint8(0x32));
        QCOMPARE(m_workspace->image().at(0xE90), quint8(0x52));
    }
    {
        m_workspace->setLanguage(1);
        KeyDialog dialog(*m_workspace, m_ui);
        auto *p1 = namedChild<QComboBox>(&dialog, "functionOfP1");
        QCOMPARE(p1->itemText(0), u"扫描添加删除"_qs);
        QCOMPARE(p1->itemText(2), u"TDR"_qs);
        QCOMPARE(p1->itemText(3), u"1750Hz"_qs);
        QCOMPARE(dialog.windowTitle(), u"键设定"_qs);
        p1->setCurrentIndex(0);
        QTest::mouseClick(namedChild<QPushButton>(&dialog, "cancelButton"), Qt::LeftButton);
        // Entry 0 was chosen for P1, yet Cancel leaves the byte as the first dialog stored it.
        QCOMPARE(m_workspace->image().at(0xE90), quint8(0x52));
    }
}

// Two keys on one function is a warning: Cancel goes back, OK stores.
void TestSettingsDialogs::sameKeyFunctionsAskFirst()
{
    KeyDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    // In the default image P2 is on TDR, entry 2, so this one change is enough to make a pair.
    namedChild<QComboBox>(&dialog, "functionOfP3")->setCurrentIndex(2); // P3 on TDR, as P2
    m_ui.answers.enqueue(UiServices::Cancel);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(m_ui.shownIds(), QList<int> {TextId::SameKeyFunctions});
    QCOMPARE(m_ui.shown.at(0).text,
        u"Some keys have the same function:\nP2, P3: TDR\nStore them anyway?"_qs);
    QCOMPARE(m_ui.shown.at(0).buttons, UiServices::Ok | UiServices::Cancel);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_workspace->image(), defaultImage());

    // The second click asks again, since the first answer was not remembered, and needs an answer
    // of its own.
    m_ui.answers.enqueue(UiServices::Ok);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(KeyLayout::readKeys(m_workspace->image())[2], 2);
}

// Follows the editor of a cell through opening, committing, cancelling and refusal. indexWidget()
// returns the editor while one is open on that index and null otherwise, so the tests use it both
// to reach the editor and to show that none opened.
void TestSettingsDialogs::userToneGridEditing()
{
    UserToneDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    auto *grid = namedChild<QTableWidget>(&dialog, "userCtcssGrid");
    QCOMPARE(grid->verticalHeaderItem(0)->text(), u"QT001"_qs);
    QCOMPARE(grid->currentRow(), 1);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_8); // a typed digit opens the editor with just that digit
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    QVERIFY(editor);
    QCOMPARE(editor->text(), u"8"_qs);
    // The first 8 came from the key that opened the editor. With the x dropped, the text becomes
    // 88.5, and Enter goes on from row 1 to row 2.
    QTest::keyClicks(editor, u"8x.5"_qs);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(grid->item(1, 0)->text(), u"88.5"_qs);
    QCOMPARE(grid->currentRow(), 2);

    // Escape gives the cell back its earlier text; a text that is no number is refused.
    grid->setCurrentCell(1, 0);
    QTest::keyClick(grid, Qt::Key_Return);
    editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    // Opened with Enter, the editor selects the earlier text, so the 99 replaces it and is not
    // added to it.
    QCOMPARE(editor->selectedText(), u"88.5"_qs);
    QTest::keyClicks(editor, u"99"_qs);
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(grid->item(1, 0)->text(), u"88.5"_qs);
    // Both texts consist of characters the editor lets in, so they are refused at commit and not
    // while typing. The list of messages is cleared first, so that shown.at(0) belongs to the
    // current text.
    for (const QString &typed : {u"."_qs, u"1.2.3"_qs}) {
        m_ui.shown.clear();
        QTest::keyClick(grid, Qt::Key_Return);
        QTest::keyClicks(grid->indexWidget(grid->currentIndex()), typed);
        QTest::keyClick(grid->indexWidget(grid->currentIndex()), Qt::Key_Return);
        QCOMPARE(grid->item(1, 0)->text(), u"88.5"_qs);
        QCOMPARE(m_ui.shownIds(), QList<int> {TextId::NotAValidValue});
        QCOMPARE(m_ui.shown.at(0).text, u"QT002: \"%1\" is not a valid value"_qs.arg(typed));
        QCOMPARE(m_ui.shown.at(0).icon, UiServices::Icon::Warning);
        QCOMPARE(grid->currentRow(), 1); // to be typed again
    }
    QCoreApplication::processEvents(); // the message is not shown twice
    QCOMPARE(m_ui.shown.size(), 1);

    // Enter in slot 16 goes on to slot 2.
    auto *dcs = namedChild<QTableWidget>(&dialog, "userDcsGrid");
    dcs->setFocus();
    dcs->setCurrentCell(15, 0);
    QTest::keyClick(dcs, Qt::Key_9); // not an octal digit: nothing opens
    QVERIFY(!dcs->indexWidget(dcs->currentIndex()));
    QTest::keyClick(dcs, Qt::Key_7);
    QTest::keyClick(dcs->indexWidget(dcs->currentIndex()), Qt::Key_Return);
    // A shorter text is filled up with zeros to three digits.
    QCOMPARE(dcs->item(15, 0)->text(), u"007"_qs);
    QCOMPARE(dcs->currentRow(), 1);

    // OK commits an editor still open.
    QTest::keyClick(dcs, Qt::Key_4);
    QTest::keyClicks(dcs->indexWidget(dcs->currentIndex()), u"00"_qs);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    const MemoryImage &image = m_workspace->image();
    // Slot addresses follow from the slot size. CTCSS slots take three bytes from 0xF00, so slot 2
    // is at 0xF03, and 88.5 begins with the decimal digits 08 85. DCS slots take two bytes from
    // 0xF30: slot 2 holds octal 400, which is 0x0100, and slot 16 at 0xF4E holds 0x0007.
    QCOMPARE(image.read(0xF03, 3), QByteArray::fromHex("088501"));
    QCOMPARE(image.read(0xF32, 2), QByteArray::fromHex("0100"));
    QCOMPARE(image.read(0xF4E, 2), QByteArray::fromHex("0007"));
    // Clear bits mark the defined slots: bit 1 of the first FD is CTCSS slot 2, bit 1 of the
    // second is DCS slot 2, and bit 7 of 7F is DCS slot 16.
    QCOMPARE(image.read(0xF50, 4), QByteArray::fromHex("FDFFFD7F"));
}

// Each grid is one Tab stop: the arrows go down its slots, Tab from any slot goes on to the
// next control and Shift+Tab back, to the slot that was current.
void TestSettingsDialogs::tabLeavesTheUserToneGridsAtOnce()
{
    UserToneDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    auto *ctcss = namedChild<QTableWidget>(&dialog, "userCtcssGrid");
    auto *dcs = namedChild<QTableWidget>(&dialog, "userDcsGrid");
    ctcss->setFocus();
    ctcss->setCurrentCell(3, 0);
    QTest::keyClick(ctcss, Qt::Key_Down);
    QCOMPARE(ctcss->currentRow(), 4);
    QTest::keyClick(ctcss, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dcs);
    QTest::keyClick(dcs, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), ctcss);
    QCOMPARE(ctcss->currentRow(), 4);
    dcs->setFocus();
    dcs->setCurrentCell(0, 0);
    // Slot 1 still has slots below it, so landing on a button shows that Tab did not step down the
    // grid.
    QTest::keyClick(dcs, Qt::Key_Tab);
    QVERIFY(qobject_cast<QAbstractButton *>(QApplication::focusWidget()));
}

// OK with a refused text in an open editor says so and stays; nothing is stored.
void TestSettingsDialogs::userToneOkWithRefusedTextStays()
{
    UserToneDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    auto *grid = namedChild<QTableWidget>(&dialog, "userCtcssGrid");
    grid->setFocus();
    // The key opens the editor with a lone full stop, which the editor accepts but which is not a
    // number. The click on OK then has to commit it, and the refusal is reported once.
    QTest::keyClick(grid, Qt::Key_Period);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(m_ui.shownIds(), QList<int> {TextId::NotAValidValue});
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_workspace->image(), defaultImage());
}

// The same tone in two slots of a grid is a warning: Cancel goes back, OK stores.
void TestSettingsDialogs::sameUserTonesAskFirst()
{
    UserToneDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    auto *ctcss = namedChild<QTableWidget>(&dialog, "userCtcssGrid");
    auto *dcs = namedChild<QTableWidget>(&dialog, "userDcsGrid");
    ctcss->item(1, 0)->setText(u"88.5"_qs);
    ctcss->item(4, 0)->setText(u"88.5"_qs);
    // A tone that differs by 0.1 must stay out of the groups named in the message.
    ctcss->item(6, 0)->setText(u"88.6"_qs);
    dcs->item(0, 0)->setText(u"023"_qs);
    dcs->item(2, 0)->setText(u"023"_qs);
    m_ui.answers.enqueue(UiServices::Cancel);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(m_ui.shownIds(), QList<int> {TextId::SameUserTones});
    // This reference points into the list of messages, so it is used before the second click adds
    // to that list.
    const UiServices::Message &asked = m_ui.shown.at(0);
    QCOMPARE(asked.text,
        u"Some slots hold the same tone:\nQT002, QT005: 88.5\nDT001, DT003: 023\n"
        "Store them anyway?"_qs);
    QCOMPARE(asked.buttons, UiServices::Ok | UiServices::Cancel);
    QCOMPARE(asked.icon, UiServices::Icon::Warning);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_workspace->image(), defaultImage());

    m_ui.answers.enqueue(UiServices::Ok);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_workspace->image().read(0xF03, 3), QByteArray::fromHex("088501"));
    // Slot 5 starts at 0xF00 + 4 * 3 = 0xF0C. Both slots keep the tone after OK; the warning
    // merges nothing.
    QCOMPARE(m_workspace->image().read(0xF0C, 3), QByteArray::fromHex("088501"));
}

// With the box unchecked, Enter, a digit and a click on another cell must all fail to open an
// editor.
void TestSettingsDialogs::userToneUncheckedOpensNoEditor()
{
    UserToneDialog dialog(*m_workspace, m_ui);
    QVERIFY(showActive(dialog));
    auto *check = namedChild<QCheckBox>(&dialog, "userTonesOn");
    QVERIFY(check->isChecked());
    check->setChecked(false);
    auto *grid = namedChild<QTableWidget>(&dialog, "userCtcssGrid");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_5);
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // grid itself.
    const QRect cell = grid->visualRect(grid->model()->index(3, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!grid->indexWidget(grid->currentIndex()));
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    // The whole byte is compared, so a change to its other bits would fail as well.
    QCOMPARE(m_workspace->image().at(0xE97), quint8(0x4E));
}

// A channel on a user slot shows no tone while the slot is empty, and the slot once defined.
void TestSettingsDialogs::userToneOkUpdatesChannelGrid()
{
    m_workspace->replaceImage(programmedImage(), Workspace::Replacement::Clean);
    setByte(*m_workspace, ChannelRecord::address(1) + ChannelRecord::EncodeTone, Qt003 - 1);
    ChannelRows grid(*m_workspace);
    QCOMPARE(grid.text(1, ChannelColumn::Encode), m_workspace->tones().name(0));
    // The rules object is made before the slot is defined and used again afterwards, so its
    // verdict must follow the workspace and not a copy taken at construction.
    CellEditRules rules(*m_workspace);
    const GridCell decode {2, ChannelColumn::Decode};
    QCOMPARE(rules.validateList(decode, u"QT003"_qs), CellEditRules::Verdict::RefusedUserTone);

    UserToneDialog dialog(*m_workspace, m_ui);
    namedChild<QTableWidget>(&dialog, "userCtcssGrid")->item(2, 0)->setText(u"123.4"_qs);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(grid.text(1, ChannelColumn::Encode), u"QT003"_qs);
    QCOMPARE(rules.validateList(decode, u"QT003"_qs), CellEditRules::Verdict::Accepted);
    // No other line here sets this cell, so an accepted verdict is expected to have written the
    // tone as well.
    QCOMPARE(grid.text(2, ChannelColumn::Decode), u"QT003"_qs);
}

// QTEST_MAIN supplies main() with a QApplication. The moc output is included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSettingsDialogs)
#include "test_settings_dialogs.moc"
