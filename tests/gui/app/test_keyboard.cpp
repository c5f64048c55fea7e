#include "channel_test_rows.h"
#include "gui/app/application.h"
#include "gui/app/command_bar.h"
#include "gui/app/main_window.h"
#include "gui/channels/cell_editors.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "model/edits/workspace.h"
#include "scripted_ui_services.h"
#include "window_with_grid.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The keyboard in the main window with the channel window showing: every shortcut of the
// menus reaches its command, and after a command the grid has the keyboard again.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyShortcutReachesItsCommand();
    void menuCommandGivesTheGridTheKeyboard();
    void keysFollowThePlatform();

private:
    std::unique_ptr<WindowWithGrid> m_fixture;
    Workspace *m_workspace = nullptr;
    ScriptedUiServices *m_ui = nullptr;
    MainWindow *m_window = nullptr;
    ChannelWindow *m_form = nullptr;
};

void TestKeyboard::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

void TestKeyboard::init()
{
    QSettings().clear();
    m_fixture = std::make_unique<WindowWithGrid>();
    m_workspace = &m_fixture->workspace;
    m_ui = &m_fixture->ui;
    m_window = &m_fixture->window;
    m_form = m_fixture->form;
    QVERIFY(m_fixture->start());
    QTRY_COMPARE(QApplication::focusWidget(), &m_form->grid());
}

void TestKeyboard::cleanup()
{
    m_fixture.reset();
}

// A shortcut that another action of the window also claims (the channel window's own close
// key, say) is ambiguous to Qt and does nothing at all.
void TestKeyboard::everyShortcutReachesItsCommand()
{
    CommandBar *bar = m_window->commandBar();
    QObject::disconnect(bar, &CommandBar::toolClicked, m_window, &MainWindow::dispatch);
    QSignalSpy clicked(bar, &CommandBar::toolClicked);
    // Undo and Redo take their keys only while there is a step to undo and one to redo.
    ChannelRows(*m_workspace).setText(1, ChannelColumn::Rx, u"145.00000"_qs);
    ChannelRows(*m_workspace).setText(2, ChannelColumn::Rx, u"145.00000"_qs);
    m_workspace->undo();
    int tried = 0;
    for (QAction *action : m_window->findChildren<QAction *>()) {
        if (action->shortcut().isEmpty() || action->objectName().isEmpty()
            || !action->objectName().startsWith(u"mi"))
            continue;
        for (const QKeySequence &shortcut : action->shortcuts()) {
            clicked.clear();
            const QKeyCombination key = shortcut[0];
            QTest::keyClick(&m_form->grid(), key.key(), key.keyboardModifiers());
            QVERIFY2(clicked.size() == 1 && clicked.first().first() == action->objectName(),
                qPrintable(action->objectName() + u' ' + shortcut.toString()));
            ++tried;
        }
    }
    QVERIFY(tried >= 8);
}

// Through the menu, the command commits the open editor's text, and the grid, not the editor
// that went away, has the keyboard afterwards.
void TestKeyboard::menuCommandGivesTheGridTheKeyboard()
{
    QTest::keyClick(&m_form->grid(), '1');
    QTest::keyClicks(QApplication::focusWidget(), u"45"_qs);
    QVERIFY(m_form->editors().isOpen());
    QAction *english = m_window->commandBar()->tool(u"miLanguage"_qs, u"miEnglish"_qs);
    QMenu *setup = m_window->findChild<QMenu *>(u"miLanguage"_qs);
    setup->popup(m_window->geometry().center());
    QVERIFY(QTest::qWaitForWindowExposed(setup));
    QTest::mouseClick(setup, Qt::LeftButton, {}, setup->actionGeometry(english).center());
    QVERIFY(!m_form->editors().isOpen());
    QCOMPARE(ChannelRows(*m_workspace).text(1, ChannelColumn::Rx), u"145.00000"_qs);
    QTRY_COMPARE(QApplication::focusWidget(), &m_form->grid());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(m_form->grid().currentCell().row, 2);
}

// Save As and Quit take the platform's own keys, and F1, which is Help everywhere else, opens
// no About box (Help > About stays).
void TestKeyboard::keysFollowThePlatform()
{
    CommandBar *bar = m_window->commandBar();
    QObject::disconnect(bar, &CommandBar::toolClicked, m_window, &MainWindow::dispatch);
    QSignalSpy clicked(bar, &CommandBar::toolClicked);
    QTest::keyClick(&m_form->grid(), Qt::Key_F1);
    QCOMPARE(clicked.size(), 0);
    QVERIFY(m_window->findChild<QAction *>(u"miAbout"_qs));
    QCOMPARE(m_window->findChild<QAction *>(u"miSaveAs"_qs)->shortcut(),
        QKeySequence(QKeySequence::SaveAs));
    QCOMPARE(
        m_window->findChild<QAction *>(u"miExit"_qs)->shortcut(), QKeySequence(QKeySequence::Quit));
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
