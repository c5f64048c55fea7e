#pragma once

// What the main window's dispatcher needs of the channel window: close an open cell editor
// (its text reaches the image on the way), show or hide the window, give the grid the
// keyboard again after a command, and the clipboard and channel list commands of the Edit menu.
class ChannelEditing
{
public:
    enum class ListTool {
        Sort,
        Insert,
        DeleteAndClose,
        Clear,
        Compact,
        Find,
        FindNext,
        FindPrevious,
        Duplicates,
        ChangeSelected,
    };

    virtual ~ChannelEditing() = default;
    // Stores the open cell editor's text through its checks and closes it, so that a command
    // run next sees the image current.
    virtual void finishCellEdit() = 0;
    virtual void setWindowShown(bool shown) = 0;
    virtual void focusGrid() = 0;
    virtual void copy() = 0;
    virtual void cut() = 0;
    virtual void paste() = 0;
    virtual void selectAll() = 0;
    virtual void runListTool(ListTool tool) = 0;
};
