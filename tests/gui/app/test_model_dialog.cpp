/*
 * Checks how ModelDialog shows the stored radio model, when it asks before changing it, and what a
 * confirmed change does to the workspace. Every test works on a fresh MainWindowFixture, which
 * holds the workspace, the main window and scripted UI services. Answers to questions are queued
 * before the click that raises them, and the messages shown are read back afterwards. The tests
 * build the dialog directly, except one that opens it through the main window's menu command and
 * follows the change through undo, redo and closing.
 */
#include "channel_test_rows.h"
#include "gui/app/application.h"
#include "gui/app/command_bar.h"
#include "gui/app/main_window.h"
#include "gui/app/model_dialog.h"
#include "main_window_fixture.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/image/radio_model.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/text_ids.h"
#include "test_images.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

// The model dialog driven as a user drives it, alone and from the main window's "miModel".
class TestModelDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheModelsBand_data();
    void opensOnTheModelsBand();
    void variantSwitchSelectsTheFirstBand();
    void storedModel15AsksOnOk();
    void cancelledQuestionKeepsTheDialogOpen();
    void unchangedModelClosesWithoutAsking();
    void confirmedModelFromTheMenu();
    void bothLanguages();
    void enterMovesOnAsInTheOtherDialogs();

private:
    void click(ModelDialog &dialog, const char *button);
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestModelDialog::initTestCase()
{
    // Test mode goes on first, so that a standard path looked up later is a test location and not
    // the user's own.
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

void TestModelDialog::init()
{
    // Cleared before the fixture is built, so that its window starts without preferences an
    // earlier test left, such as the model kept when confirmedModelFromTheMenu() closes it.
    QSettings().clear();
    m_fixture = std::make_unique<MainWindowFixture>();
}

void TestModelDialog::cleanup()
{
    m_fixture.reset();
}

void TestModelDialog::click(ModelDialog &dialog, const char *button)
{
    auto *target = dialog.findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
}

void TestModelDialog::opensOnTheModelsBand_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("band");
    QTest::newRow("VHF 150-174") << 0 << u"ZR47(VHF)"_qs << u"150 - 174(MHz)"_qs;
    QTest::newRow("UHF 350-390") << 11 << u"ZR47(UHF)"_qs << u"350 - 390(MHz)"_qs;
    // A byte of 255 (0xFF) carries model 15 in its low four bits, as 0xF4 carries model 4; the
    // dialog shows it as UHF 400 - 470.
    QTest::newRow("stored 255") << 15 << u"ZR47(UHF)"_qs << u"400 - 470(MHz)"_qs;
}

void TestModelDialog::opensOnTheModelsBand()
{
    QFETCH(int, model);
    m_fixture->workspace.setModel(model);
    ModelDialog dialog(m_fixture->workspace, m_fixture->ui);
    QTEST(dialog.variantBox()->currentText(), "variant");
    QTEST(dialog.bandBox()->currentText(), "band");
    QCOMPARE(dialog.bandBox()->count(), RadioModel::isVhf(model) ? 4 : 9);
}

void TestModelDialog::variantSwitchSelectsTheFirstBand()
{
    ModelDialog dialog(m_fixture->workspace, m_fixture->ui);
    dialog.show();
    QComboBox *variant = dialog.variantBox();
    variant->setFocus();
    QTest::keyClick(variant, Qt::Key_Up); // to VHF
    QCOMPARE(dialog.bandBox()->currentText(), u"136 - 150(MHz)"_qs);
    QTest::keyClick(variant, Qt::Key_Down); // back to UHF
    // Each switch starts at the new variant's first band, so returning to UHF ends at 350 - 370,
    // which is model 10.
    QCOMPARE(dialog.bandBox()->currentText(), u"350 - 370(MHz)"_qs);
    QCOMPARE(dialog.selectedModel(), 10);
}

void TestModelDialog::storedModel15AsksOnOk()
{
    Workspace &workspace = m_fixture->workspace;
    workspace.setModel(15);
    ModelDialog dialog(workspace, m_fixture->ui);
    dialog.show();
    // Model 15 is shown as 400 - 470, and the model that band stands for is 4. The selection
    // therefore differs from the stored model before a list is touched, and OK asks. The answer
    // must be queued first, as the question comes up within the click.
    m_fixture->ui.answers.enqueue(UiServices::Ok);
    click(dialog, "okButton");
    QCOMPARE(m_fixture->ui.shownIds(), QList<int> {TextId::DataWillBeClearedContinue});
    const UiServices::Message asked = m_fixture->ui.shown.at(0);
    QCOMPARE(asked.title, u"ZR47"_qs);
    QCOMPARE(asked.text, u"Datas will be Cleared,continue?"_qs);
    QCOMPARE(asked.icon, UiServices::Icon::Information);
    QCOMPARE(asked.buttons, UiServices::Ok | UiServices::Cancel);
    QCOMPARE(asked.defaultButton, UiServices::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(workspace.state().model, 4);
    // The byte is 0xF0 plus the model number: 0xF0 + 4 = 0xF4.
    QCOMPARE(workspace.image().at(ImageMap::ModelByte), 0xF4);
}

void TestModelDialog::cancelledQuestionKeepsTheDialogOpen()
{
    Workspace &workspace = m_fixture->workspace;
    // A programmed image differs from the default one, so the last comparison would show any
    // clearing or other write.
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ModelDialog dialog(workspace, m_fixture->ui);
    dialog.show();
    dialog.bandBox()->setCurrentIndex(2); // UHF 370-390
    m_fixture->ui.answers.enqueue(UiServices::Cancel);
    click(dialog, "okButton");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.bandBox()->currentText(), u"370 - 390(MHz)"_qs);
    QCOMPARE(workspace.state().model, RadioModel::DefaultModel);
    QCOMPARE(workspace.image(), programmedImage());
}

void TestModelDialog::unchangedModelClosesWithoutAsking()
{
    Workspace &workspace = m_fixture->workspace;
    workspace.setModel(7);
    ModelDialog dialog(workspace, m_fixture->ui);
    dialog.show();
    // No answer is queued: the selection still equals the stored model, so OK closes without a
    // question.
    click(dialog, "okButton");
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_fixture->ui.shown.isEmpty());
    QCOMPARE(workspace.image(), defaultImage());
}

// VHF 136-150 confirmed: the image is the model's default, the grid is empty, the channel
// window shows, the title is current, Undo and Redo take the step back and forth, and the
// model byte is what the preferences keep.
void TestModelDialog::confirmedModelFromTheMenu()
{
    Workspace &workspace = m_fixture->workspace;
    MainWindow &window = m_fixture->window;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    QAction *channelTool = window.commandBar()->tool(u"miProgram"_qs, u"miCH-Information"_qs);
    // Unchecked first, so that the check after the change proves the channel window was brought
    // back.
    channelTool->setChecked(false);
    m_fixture->ui.answers.enqueue(UiServices::Ok);
    // dispatch() returns only once the modal dialog is closed. The key and the click therefore
    // come from a zero timer, started beforehand, which fires inside the dialog's event loop.
    QTimer::singleShot(0, this, [this] {
        auto *dialog = qobject_cast<ModelDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QTest::keyClick(dialog->variantBox(), Qt::Key_Up);
        click(*dialog, "okButton");
    });
    window.dispatch(u"miModel"_qs);

    QCOMPARE(workspace.image().at(0x3D2), 0xF1);
    QCOMPARE(workspace.image().at(0x3D6), 0xFE);
    QCOMPARE(ChannelRows(workspace).text(1, ChannelColumn::Rx), QString());
    QVERIFY(workspace.imageModified());
    QVERIFY(m_fixture->channels.log.contains(u"show"_qs));
    QVERIFY(channelTool->isChecked());
    QCOMPARE(window.windowTitle(), workspace.title());

    // Edit > Undo gives the programmed channels back to the grid; Redo the model again.
    QAction *undo = window.commandBar()->tool(u"miEdit"_qs, u"miUndo"_qs);
    QCOMPARE(undo->text(), u"&Undo Model"_qs);
    window.dispatch(u"miUndo"_qs);
    QCOMPARE(workspace.image(), programmedImage());
    // The image was loaded as Clean, so undoing the only change brings back the unmodified state.
    QVERIFY(!workspace.imageModified());
    QVERIFY(!ChannelRows(workspace).text(1, ChannelColumn::Rx).isEmpty());
    window.dispatch(u"miRedo"_qs);
    QCOMPARE(workspace.image().at(0x3D2), 0xF1);
    QCOMPARE(ChannelRows(workspace).text(1, ChannelColumn::Rx), QString());

    // Redo left the image modified again, so closing asks about saving and needs an answer in the
    // queue.
    m_fixture->ui.answers.enqueue(UiServices::No); // not saved
    window.close();
    // 241 is 0xF1, the byte found at 0x3D2 above. The preference is kept although the image itself
    // was not saved.
    QCOMPARE(QSettings().value(SettingsKeys::Model).toString(), u"241"_qs);
}

void TestModelDialog::bothLanguages()
{
    Workspace &workspace = m_fixture->workspace;
    for (const auto &[language, caption, ok] : {std::tuple {0, u"Model Information"_qs, u"&OK"_qs},
             std::tuple {1, u"机型信息"_qs, u"确定(&O)"_qs}}) {
        workspace.setLanguage(language);
        ModelDialog dialog(workspace, m_fixture->ui);
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.findChild<QPushButton *>(u"okButton"_qs)->text(), ok);
        QCOMPARE(dialog.findChild<QLabel *>(u"bandLabel"_qs)->text(),
            workspace.loadText(TextId::Frequency) + u" :"_qs);
    }
}

// Enter in either list moves the focus on, as Tab does, and asks nothing; OK confirms.
void TestModelDialog::enterMovesOnAsInTheOtherDialogs()
{
    m_fixture->workspace.setModel(7);
    ModelDialog dialog(m_fixture->workspace, m_fixture->ui);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // focusWidget() reports a widget only while a window of the application is active, so the
    // dialog is exposed and activated before the keys.
    dialog.activateWindow();
    dialog.variantBox()->setFocus();
    QTest::keyClick(dialog.variantBox(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), dialog.bandBox());
    dialog.bandBox()->setCurrentIndex(0);
    QTest::keyClick(dialog.bandBox(), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), dialog.findChild<QPushButton *>(u"okButton"_qs));
    QVERIFY(dialog.isVisible());
    QVERIFY(m_fixture->ui.shown.isEmpty());
}

QTEST_MAIN(TestModelDialog)
#include "test_model_dialog.moc"
