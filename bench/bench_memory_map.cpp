// The memory map from the gesture that opens it to its first paint, in a started main window
// with its channel window: the copy of the image, the 4096-cell table and the window shown
// and painted in the MDI area. Then a page down through the table with its repaint.
#include "bench_checks.h"
#include "gui/app/main_window.h"
#include "gui/channels/channel_window.h"
#include "gui/memory_map/memory_map_window.h"
#include "model/edits/workspace.h"
#include "model/preferences/settings_store.h"
#include "paint_counter.h"
#include "scripted_ui_services.h"
#include "test_images.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <cstdio>

namespace {

const int Runs = Bench::runs(100);
constexpr int Pages = 15;

struct Figures
{
    double firstUs = 0;
    double openUs = 0;
    double pageUs = 0;
};

// The frame that shows the map also repaints what the opening changed beneath it: the channel
// window turning inactive.
Figures measure(MainWindow &window)
{
    Figures figures;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.openMemoryMap();
        MemoryMapWindow *map = window.memoryMapWindow();
        if (!Bench::check(map != nullptr, "the memory map opens"))
            return figures;
        PaintCounter counter;
        map->grid()->viewport()->installEventFilter(&counter);
        QCoreApplication::processEvents(); // the frame that shows the map
        const double us = double(timer.nsecsElapsed()) / 1e3;
        figures.openUs += us / Runs;
        if (i == 0)
            figures.firstUs = us;
        timer.restart();
        QScrollBar *bar = map->grid()->verticalScrollBar();
        const int top = bar->value();
        for (int page = 0; page < Pages; ++page) {
            bar->setValue(bar->value() + 16);
            map->grid()->viewport()->repaint();
        }
        figures.pageUs += double(timer.nsecsElapsed()) / 1e3 / Pages / Runs;
        Bench::check(counter.paints >= 1 + Pages, "the map and every page painted");
        Bench::check(bar->value() == top + 16 * Pages, "every page moved the table");
        delete map;
    }
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SettingsStore::configure();
    Workspace workspace;
    ScriptedUiServices ui;
    MainWindow window(workspace, ui);
    ChannelWindow *form = window.createChannelWindow();
    window.start();
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    window.show();
    QCoreApplication::processEvents();

    for (const bool behind : {true, false}) {
        form->setWindowShown(behind);
        QCoreApplication::processEvents();
        const Figures figures = measure(window);
        std::printf("memory map open to first paint%s: %.0f us the first time, %.0f us per open "
                    "(%d runs); page down and repaint: %.0f us per page\n",
            behind ? " over the channel window" : " alone", figures.firstUs, figures.openUs, Runs,
            figures.pageUs);
    }
    return Bench::exitCode();
}
