#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QMenu;
class UiServices;
class Workspace;

// File > Recent Files: the last data files opened or saved, newest first, kept in the
// settings. A file is added when it becomes the document's file; choosing one that no longer
// exists says so and removes it. The list is written to the settings a moment after it
// changes and when the window closes, not on the way of an Open: writing the settings file
// waits for the disk and took longer than the rest of an Open.
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    RecentFiles(Workspace &workspace, UiServices &ui, QMenu &menu, QWidget *window);
    ~RecentFiles() override;

    QStringList files() const;
    void add(const QString &path);
    void setTexts();

signals:
    // A listed file that exists was chosen.
    void openRequested(const QString &path);

private:
    void followFileName();
    void choose(const QString &path);
    void store(const QStringList &files);
    void writeSettings();
    void fillMenu();

    Workspace &m_workspace;
    UiServices &m_ui;
    QMenu &m_menu;
    QWidget *m_window;
    QStringList m_files;
    QTimer m_writeTimer;
};
