#pragma once

#include "gui/widgets/channel_editing.h"

#include <QObject>

class ChannelGridView;
class FindBar;
class QPoint;
class QWidget;
class UiServices;
class Workspace;

// The channel list tools of the Edit menu and the grid's context menu, on the grid's selection
// and current row: sort, insert, delete and close the gap, clear, compact, find, the
// duplicates and the change of chosen fields. Each change is one call of ChannelListEdits (or
// ChannelFieldChange), so one undo step; the tools only choose the channels and tell the user
// what happened.
class ChannelListTools : public QObject
{
    Q_OBJECT

public:
    ChannelListTools(Workspace &workspace, UiServices &ui, ChannelGridView &grid, FindBar &findBar,
        ChannelEditing &editing, QWidget *dialogParent);

    void runTool(ChannelEditing::ListTool tool);
    // The grid's context menu at `position` (grid coordinates).
    void showContextMenu(const QPoint &position);
    // Selected channels dropped before channel `before`.
    void moveDropped(const QList<int> &channels, int before);

signals:
    // A line for the main window's status bar.
    void statusMessage(const QString &text);

private:
    void sortWithDialog();
    void insertAtCurrentRow();
    void findFromCurrentRow(bool backwards);
    void showDuplicates();
    QString interfaceText(int id) const;

    Workspace &m_workspace;
    UiServices &m_ui;
    ChannelGridView &m_grid;
    FindBar &m_findBar;
    ChannelEditing &m_editing;
    QWidget *m_dialogParent;
};
