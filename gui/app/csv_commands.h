#pragma once

#include <QObject>

class QWidget;
class UiServices;
class Workspace;

// File > Import CSV and Export CSV: the channel list in the CSV exchange format. An import is
// one undo step and ends with a report of what it took and what it could not take; a file that
// is refused changes nothing and says why.
class CsvCommands : public QObject
{
    Q_OBJECT

public:
    CsvCommands(Workspace &workspace, UiServices &ui, QWidget *window);

    void importCsv();
    void exportCsv();

private:
    void inform(const QString &text, int textId, bool warning);

    Workspace &m_workspace;
    UiServices &m_ui;
    QWidget *m_window;
};
