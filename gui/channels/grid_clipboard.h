#pragma once

#include "gui/widgets/ui_services.h"

#include <QObject>

class ChannelGridView;
class QWidget;
class Workspace;

// Copy, Cut, Paste and Select All on the channel grid. The rows are those with a selected
// cell, or the current row; a paste starts at the current cell. Each paste and cut is one undo
// step, and what a paste changed or refused is listed in one message.
class GridClipboard : public QObject
{
    Q_OBJECT

public:
    GridClipboard(
        Workspace &workspace, ChannelGridView &view, UiServices &ui, QWidget *dialogParent);

    void copy();
    void cut();
    void paste();
    void selectAll();

private:
    QList<int> selectedRows() const;

    Workspace &m_workspace;
    ChannelGridView &m_view;
    UiServices &m_ui;
    QWidget *m_dialogParent;
};
