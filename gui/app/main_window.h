#pragma once

#include "gui/widgets/channel_editing.h"

#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

class BatchWindow;
class ChannelEditing;
class ChannelWindow;
class CloneCommands;
class CommandBar;
struct Command;
struct CommandMenu;
class CsvCommands;
class TextCommands;
class RecentFiles;
class DataFileCommands;
class MemoryImage;
class MemoryMapWindow;
class PrintCommands;
class QLabel;
class QMdiArea;
class UndoActions;
class UiServices;
class Workspace;

// The multi-document main window: it hosts the channel window and the other child windows,
// owns the menu bar and toolbar, and dispatches every command by its tool key. Before a
// command runs, the dispatcher closes any open cell editor, whose text goes into the image, so
// that the command sees the image current.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Start-up after the preferences were read: texts, default image, snapshot, grid, title.
    void start();

    void setChannelEditing(ChannelEditing *channels);
    // Creates the channel window in the MDI area and makes it the one the commands address.
    ChannelWindow *createChannelWindow();
    QMdiArea *childWindowArea() const { return m_mdiArea; }
    CommandBar *commandBar() const { return m_commandBar; }
    DataFileCommands *dataFiles() const { return m_files; }
    RecentFiles *recentFiles() const { return m_recent; }
    // Opens a data file as Open does.
    void openDataFileNamed(const QString &path) { openPath(path); }
    CloneCommands *cloneCommands() const { return m_clone; }
    QLabel *portPanel() const { return m_portPanel; }
    BatchWindow *batchWindow() const;
    MemoryMapWindow *memoryMapWindow() const;

    // Runs the command of a tool key when its rule lets it; a key the dispatcher does not know
    // does nothing.
    void dispatch(const QString &key);
    // The commands of the menus, the toolbar and the dispatcher (main_window_commands.cpp).
    static const QList<CommandMenu> &commandTable();
    // Applies the current language to the captions, tooltips, checks and the port panel.
    void setInterfaceTexts();
    // Unchecks or checks "miCH-Information" when the channel window hides or shows itself.
    void setChannelWindowChecked(bool checked);
    // Opens the memory map on the image as it is, or brings the open one forward with its copy.
    void openMemoryMap();
    // The window with room for its frame inside `available` (the screen's free area in
    // device-independent pixels, smaller at a larger scale), moved in when it reaches past it.
    void fitInto(const QRect &available);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // After the first frame: the toolbar's icons and the program's icon, which take longer to
    // make than the rest of the window, so that the window shows sooner.
    bool event(QEvent *event) override;

private:
    void buildStatusBar();
    void followWorkspace();
    bool toolWindowActive() const;
    void applyToolkitLanguage();
    void showDateAndTime();
    void toggleTestModeTool();
    void showServiceTools(bool shown);
    void followEnabledRules();
    void applyEnabledRules();
    static const Command *command(const QString &key);
    void onChannels(void (ChannelEditing::*action)());
    void runListTool(ChannelEditing::ListTool tool);

    void openPath(const QString &path);
    void restoreWindowState();
    void saveWindowState();
    void newImage();
    // The channel of the grid's current row, 1 without a grid.
    int currentChannel() const;
    void openBackup();
    void compareWith();
    void compareWithRadio();
    void openCompareWindow(const MemoryImage &other, const QString &name);
    void toggleReadFirst();
    void switchLanguage(int language);
    void toggleChannelWindow();
    void showTestMode();
    void toggleBatchEdit();
    void showModelDialog();
    void showOptionalFeatures();
    void showKeyAssignment();
    void showUserTones();
    void showAbout();

    Workspace &m_workspace;
    UiServices &m_ui;
    ChannelEditing *m_channels = nullptr;
    CommandBar *m_commandBar = nullptr;
    bool m_painted = false;
    DataFileCommands *m_files = nullptr;
    CloneCommands *m_clone = nullptr;
    PrintCommands *m_print = nullptr;
    UndoActions *m_undo = nullptr;
    CsvCommands *m_csv = nullptr;
    TextCommands *m_text = nullptr;
    RecentFiles *m_recent = nullptr;
    ChannelWindow *m_channelWindow = nullptr;
    QSettings m_settings;
    QTranslator m_toolkitTexts; // Qt's own button and dialog texts in the interface language
    QMdiArea *m_mdiArea = nullptr;
    QLabel *m_datePanel = nullptr;
    QLabel *m_timePanel = nullptr;
    QLabel *m_portPanel = nullptr;
    QPointer<BatchWindow> m_batchWindow;
    QPointer<MemoryMapWindow> m_memoryMap;
};
