// The optional features dialog from construction to its first paint, and a scripted change of
// every radio setting of a data file (load, every key set with its checks, store, save), as
// zr47ctl set does it. Prints the median and the slowest of many runs, in milliseconds.
#include "gui/settings/options_dialog.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/settings/settings_script.h"
#include "paint_counter.h"
#include "scripted_ui_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Runs = 50;

void report(const char *what, const std::function<double()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.3f ms  slowest %7.3f ms  (%d runs)\n", what, times[Runs / 2],
        times.back(), Runs);
}

double openOptionsDialog(Workspace &workspace, ScriptedUiServices &ui)
{
    QElapsedTimer timer;
    timer.start();
    OptionsDialog dialog(workspace, ui);
    PaintCounter watcher;
    dialog.installEventFilter(&watcher);
    dialog.show();
    while (watcher.paints == 0)
        QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

double buildOptionsDialog(Workspace &workspace, ScriptedUiServices &ui)
{
    QElapsedTimer timer;
    timer.start();
    OptionsDialog dialog(workspace, ui);
    return timer.nsecsElapsed() / 1e6;
}

double setEveryKey(const QString &in, const QString &out)
{
    QElapsedTimer timer;
    timer.start();
    Workspace workspace;
    workspace.replaceImage(loadDataFile(in).value());
    SettingsScript script(workspace);
    const QList<SettingsScript::Line> lines = script.lines();
    for (const auto &[key, text] : lines) {
        if (script.set(key, text))
            qFatal("refused %s", qPrintable(key));
    }
    if (script.check(workspace.image()))
        qFatal("check failed");
    MemoryImage image = workspace.image();
    script.store(image);
    if (!saveDataFile(out, image))
        qFatal("save failed");
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Workspace workspace;
    workspace.replaceImage(defaultImage(), Workspace::Replacement::Clean);
    ScriptedUiServices ui;
    openOptionsDialog(workspace, ui); // fonts and styles loaded once, as in a running program
    report("optional features dialog built (not shown)",
        [&] { return buildOptionsDialog(workspace, ui); });
    report("optional features dialog to first paint",
        [&] { return openOptionsDialog(workspace, ui); });

    QTemporaryDir dir;
    const QString in = dir.filePath(u"in.dat"_qs);
    if (!saveDataFile(in, defaultImage()))
        return 1;
    report("set of every key (load, checks, store, save)",
        [&] { return setEveryKey(in, dir.filePath(u"out.dat"_qs)); });
    return 0;
}
