#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class UiServices;
class Workspace;

// File > Recent Files: the last data files opened or saved, newest first, kept in the
// settings. A file is added when it becomes the document's file; choosing one that no longer
// exists says so and removes it.
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    RecentFiles(Workspace &workspace, UiServices &ui, QMenu &menu, QWidget *window);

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
    void fillMenu();

    Workspace &m_workspace;
    UiServices &m_ui;
    QMenu &m_menu;
    QWidget *m_window;
};
