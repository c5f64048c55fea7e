#pragma once

#include <QKeySequence>
#include <QList>
#include <QStyle>
#include <optional>

class MainWindow;

// One command of the main window, as a row of its command table: the tool key the menus, the
// toolbar and the dispatcher know it by, its menu caption and shortcuts, how its entry shows,
// what it runs, when it can run and its toolbar button. A row made of defaults is a separator
// line. The menus are made from the table in its order; the toolbar from the rows with a
// button, in the same order, with a separator where the menu changes.
struct Command
{
    enum class Kind { Plain, Checkable, Submenu, Line };
    struct Button
    {
        QStyle::StandardPixmap icon;
        int textId; // text and tooltip
    };

    const char *key = "";
    // A submenu fills itself and a line runs nothing; every other row runs something.
    void (*run)(MainWindow &) = nullptr;
    // Whether the command can run now; a command without a rule always can. The main window
    // applies the rules to the menu entry and the button whenever what they ask changes.
    bool (*enabled)(const MainWindow &) = nullptr;
    int textId = 0; // the menu caption; 0: none
    QList<QKeySequence> shortcuts = {};
    Kind kind = Kind::Plain;
    std::optional<Button> button = {};
    // A service tool: its entry shows only after the status bar gesture (the test mode).
    bool service = false;
};

// A drop-down of the menu bar.
struct CommandMenu
{
    const char *key;
    int textId;
    QList<Command> commands;
};
