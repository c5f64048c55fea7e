// Change Selected Channels on all 128 channels, each to the painted window: the preview
// following a new TX power chosen in the dialog (the plan of 128 channels and the preview's
// repaint), and the change applied (the plan, one undo step and the channel grid's repaint).
// The power goes Low and High in turn, so that every run changes every channel; every run is
// checked: what it changed, and that the window painted it.
#include "bench_checks.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/field_change_dialog.h"
#include "model/channels/channel_columns.h"
#include "model/edits/channel_edits.h"
#include "model/edits/channel_field_change.h"
#include "model/edits/workspace.h"
#include "model/preferences/settings_store.h"
#include "paint_counter.h"
#include "window_with_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int Runs = Bench::runs(100);

// Runs `step` `Runs` times, each followed by the events that paint what it changed, and
// prints the median in microseconds; `done` tells whether the step did its work, and `painted`
// must have painted after each.
void measure(const char *what, PaintCounter &painted, const std::function<void(int)> &step,
    const std::function<bool(int)> &done)
{
    QList<double> times;
    int failed = 0;
    int unpainted = 0;
    for (int i = 0; i < Runs; ++i) {
        const int before = painted.paints;
        QElapsedTimer timer;
        timer.start();
        step(i);
        QCoreApplication::processEvents();
        times.append(double(timer.nsecsElapsed()) / 1e3);
        failed += !done(i);
        unpainted += painted.paints == before;
    }
    std::sort(times.begin(), times.end());
    std::printf("  %-52s %8.0f us median (%d runs)\n", what, times.at(times.size() / 2), Runs);
    if (!Bench::check(failed == 0, "the step did its work")
        || !Bench::check(unpainted == 0, "the step painted the window"))
        std::fprintf(stderr, "  in: %s\n", what);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    SettingsStore::configure();
    WindowWithGrid shown;
    if (!shown.start()) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    Workspace &workspace = shown.workspace;
    ChannelList channels;
    QList<int> all;
    for (int number = 1; number <= ChannelCount; ++number) {
        channels[number - 1] = Channel::programmedAt(44000000 + number * 2500);
        channels[number - 1].name = u"CH"_qs + QString::number(number);
        all.append(number);
    }
    ChannelEdits(workspace).replaceAll(channels, u"Program"_qs);
    const auto allHave = [&](Channel::Power power) {
        return std::all_of(all.cbegin(), all.cend(),
            [&](int number) { return workspace.channel(number).power == power; });
    };
    // The power the run i sets: Low first, as every channel starts High.
    const auto powerOf = [](int i) {
        return i % 2 == 0 ? Channel::Power::Low : Channel::Power::High;
    };

    std::printf("a change of TX Power on 128 selected channels, each to the painted window:\n");
    {
        FieldChangeDialog dialog(workspace, all, &shown.window);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            std::fprintf(stderr, "the dialog was not shown\n");
            return 1;
        }
        auto *power = qobject_cast<QComboBox *>(dialog.editor(ChannelColumn::Power));
        power->setFocus();
        PaintCounter preview;
        dialog.preview()->viewport()->installEventFilter(&preview);
        const QAbstractItemModel *rows = dialog.preview()->model();
        // The power list runs High, Middle, Low: two steps down and back.
        measure(
            "preview following the list (plan, preview repaint)", preview,
            [&](int i) { QTest::keyClick(power, i % 2 == 0 ? Qt::Key_End : Qt::Key_Home); },
            [&](int i) {
                const QString last = rows->index(ChannelCount - 1, 2).data().toString();
                return rows->rowCount() == ChannelCount
                    && last.endsWith(i % 2 == 0 ? u"Low"_qs : u"High"_qs)
                    && (i % 2 == 1 || last.contains(u"->"_qs));
            });
    }
    PaintCounter grid;
    shown.form->grid().viewport()->installEventFilter(&grid);
    measure(
        "applied (plan, one undo step, grid repaint)", grid,
        [&](int i) {
            ChannelFieldChange::Request request;
            request.values.insert(ChannelColumn::Power, i % 2 == 0 ? u"Low"_qs : u"High"_qs);
            const ChannelFieldChange change(workspace, request);
            change.apply(change.plan(all));
        },
        [&](int i) {
            return allHave(powerOf(i))
                && workspace.history().undoText() == u"Change 128 channels: TX Power";
        });
    return Bench::exitCode();
}
