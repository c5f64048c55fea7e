#pragma once

#include "channel_spy.h"
#include "gui/app/main_window.h"
#include "model/edits/workspace.h"
#include "scripted_ui_services.h"

// A started main window on a fresh workspace, with scripted message boxes and a channel spy
// in place of the channel window. Declaration order is teardown order in reverse: the window
// goes first.
struct MainWindowFixture
{
    MainWindowFixture()
    {
        window.setChannelEditing(&channels);
        window.start();
        channels.log.clear();
    }

    Workspace workspace;
    ScriptedUiServices ui;
    ChannelSpy channels;
    MainWindow window {workspace, ui};
};
