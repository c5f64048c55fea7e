/*
 * Holds the list of paths in memory and mirrors it in a menu at once and in QSettings with a
 * delay. Changes pass through store, which replaces the list, restarts the timer and rebuilds the
 * menu. New paths arrive through the workspace's titleChanged signal, and a chosen entry leaves as
 * openRequested, so this class opens no file itself.
 */
#include "gui/app/recent_files.h"

#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

RecentFiles::RecentFiles(Workspace &workspace, UiServices &ui, QMenu &menu, QWidget *window)
    : QObject(&menu)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_menu(menu)
    , m_window(window)
    , m_files(QSettings().value(SettingsKeys::RecentFiles).toStringList())
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(1000);
    connect(&m_writeTimer, &QTimer::timeout, this, &RecentFiles::writeSettings);
    connect(&workspace, &Workspace::titleChanged, this, &RecentFiles::followFileName);
    fillMenu();
}

RecentFiles::~RecentFiles()
{
    // A running timer means that the last change has not been written yet; without this write it
    // would be lost.
    if (m_writeTimer.isActive())
        writeSettings();
}

QStringList RecentFiles::files() const
{
    return m_files;
}

void RecentFiles::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = m_files;
    // Removing the path first keeps it from appearing twice: with a, b, c listed, adding b gives
    // b, a, c. Adding b again changes nothing, so store is not called.
    list.removeAll(absolute);
    list.prepend(absolute);
    list = list.mid(0, SettingsKeys::RecentFileCount);
    if (list != m_files)
        store(list);
}

void RecentFiles::followFileName()
{
    const QString &name = m_workspace.state().fileName;
    // A document without a file on the disk, untitled or not yet saved, is not listed.
    if (name != AppState::UntitledFileName && QFileInfo::exists(name))
        add(name);
}

void RecentFiles::choose(const QString &path)
{
    if (QFileInfo::exists(path)) {
        emit openRequested(path);
        return;
    }
    QStringList list = m_files;
    list.removeAll(path);
    store(list);
    m_ui.inform(m_window, UiServices::Icon::Warning,
        m_workspace.loadText(TextId::RecentFileMissing)
            .arg(OutsideText::name(QDir::toNativeSeparators(path))),
        TextId::RecentFileMissing);
}

void RecentFiles::store(const QStringList &list)
{
    m_files = list;
    // Starting a running timer restarts it, so several changes within a second end in one write.
    m_writeTimer.start();
    fillMenu();
}

void RecentFiles::writeSettings()
{
    m_writeTimer.stop();
    QSettings().setValue(SettingsKeys::RecentFiles, m_files);
}

void RecentFiles::setTexts()
{
    fillMenu();
}

// Each entry is numbered for the keyboard: "&1 /home/user/radio.dat"; Clear List empties it.
void RecentFiles::fillMenu()
{
    m_menu.clear();
    const QStringList &list = m_files;
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list[i];
        // The path is filled in last, so a "%1" inside a file name is not taken for a placeholder.
        QAction *action
            = m_menu.addAction(u"&%1 %2"_qs.arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    if (list.isEmpty()) {
        m_menu.addAction(m_workspace.loadText(TextId::NoRecentFiles))->setEnabled(false);
        return;
    }
    m_menu.addSeparator();
    QAction *clear = m_menu.addAction(m_workspace.loadText(TextId::ClearRecentFiles));
    clear->setObjectName(u"miClearRecentFiles"_qs);
    connect(clear, &QAction::triggered, this, [this] { store({}); });
}
