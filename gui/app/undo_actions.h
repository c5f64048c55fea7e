#pragma once

#include <QObject>

class CommandBar;
class Workspace;

// Keeps the Undo and Redo tools of the Edit menu and the toolbar in step with the workspace's
// history: each names the step it would undo or redo ("Undo Edit channel 5 Rx Freq") in the
// current language, and is disabled when there is none.
class UndoActions : public QObject
{
    Q_OBJECT

public:
    UndoActions(Workspace &workspace, CommandBar &bar);

    void setTexts();

private:
    Workspace &m_workspace;
    CommandBar &m_bar;
};
