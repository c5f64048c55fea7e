// Open of a data file to a painted channel grid, as the user sees it: the Open command reads
// and decompresses the file and replaces the image, the grid follows, and the event loop
// paints what changed. Two files whose 128 channels all differ are opened in turn, so that
// every Open repaints every visible row of the grid.
#include "bench_checks.h"
#include "gui/app/main_window.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/preferences/settings_store.h"
#include "paint_counter.h"
#include "scripted_ui_services.h"
#include "test_images.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// Every channel with the next CTCSS tone as its decode tone.
MemoryImage nextDecodeTones(MemoryImage image)
{
    for (int row = 1; row <= ChannelRecord::Count; ++row) {
        const int address = ChannelRecord::address(row) + ChannelRecord::DecodeTone;
        image.set(address, quint8((image.at(address) + 1) % 50));
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SettingsStore::configure();
    QTemporaryDir dir;
    const MemoryImage images[2] = {programmedImage(), nextDecodeTones(programmedImage())};
    const QString files[2]
        = {dir.filePath(u"programmed.dat"_qs), dir.filePath(u"next-tones.dat"_qs)};
    for (int k = 0; k < 2; ++k) {
        if (!saveDataFile(files[k], images[k])) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(files[k]));
            return 1;
        }
    }

    WindowWithGrid shown;
    if (!shown.start()) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    Workspace &workspace = shown.workspace;
    ChannelWindow *form = shown.form;
    PaintCounter counter;
    form->grid().viewport()->installEventFilter(&counter);

    const int runs = Bench::runs(200);
    qint64 total = 0;
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        setByte(workspace, 0xE1C, quint8(i)); // a change outside the grid, so Open asks to save
        QCoreApplication::processEvents();
        shown.ui.answers.enqueue(UiServices::No);
        shown.ui.openNames.enqueue(files[i % 2]);
        QElapsedTimer timer;
        timer.start();
        shown.window.dispatch(u"miOpen"_qs);
        QCoreApplication::processEvents();
        const qint64 elapsed = timer.nsecsElapsed();
        total += elapsed;
        best = std::min(best, elapsed);
    }
    std::printf("open of a 128-channel data file to a painted grid: %7.0f us best, %7.0f us mean "
                "(%d runs, %d grid paints)\n",
        best / 1e3, total / 1e3 / runs, runs, counter.paints);
    Bench::check(workspace.image() == images[(runs - 1) % 2], "the last file opened is the image");
    Bench::check(counter.paints >= runs, "every open painted the grid");
    return Bench::exitCode();
}
