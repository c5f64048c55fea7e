// Editing at full size, as the user sees it, each to the painted channel window: import of a
// 128-row CSV channel list, a paste of 128 channels and the undo and redo of that paste, a sort
// of the 128 channels, an empty channel inserted at channel 1 (every row moves down), a drop of
// dragged rows, and the in-cell editor: opened and closed without a change, and an RX
// frequency typed and entered. The channel lists lie in the default model's band and differ in
// every channel, and the steps alternate between them, so that every run changes every
// visible row. Every run is checked: what it changed, and that the grid painted it.
#include "bench_checks.h"
#include "gui/app/main_window.h"
#include "gui/channels/cell_editors.h"
#include "gui/channels/channel_grid_model.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "model/edits/channel_edits.h"
#include "model/edits/channel_list_edits.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_clipboard.h"
#include "model/formats/channel_csv.h"
#include "model/formats/channel_import.h"
#include "model/formats/channel_paste.h"
#include "model/preferences/settings_store.h"
#include "paint_counter.h"
#include "scripted_ui_services.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int Runs = Bench::runs(50);

// The grid's and the channel window's paints during the steps measured.
struct Paints
{
    PaintCounter grid;
    PaintCounter window;
};

// Runs `step` `Runs` times, each followed by the events that paint what it changed, and
// prints the median in microseconds. `prepare` runs untimed before each step; `done` tells
// whether the step did its work, and the grid must have painted after each.
void measure(const char *what, Paints &paints, const std::function<void(int)> &step,
    const std::function<bool(int)> &done, const std::function<void(int)> &prepare = {})
{
    QList<double> times;
    int failed = 0;
    int unpainted = 0;
    int windowPaints = 0;
    for (int i = 0; i < Runs; ++i) {
        if (prepare) {
            prepare(i);
            QCoreApplication::processEvents();
        }
        const int gridBefore = paints.grid.paints;
        const int windowBefore = paints.window.paints;
        QElapsedTimer timer;
        timer.start();
        step(i);
        QCoreApplication::processEvents();
        times.append(timer.nsecsElapsed() / 1e3);
        failed += !done(i);
        unpainted += paints.grid.paints == gridBefore;
        windowPaints += paints.window.paints - windowBefore;
    }
    std::sort(times.begin(), times.end());
    std::printf("  %-46s %8.0f us median (%d runs, %d window paints)\n", what,
        times.at(times.size() / 2), Runs, windowPaints);
    if (!Bench::check(failed == 0, "the step did its work")
        || !Bench::check(unpainted == 0, "the step painted the grid"))
        std::fprintf(stderr, "  in: %s\n", what);
}

// 128 channels in the default model's band, each with its own frequency and name; `shift`
// moves every frequency, so that two lists differ in every channel.
ChannelList bandChannels(int shift)
{
    ChannelList channels;
    for (int number = 1; number <= ChannelCount; ++number) {
        Channel &channel = channels[number - 1];
        channel = Channel::programmedAt(44000000 + (ChannelCount - number) * 2500 + shift * 1250);
        channel.decode = Tone::fromIndex(number % 50);
        channel.name = u"CH"_qs + QString::number(number);
    }
    return channels;
}

void type(QWidget *widget, const QString &keys)
{
    for (QChar key : keys)
        QTest::keyClick(widget, key.toLatin1());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SettingsStore::configure();
    QByteArray csv[2];
    std::unique_ptr<QMimeData> copied[2];
    ChannelList lists[2] = {bandChannels(0), bandChannels(1)};
    QList<int> all;
    for (int row = 1; row <= ChannelCount; ++row)
        all.append(row);
    for (int k = 0; k < 2; ++k) {
        Workspace dealer;
        ChannelEdits(dealer).replaceAll(lists[k], u"Program"_qs);
        csv[k] = ChannelCsv::exportChannels(dealer);
        copied[k].reset(ChannelClipboard::copy(dealer, all));
    }

    WindowWithGrid shown;
    if (!shown.start()) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    Workspace &workspace = shown.workspace;
    ChannelGridView &grid = shown.form->grid();
    Paints paints;
    grid.viewport()->installEventFilter(&paints.grid);
    shown.form->installEventFilter(&paints.window);
    // The workspace holds list k: every channel on list k's frequency.
    const auto holds = [&](int k) {
        for (int number = 1; number <= ChannelCount; ++number) {
            if (workspace.channel(number).rx != lists[k][number - 1].rx)
                return false;
        }
        return true;
    };

    std::printf("each to the painted channel window:\n");
    measure(
        "import of a 128-row CSV channel list", paints,
        [&](int i) {
            auto opened = ChannelImport::open(workspace, csv[i % 2]);
            if (opened)
                opened.value().applyAll(u"Import CSV"_qs);
        },
        [&](int i) { return holds(i % 2); });
    measure(
        "paste of 128 channels", paints,
        [&](int i) {
            // The list the import did not end on, first.
            ChannelPaste::plan(workspace, *copied[(i + Runs) % 2], 1, 1)
                .apply(workspace, u"Paste"_qs);
        },
        [&](int i) { return holds((i + Runs) % 2); });
    measure(
        "undo or redo of that 128-channel paste", paints,
        [&](int i) { i % 2 == 0 ? workspace.undo() : workspace.redo(); },
        [&](int i) { return holds(i % 2 == 0 ? 0 : 1); }); // the last paste was of list 1

    ChannelListEdits listEdits(workspace);
    measure(
        "sort of 128 channels by Rx Freq", paints,
        [&](int i) { listEdits.sortChannels(ChannelListEdits::SortKey::Rx, i % 2 == 1); },
        [&](int i) {
            // The lists run from the highest frequency down: ascending first.
            const auto rx = [&](int number) {
                return *workspace.channel(number).rx;
            };
            return i % 2 == 1 ? rx(1) > rx(128) : rx(1) < rx(128);
        });

    // Channel 128 emptied first, so that an insert pushes no programmed channel out.
    ChannelEdits(workspace).clearChannels(128, 1, u"Clear"_qs);
    const Channel first = workspace.channel(1);
    measure(
        "insert of an empty channel 1 (127 rows move)", paints,
        [&](int) { listEdits.insertEmpty(1); },
        [&](int) { return !workspace.channel(1).isProgrammed() && workspace.channel(2) == first; },
        [&](int i) {
            if (i > 0)
                workspace.undo();
        });
    workspace.undo();

    // Channels 1 and 2 dragged onto the upper half of channel 9's row: they land before it.
    const QPoint dropAt(10, grid.rowViewportPosition(8) + 2);
    std::unique_ptr<QMimeData> dragged(grid.dragData({1, 2}));
    const Channel moved = workspace.channel(1);
    measure(
        "drop of 2 dragged rows before channel 9", paints,
        [&](int) {
            QDragEnterEvent enter(
                dropAt, Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid.viewport(), &enter);
            QDropEvent drop(dropAt, Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(grid.viewport(), &drop);
        },
        [&](int) { return workspace.channel(7) == moved; },
        [&](int i) {
            if (i > 0)
                workspace.undo();
        });
    workspace.undo();

    // The in-cell editor on channel 5's RX cell, with the grid holding the focus.
    grid.setFocus();
    grid.setCurrentCell({5, ChannelColumn::Rx});
    QLineEdit *editor = shown.form->editors().textEditor();
    const int steps = workspace.history().count();
    measure(
        "cell editor opened and closed, no change", paints,
        [&](int) {
            QTest::keyClick(&grid, Qt::Key_Return);
            QTest::keyClick(editor, Qt::Key_Escape);
        },
        [&](int) {
            return !editor->isVisible() && QApplication::focusWidget() == &grid
                && workspace.history().count() == steps;
        });
    measure(
        "RX typed in the cell and entered", paints,
        [&](int i) {
            QTest::keyClick(&grid, '4');
            type(editor, i % 2 ? u"41.5"_qs : u"42.5"_qs);
            QTest::keyClick(editor, Qt::Key_Return);
        },
        [&](int i) {
            return workspace.channel(5).rx == (i % 2 ? 44150000 : 44250000) && !editor->isVisible();
        },
        [&](int) {
            grid.setCurrentCell({5, ChannelColumn::Rx});
        });
    return Bench::exitCode();
}
