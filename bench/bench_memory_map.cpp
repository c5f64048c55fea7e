// The memory map from the gesture that opens it to its first paint, in a started main window
// with its channel window: the copy of the image, the 4096-cell table and the window shown
// and painted in the MDI area. Then a page down through the table with its repaint, and a
// close, after which the next run opens the map again as a person does.
//
// The anchor is the same window made of Qt's stock parts: a child window of the map's size
// holding a plain QTableView over a ready model of the same 4096 hex texts, with the map's cell
// sizes, brought forward the same way and paged the same way.
#include "bench_checks.h"
#include "gui/app/main_window.h"
#include "gui/channels/channel_window.h"
#include "gui/memory_map/memory_map_table.h"
#include "gui/memory_map/memory_map_window.h"
#include "gui/widgets/show_in_front.h"
#include "model/edits/workspace.h"
#include "model/preferences/settings_store.h"
#include "paint_counter.h"
#include "scripted_ui_services.h"
#include "test_images.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStandardItemModel>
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

// A window that was opened, and the table in it that pages.
struct Opened
{
    QMdiSubWindow *window = nullptr;
    QTableView *table = nullptr;
};

Opened openMap(MainWindow &window)
{
    window.openMemoryMap();
    MemoryMapWindow *map = window.memoryMapWindow();
    return {map, map ? map->grid() : nullptr};
}

// The hex texts of the programmed image as a plain model, and the sizes of the map's window,
// table and cells.
struct StockParts
{
    QStandardItemModel model {MemoryImage::Rows, MemoryImage::Columns};
    QSize windowSize;
    QSize tableSize;
    QSize cellSize;
};

Opened openStock(QMdiArea &area, StockParts &parts)
{
    auto *window = new QMdiSubWindow(
        area.viewport(), Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *table = new QTableView;
    table->setModel(&parts.model);
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->horizontalHeader()->setDefaultSectionSize(parts.cellSize.width());
    table->verticalHeader()->setDefaultSectionSize(parts.cellSize.height());
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setFixedSize(parts.tableSize);
    window->setWidget(table);
    window->setWindowTitle(MemoryMapWindow::Caption);
    area.addSubWindow(window);
    window->resize(parts.windowSize);
    showInFront(*window);
    return {window, table};
}

// Closes the window as its close box does and lets the area follow, deleting what goes.
void close(const Opened &opened)
{
    opened.window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The frame that shows the window also repaints what the opening changed beneath it: the
// channel window turning inactive.
template<typename Open> Figures measure(Open open)
{
    Figures figures;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const Opened opened = open();
        if (!Bench::check(opened.table != nullptr, "the window opens"))
            return figures;
        QTableView *grid = opened.table;
        PaintCounter counter;
        grid->viewport()->installEventFilter(&counter);
        QCoreApplication::processEvents(); // the frame that shows the map
        const double us = double(timer.nsecsElapsed()) / 1e3;
        figures.openUs += us / Runs;
        if (i == 0)
            figures.firstUs = us;
        timer.restart();
        QScrollBar *bar = grid->verticalScrollBar();
        const int top = bar->value();
        for (int page = 0; page < Pages; ++page) {
            bar->setValue(bar->value() + 16);
            grid->viewport()->repaint();
        }
        figures.pageUs += double(timer.nsecsElapsed()) / 1e3 / Pages / Runs;
        Bench::check(counter.paints >= 1 + Pages, "the map and every page painted");
        Bench::check(bar->value() == top + 16 * Pages, "every page moved the table");
        close(opened);
    }
    return figures;
}

// The stock table's texts, and the sizes of the map as it shows.
void prepareStock(StockParts &parts, MainWindow &window, const MemoryImage &image)
{
    for (int row = 0; row < MemoryImage::Rows; ++row) {
        for (int column = 0; column < MemoryImage::Columns; ++column) {
            parts.model.setItem(
                row, column, new QStandardItem(MemoryMapTable::hexText(image.at(row, column))));
        }
    }
    const Opened map = openMap(window);
    parts.windowSize = map.window->size();
    parts.tableSize = map.table->size();
    parts.cellSize = {map.table->columnWidth(0), map.table->rowHeight(0)};
    close(map);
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

    StockParts stock;
    prepareStock(stock, window, workspace.image());
    QMdiArea &area = *window.childWindowArea();
    for (const bool behind : {true, false}) {
        form->setWindowShown(behind);
        QCoreApplication::processEvents();
        const Figures ours = measure([&window] { return openMap(window); });
        const Figures anchor = measure([&area, &stock] { return openStock(area, stock); });
        std::printf("memory map%s (%d runs), ours / stock Qt table / ratio: open to first paint "
                    "%.0f / %.0f us / %.2f (the first time %.0f / %.0f us); page down and "
                    "repaint %.0f / %.0f us / %.2f\n",
            behind ? " over the channel window" : " alone", Runs, ours.openUs, anchor.openUs,
            ours.openUs / anchor.openUs, ours.firstUs, anchor.firstUs, ours.pageUs, anchor.pageUs,
            ours.pageUs / anchor.pageUs);
    }
    return Bench::exitCode();
}
