#include "channel_test_rows.h"
#include "gui/app/application.h"
#include "gui/app/command_bar.h"
#include "gui/app/command_table.h"
#include "gui/app/main_window.h"
#include "gui/channels/batch_window.h"
#include "gui/channels/channel_grid_view.h"
#include "model/edits/workspace.h"
#include "model/preferences/settings_keys.h"
#include "window_with_grid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

// The main window's command table: every command is an entry of the menu bar as a person finds
// it, and a command runs the same from its menu entry, its shortcut and its toolbar button, only
// while its rule lets it.
class TestCommandTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyCommandIsAMenuEntry();
    void undoRunsFromButtonShortcutAndMenu();
    void ruledEntriesStartOff();
    void checkableEntryOpensAndClosesItsWindow();

private:
    // The entry of `key` found by opening the menus from the menu bar down; null when none.
    QAction *menuEntry(const QString &key) const;
    // Opens the drop-down `menu` and clicks its entry `key`.
    void clickMenuEntry(const char *menu, const char *key);
    QString rxOfChannel1() const { return ChannelRows(*m_workspace).text(1, ChannelColumn::Rx); }

    std::unique_ptr<WindowWithGrid> m_fixture;
    Workspace *m_workspace = nullptr;
    MainWindow *m_window = nullptr;
};

void TestCommandTable::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Application::configureSettings();
}

void TestCommandTable::init()
{
    QSettings().clear();
    m_fixture = std::make_unique<WindowWithGrid>();
    m_workspace = &m_fixture->workspace;
    m_window = &m_fixture->window;
    QVERIFY(m_fixture->start());
}

void TestCommandTable::cleanup()
{
    m_fixture.reset();
}

QAction *TestCommandTable::menuEntry(const QString &key) const
{
    QList<QAction *> open = m_window->menuBar()->actions();
    while (!open.isEmpty()) {
        QAction *action = open.takeFirst();
        if (action->objectName() == key || (action->menu() && action->menu()->objectName() == key))
            return action;
        if (action->menu())
            open += action->menu()->actions();
    }
    return nullptr;
}

void TestCommandTable::clickMenuEntry(const char *menu, const char *key)
{
    auto *dropDown = m_window->findChild<QMenu *>(QLatin1String(menu));
    QAction *entry = menuEntry(QLatin1String(key));
    QVERIFY(dropDown && entry);
    dropDown->popup(m_window->geometry().center());
    QVERIFY(QTest::qWaitForWindowExposed(dropDown));
    QTest::mouseClick(dropDown, Qt::LeftButton, {}, dropDown->actionGeometry(entry).center());
}

// Each key once, each command an entry with its caption and shortcuts under its own menu, shown;
// the service tools show once the status bar gesture asks for them.
void TestCommandTable::everyCommandIsAMenuEntry()
{
    QSet<QString> keys;
    QList<QAction *> service;
    int commands = 0;
    for (const CommandMenu &menu : MainWindow::commandTable()) {
        for (const Command &command : menu.commands) {
            const QString key = QLatin1String(command.key);
            if (key.isEmpty())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
            QAction *entry = menuEntry(key);
            QVERIFY2(entry, qPrintable(key));
            const QObject *owner = entry->menu() ? entry->menu()->parent() : entry->parent();
            QCOMPARE(owner, m_window->findChild<QMenu *>(QLatin1String(menu.key)));
            if (command.textId != 0)
                QCOMPARE(entry->text(), m_workspace->loadText(command.textId));
            QCOMPARE(entry->shortcuts(), command.shortcuts);
            QCOMPARE(entry->isCheckable(), command.kind == Command::Kind::Checkable);
            QVERIFY2(command.run || command.kind == Command::Kind::Submenu
                    || command.kind == Command::Kind::Line,
                qPrintable(key));
            if (command.service)
                service.append(entry);
            else
                QVERIFY2(entry->isVisible(), qPrintable(key));
            ++commands;
        }
    }
    QVERIFY(commands > 40);
    QVERIFY(!service.isEmpty());
    for (const QAction *entry : service)
        QVERIFY(!entry->isVisible());
    const MouseGesture gesture = SettingsKeys::DefaultTestModeGesture;
    QTest::mousePress(m_window->statusBar(), gesture.button, gesture.modifiers);
    for (const QAction *entry : service)
        QVERIFY(entry->isVisible());
}

// Undo from its toolbar button, redo with Ctrl+Y on the grid, undo again from the Edit menu;
// with nothing to undo, its entry and its button are off.
void TestCommandTable::undoRunsFromButtonShortcutAndMenu()
{
    QToolBar *toolbar = m_window->commandBar()->toolbar();
    QAction *undoButton = m_window->commandBar()->tool(CommandBar::ToolbarBand, u"miUndo"_qs);
    QAction *undoEntry = menuEntry(u"miUndo"_qs);
    QVERIFY(!undoButton->isEnabled() && !undoEntry->isEnabled());
    ChannelGridView &grid = m_fixture->form->grid();
    grid.setFocus();
    ChannelRows(*m_workspace).setText(1, ChannelColumn::Rx, u"145.00000"_qs);
    QVERIFY(undoButton->isEnabled() && undoEntry->isEnabled());

    QTest::mouseClick(toolbar->widgetForAction(undoButton), Qt::LeftButton);
    QCOMPARE(rxOfChannel1(), QString());
    QVERIFY(!undoButton->isEnabled() && !undoEntry->isEnabled());
    QTest::keyClick(&grid, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(rxOfChannel1(), u"145.00000"_qs);
    clickMenuEntry("miEdit", "miUndo");
    QCOMPARE(rxOfChannel1(), QString());
    QVERIFY(!undoButton->isEnabled() && !undoEntry->isEnabled());
}

// A fresh window has no step to undo or redo and no write to restore.
void TestCommandTable::ruledEntriesStartOff()
{
    for (const QString &key : {u"miUndo"_qs, u"miRedo"_qs, u"miRestore"_qs})
        QVERIFY2(!menuEntry(key)->isEnabled(), qPrintable(key));
}

void TestCommandTable::checkableEntryOpensAndClosesItsWindow()
{
    QAction *entry = menuEntry(u"miBatchEdit"_qs);
    clickMenuEntry("miProgram", "miBatchEdit");
    QVERIFY(m_window->batchWindow());
    QVERIFY(entry->isChecked());
    clickMenuEntry("miProgram", "miBatchEdit");
    QTRY_VERIFY(!m_window->batchWindow());
    QVERIFY(!entry->isChecked());
}

QTEST_MAIN(TestCommandTable)
#include "test_command_table.moc"
