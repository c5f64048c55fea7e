/*
 * Brings the program up in a fixed order: the preferences go into the workspace first, the main
 * window is built on that workspace and shown, and only then come the recovery offer, the file to
 * open and the start hooks.
 */
#include "gui/app/application.h"

#include "gui/app/main_window.h"
#include "gui/app/recovery_offer.h"
#include "gui/app/start_hooks.h"
#include "model/edits/workspace.h"
#include "model/preferences/preferences.h"
#include "model/preferences/settings_store.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>

Application::Application() = default;
// Defined here, where MainWindow is a complete type; the unique_ptr in the header could not delete
// a class that is only declared.
Application::~Application() = default;

void Application::configureSettings()
{
    SettingsStore::configure();
}

void Application::start(
    const QString &file, std::optional<int> language, const QString &recoveryFolder)
{
    AppState stored = m_workspace.state();
    // The first start follows the locale's language as zr47ctl does (LC_ALL, LC_MESSAGES, LANG).
    Preferences::read(QSettings(), stored, QLocale(Preferences::messagesLocale()));
    m_workspace.setModel(stored.model);
    if (language)
        m_workspace.setLanguage(*language, Workspace::LanguageChoice::ForThisRun);
    else
        m_workspace.setLanguage(stored.language);
    StartHooks::applyPalette();
    m_mainWindow = std::make_unique<MainWindow>(m_workspace, m_ui);
    m_mainWindow->createChannelWindow();
    m_mainWindow->start();
    m_mainWindow->show();
    // Declared last in the class, so it is destroyed before the window and the workspace.
    m_journal = std::make_unique<RecoveryJournal>(m_workspace, recoveryFolder);
    RecoveryOffer::run(m_workspace, m_ui, m_mainWindow.get(), recoveryFolder);
    if (!file.isEmpty())
        m_mainWindow->openDataFileNamed(file);
    StartHooks::runCommands(*m_mainWindow);
}
