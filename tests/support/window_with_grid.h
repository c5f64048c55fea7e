#pragma once

#include "gui/app/main_window.h"
#include "gui/channels/channel_window.h"
#include "model/edits/workspace.h"
#include "scripted_ui_services.h"

#include <QTest>

// A started, shown and active main window with the real channel window in it, on a fresh
// workspace with scripted message boxes. Declaration order is teardown order in reverse.
struct WindowWithGrid
{
    WindowWithGrid()
        : form(window.createChannelWindow())
    {
    }

    // Starts the window; false when it never became the active window.
    bool start()
    {
        window.start();
        window.show();
        return QTest::qWaitForWindowActive(&window);
    }

    Workspace workspace;
    ScriptedUiServices ui;
    MainWindow window {workspace, ui};
    ChannelWindow *form;
};
