#pragma once

#include "gui/widgets/channel_editing.h"

#include <QKeySequence>
#include <QMdiSubWindow>

class CellEditors;
class ChannelListTools;
class FindBar;
class GridClipboard;
class ChannelGridView;
class ChannelTable;
class QPushButton;
class UiServices;
class Workspace;

// The channel information window: a view on the workspace's channel table with its editors and
// the CH Up (Ctrl+Shift+Up), CH Down (Ctrl+Shift+Down) and CH Del (Ctrl+Del) buttons, as a
// child window of the main window's MDI area. It lives as long as the main window; its close
// box only hides it. The table follows the image by itself; the window follows the language.
class ChannelWindow : public QMdiSubWindow, public ChannelEditing
{
    Q_OBJECT

public:
    ChannelWindow(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);
    ~ChannelWindow() override;

    void transferFocus() override;
    void setWindowShown(bool shown) override;
    void focusGrid() override;
    void copy() override;
    void cut() override;
    void paste() override;
    void selectAll() override;
    void runListTool(ListTool tool) override;

    ChannelTable &table() const { return m_table; }
    ChannelGridView &grid() const { return *m_grid; }
    CellEditors &editors() const { return *m_editors; }
    QPushButton *chUpButton() const { return m_chUp; }
    QPushButton *chDownButton() const { return m_chDown; }
    QPushButton *chDelButton() const { return m_chDel; }

signals:
    // The close box hid the window: the main window unchecks "miCH-Information".
    void closedByUser();
    // A line for the main window's status bar (what Find found).
    void statusMessage(const QString &text);
    // The hidden gesture on "CH Del" committed the grid; the main window opens the memory map.
    void memoryMapRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContent();
    QPushButton *makeButton(QWidget *parent, int (ChannelTable::*command)(int), QKeySequence key);
    void setGridTexts();
    void fitIntoArea(QSize wanted);
    void followActivation(Qt::WindowStates oldState, Qt::WindowStates newState);
    bool isMemoryMapGesture(QEvent *event) const;
    void reorder(int (ChannelTable::*command)(int));

    Workspace &m_workspace;
    ChannelTable &m_table;
    ChannelGridView *m_grid = nullptr;
    CellEditors *m_editors = nullptr;
    GridClipboard *m_clipboard = nullptr;
    FindBar *m_findBar = nullptr;
    ChannelListTools *m_listTools = nullptr;
    QWidget *m_content = nullptr;
    QPushButton *m_chUp = nullptr;
    QPushButton *m_chDown = nullptr;
    QPushButton *m_chDel = nullptr;
    bool m_sized = false;
};
