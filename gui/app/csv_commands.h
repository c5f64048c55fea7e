#pragma once

#include <QObject>

class QWidget;
class UiServices;
class Workspace;

// File > Import CSV and Export CSV: the channel list in the CSV exchange format. An import
// shows the preview of its rows first and is one undo step; a file that is refused changes
// nothing and says why.
class CsvCommands : public QObject
{
    Q_OBJECT

public:
    CsvCommands(Workspace &workspace, UiServices &ui, QWidget *window);

    // Asks for a file, then previews it with file order starting at `currentChannel`.
    void importCsv(int currentChannel);
    // A list dropped on the window or named on the command line.
    void importFile(const QString &path, int currentChannel);
    void exportCsv();

private:
    Workspace &m_workspace;
    UiServices &m_ui;
    QWidget *m_window;
};
