#include "gui/app/application.h"

#include "gui/app/main_window.h"
#include "gui/app/start_hooks.h"
#include "model/preferences/preferences.h"
#include "model/preferences/settings_store.h"

#include <QApplication>
#include <QSettings>

Application::Application() = default;
Application::~Application() = default;

void Application::configureSettings()
{
    SettingsStore::configure();
}

void Application::start(const QString &file, std::optional<int> language)
{
    Preferences::read(QSettings(), m_workspace.state());
    if (language) {
        m_workspace.state().language = *language;
        m_workspace.state().languageForThisRun = true;
    }
    m_workspace.setLanguage(m_workspace.state().language);
    StartHooks::applyPalette();
    m_mainWindow = std::make_unique<MainWindow>(m_workspace, m_ui);
    m_mainWindow->createChannelWindow();
    m_mainWindow->start();
    m_mainWindow->show();
    if (!file.isEmpty())
        m_mainWindow->openDataFileNamed(file);
    StartHooks::runCommands(*m_mainWindow);
}
