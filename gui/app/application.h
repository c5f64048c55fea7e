#pragma once

#include "gui/widgets/qt_ui_services.h"
#include "model/edits/workspace.h"
#include "model/formats/recovery_journal.h"

#include <memory>
#include <optional>

class MainWindow;

// The running program: the workspace, the desktop's message boxes and the main window, put
// together in start-up order. main() and the start-up benchmark use it alike.
class Application
{
public:
    Application();
    ~Application();

    // Reads the preferences, builds the windows and shows the main window; offers the unsaved
    // changes a program that did not exit cleanly left in its recovery journal (in
    // `recoveryFolder`); then opens `file` when one is given (the command line). A `language` given
    // (zr47 --lang) replaces the saved one for this run and leaves the saved preference as it is.
    void start(const QString &file = QString(), std::optional<int> language = std::nullopt,
        const QString &recoveryFolder = RecoveryJournal::defaultFolder());
    MainWindow &mainWindow() { return *m_mainWindow; }
    Workspace &workspace() { return m_workspace; }

    // Organisation and application names and the INI format for every QSettings().
    static void configureSettings();

private:
    Workspace m_workspace;
    QtUiServices m_ui;
    std::unique_ptr<MainWindow> m_mainWindow;
    // Removed with the application: a clean exit leaves nothing to recover.
    std::unique_ptr<RecoveryJournal> m_journal;
};
