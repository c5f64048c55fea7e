#pragma once

#include "app/channel_editing.h"

#include <QMdiSubWindow>

class CellEditors;
class ChannelGridView;
class ChannelTable;
class QPushButton;
class UiServices;
class Workspace;

// The channel information window: the channel grid with its editors and the CH Up, CH Down
// and CH Del buttons, as a child window of the main window's MDI area. It lives as long as the
// main window; its close box only hides it. Whenever it stops being the active child window or
// is closed, it commits the grid into the image.
class ChannelForm : public QMdiSubWindow, public ChannelEditing
{
    Q_OBJECT

public:
    ChannelForm(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);
    ~ChannelForm() override;

    void transferFocus() override;
    void saveChData() override;
    void refreshChannel() override;
    void setWindowShown(bool shown) override;
    ChannelFrequencyTexts frequencyTexts() const override;

    ChannelTable &table() const { return *m_table; }
    ChannelGridView &grid() const { return *m_grid; }
    CellEditors &editors() const { return *m_editors; }
    QPushButton *chUpButton() const { return m_chUp; }
    QPushButton *chDownButton() const { return m_chDown; }
    QPushButton *chDelButton() const { return m_chDel; }

signals:
    // The close box hid the window: the main window unchecks "miCH-Information".
    void closedByUser();
    // The hidden gesture on "CH Del" committed the grid; the main window opens the memory map.
    void memoryMapRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContent();
    QPushButton *makeButton(QWidget *parent, void (ChannelForm::*run)());
    void setGridTexts();
    void followActivation(Qt::WindowStates oldState, Qt::WindowStates newState);
    bool isMemoryMapGesture(QEvent *event) const;
    void chUp();
    void chDown();
    void chDel();
    void reorder(void (ChannelTable::*command)());

    Workspace &m_workspace;
    ChannelTable *m_table;
    ChannelGridView *m_grid = nullptr;
    CellEditors *m_editors = nullptr;
    QWidget *m_content = nullptr;
    QPushButton *m_chUp = nullptr;
    QPushButton *m_chDown = nullptr;
    QPushButton *m_chDel = nullptr;
    bool m_sized = false;
};
