// Editing at full size, as the user sees it: import of a 128-row CSV channel list to a
// painted grid, a paste of 128 channels, and the undo and redo of that paste, each followed by
// a repaint of the channel window.
#include "app/main_window.h"
#include "channels/channel_clipboard.h"
#include "channels/channel_csv.h"
#include "channels/channel_form.h"
#include "channels/channel_table.h"
#include "core/settings_store.h"
#include "core/workspace.h"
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
double timeOf(ChannelForm &form, int runs, const std::function<void(int)> &step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        step(i);
        form.repaint();
    }
    return timer.nsecsElapsed() / 1e3 / runs;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SettingsStore::configure();
    Workspace dealer;
    dealer.replaceImage(programmedImage());
    const QByteArray csv = ChannelCsv::exportChannels(dealer.channels());
    QList<int> all;
    for (int row = 1; row <= ChannelTable::LastRow; ++row)
        all.append(row);
    const std::unique_ptr<QMimeData> copied(ChannelClipboard::copy(dealer.channels(), all));

    WindowWithGrid shown;
    if (!shown.start()) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    Workspace &workspace = shown.workspace;
    ChannelForm *form = shown.form;
    ChannelTable &table = workspace.channels();
    const int runs = 50;

    const double import = timeOf(*form, runs, [&](int) {
        table.clearRows(1, 128);
        if (!ChannelCsv::importChannels(table, csv, u"Import CSV"_qs))
            std::exit(1);
    });
    const double paste = timeOf(*form, runs, [&](int) {
        table.clearRows(1, 128);
        ChannelClipboard::paste(table, *copied, 1, 1, u"Paste"_qs);
    });
    const double undo = timeOf(*form, runs, [&](int i) {
        if (i % 2 == 0)
            workspace.undo();
        else
            workspace.redo();
    });
    std::printf("each includes a repaint of the channel window (%d runs):\n", runs);
    std::printf("  clear and import of a 128-row CSV:    %.0f us\n", import);
    std::printf("  clear and paste of 128 channels:      %.0f us\n", paste);
    std::printf("  undo or redo of that 128-channel paste: %.0f us\n", undo);
    return table.isProgrammed(128) ? 0 : 1;
}
