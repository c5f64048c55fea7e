#pragma once

#include "gui/widgets/channel_editing.h"

#include <QKeySequence>
#include <QMdiSubWindow>

class CellEditors;
class ChannelListTools;
class FindBar;
class GridClipboard;
class ChannelGridView;
class ChannelEdits;
class ChannelGridModel;
class QPushButton;
class UiServices;
class Workspace;

// The channel information window: the grid of the workspace's channels with its editors and
// the CH Up (Ctrl+Shift+Up), CH Down (Ctrl+Shift+Down) and CH Del (Ctrl+Del) buttons, as a
// child window of the main window's MDI area. It lives as long as the main window; its close
// box only hides it. The grid's model follows the channels by itself; the window follows the
// language.
class ChannelWindow : public QMdiSubWindow, public ChannelEditing
{
    Q_OBJECT

public:
    ChannelWindow(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);
    ~ChannelWindow() override;

    void finishCellEdit() override;
    void setWindowShown(bool shown) override;
    void focusGrid() override;
    void copy() override;
    void cut() override;
    void paste() override;
    void selectAll() override;
    void runListTool(ListTool tool) override;

    Workspace &workspace() const { return m_workspace; }
    ChannelGridModel &gridModel() const { return *m_model; }
    ChannelGridView &grid() const { return *m_grid; }
    CellEditors &editors() const { return *m_editors; }
    QPushButton *moveUpButton() const { return m_moveUp; }
    QPushButton *moveDownButton() const { return m_moveDown; }
    QPushButton *deleteButton() const { return m_delete; }

signals:
    // The close box hid the window: the main window unchecks "miCH-Information".
    void closedByUser();
    // A line for the main window's status bar (what Find found).
    void statusMessage(const QString &text);
    // The hidden gesture on "CH Del": the main window opens the memory map.
    void memoryMapRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContent();
    QPushButton *makeButton(
        QWidget *parent, int (ChannelEdits::*command)(int), const QKeySequence &key);
    void setGridTexts();
    void followActivation(Qt::WindowStates oldState, Qt::WindowStates newState);
    bool isMemoryMapGesture(QEvent *event) const;
    void reorder(int (ChannelEdits::*command)(int));

    Workspace &m_workspace;
    ChannelGridModel *m_model = nullptr;
    ChannelGridView *m_grid = nullptr;
    CellEditors *m_editors = nullptr;
    GridClipboard *m_clipboard = nullptr;
    FindBar *m_findBar = nullptr;
    ChannelListTools *m_listTools = nullptr;
    QWidget *m_content = nullptr;
    QPushButton *m_moveUp = nullptr;
    QPushButton *m_moveDown = nullptr;
    QPushButton *m_delete = nullptr;
    bool m_sized = false;
};
