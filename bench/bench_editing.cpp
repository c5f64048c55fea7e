// Editing at full size, as the user sees it: import of a 128-row CSV channel list to a
// painted grid, a paste of 128 channels, and the undo and redo of that paste, each followed by
// the events that paint what changed. Two channel lists whose 128 channels all differ are
// imported and pasted in turn, so that every run changes every visible row.
#include "gui/app/main_window.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_clipboard.h"
#include "model/formats/channel_csv.h"
#include "model/formats/channel_import.h"
#include "model/formats/channel_paste.h"
#include "model/preferences/settings_store.h"
#include "paint_counter.h"
#include "scripted_ui_services.h"
#include "test_images.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QStandardPaths>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Microseconds per run of `step`, each run painted.
double timeOf(int runs, const std::function<void(int)> &step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        step(i);
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed() / 1e3 / runs;
}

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
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SettingsStore::configure();
    QByteArray csv[2];
    std::unique_ptr<QMimeData> copied[2];
    const MemoryImage lists[2] = {programmedImage(), nextDecodeTones(programmedImage())};
    QList<int> all;
    for (int row = 1; row <= ChannelCount; ++row)
        all.append(row);
    for (int k = 0; k < 2; ++k) {
        Workspace dealer;
        dealer.replaceImage(lists[k]);
        csv[k] = ChannelCsv::exportChannels(dealer);
        copied[k].reset(ChannelClipboard::copy(dealer, all));
    }

    WindowWithGrid shown;
    if (!shown.start()) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    Workspace &workspace = shown.workspace;
    const int runs = 50;
    PaintCounter counter;
    shown.form->grid().viewport()->installEventFilter(&counter);

    const double import = timeOf(runs, [&](int i) {
        const auto opened = ChannelImport::open(workspace, csv[i % 2]);
        if (!opened)
            std::exit(1);
        opened.value().applyAll(u"Import CSV"_qs);
    });
    const double paste = timeOf(runs, [&](int i) {
        ChannelPaste::plan(workspace, *copied[i % 2], 1, 1).apply(workspace, u"Paste"_qs);
    });
    const double undo = timeOf(runs, [&](int i) {
        if (i % 2 == 0)
            workspace.undo();
        else
            workspace.redo();
    });
    std::printf(
        "each to the painted channel window (%d runs, %d grid paints):\n", runs, counter.paints);
    std::printf("  import of a 128-row CSV:              %.0f us\n", import);
    std::printf("  paste of 128 channels:                %.0f us\n", paste);
    std::printf("  undo or redo of that 128-channel paste: %.0f us\n", undo);
    return workspace.channel(128).isProgrammed() && counter.paints >= 3 * runs ? 0 : 1;
}
