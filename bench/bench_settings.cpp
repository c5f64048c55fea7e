// The optional features dialog from construction to its first paint, and a scripted change of
// every radio setting of a data file (load, every key set to another value with its checks,
// store, save), as zr47ctl set does it. Prints the median and the slowest of many runs, in
// milliseconds.
#include "bench_checks.h"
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

const int Runs = Bench::runs(50);

// Each call of `run` returns its own time in milliseconds, so a benchmark decides which of its
// steps are on the clock. The times are sorted first, which puts the slowest last; with 50 runs
// the median is the element at index 25, the upper of the two middle ones.
void report(const char *what, const std::function<double()> &run)
{
    std::vector<double> times;
    times.reserve(Runs);
    for (int i = 0; i < Runs; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.3f ms  slowest %7.3f ms  (%d runs)\n", what, times[Runs / 2],
        times.back(), Runs);
}

// Processes events until the filter has counted a paint. There is no time limit, so on a platform
// that never paints the dialog this does not return.
double openOptionsDialog(Workspace &workspace, ScriptedUiServices &ui)
{
    QElapsedTimer timer;
    timer.start();
    OptionsDialog dialog(workspace, ui);
    PaintCounter watcher;
    // Installed before show(), so that no paint can come before the counting starts.
    dialog.installEventFilter(&watcher);
    dialog.show();
    while (watcher.paints == 0)
        QApplication::processEvents();
    // The time is taken before the locals are destroyed, so closing the dialog is not part of it.
    return timer.nsecsElapsed() / 1e6;
}

// Times the constructor alone; the difference to openOptionsDialog is the cost of showing and
// painting.
double buildOptionsDialog(Workspace &workspace, ScriptedUiServices &ui)
{
    QElapsedTimer timer;
    timer.start();
    OptionsDialog dialog(workspace, ui);
    return timer.nsecsElapsed() / 1e6;
}

// A value for every key that differs from the default image's.
QList<SettingsScript::Line> changedValues()
{
    // setEveryKey compares the length of this list with the script's lines, so a key added to the
    // script needs an entry here too.
    QList<SettingsScript::Line> values = {{u"battery-save"_qs, u"Off"_qs}, {u"tot"_qs, u"5m"_qs},
        {u"scan-mode"_qs, u"Carrier Operation"_qs}, {u"beep"_qs, u"Off"_qs},
        {u"voice"_qs, u"Off"_qs}, {u"apo"_qs, u"2H"_qs}, {u"work-mode"_qs, u"Freq"_qs},
        {u"vox-gain"_qs, u"5"_qs}, {u"vox-delay"_qs, u"3s"_qs},
        {u"channel-display"_qs, u"Alias"_qs}, {u"vox-inhibit"_qs, u"off"_qs},
        {u"poweron-display"_qs, u"Dis. Information"_qs}, {u"message"_qs, u"HELLO"_qs},
        {u"password-on"_qs, u"on"_qs}, {u"password"_qs, u"1234"_qs},
        {u"vfo-a.freq"_qs, u"145.5"_qs}, {u"vfo-a.step"_qs, u"12.5K"_qs},
        {u"vfo-a.power"_qs, u"Low"_qs}, {u"vfo-a.rx-tone"_qs, u"88.5"_qs},
        {u"vfo-a.tx-tone"_qs, u"D023N"_qs}, {u"vfo-a.bandwidth"_qs, u"Narrow"_qs},
        {u"vfo-a.squelch"_qs, u"3"_qs}, {u"vfo-b.freq"_qs, u"435.5"_qs},
        {u"vfo-b.step"_qs, u"12.5K"_qs}, {u"vfo-b.power"_qs, u"Low"_qs},
        {u"vfo-b.rx-tone"_qs, u"100.0"_qs}, {u"vfo-b.tx-tone"_qs, u"D754I"_qs},
        {u"vfo-b.bandwidth"_qs, u"Narrow"_qs}, {u"vfo-b.squelch"_qs, u"7"_qs},
        {u"key-p1"_qs, u"TDR"_qs}, {u"key-p2"_qs, u"FM Radio"_qs}, {u"key-p3"_qs, u"FlashLight"_qs},
        {u"key-p4"_qs, u"Change A/B Freq"_qs}, {u"user-tones"_qs, u"off"_qs}};
    // One code for each of the 16 slots, read at slot - 1.
    const char *const dcs[] = {"023", "025", "026", "031", "032", "036", "043", "047", "051", "053",
        "054", "065", "071", "072", "073", "074"};
    for (int slot = 1; slot <= 16; ++slot) {
        // Two digits: slot 3 gives qt03 the value 63.5 and dt03 the value 026.
        const QString number = QString::number(slot).rightJustified(2, u'0');
        values.append({u"qt"_qs + number, QString::number(60 + slot) + u".5"_qs});
        values.append({u"dt"_qs + number, QString::fromLatin1(dcs[slot - 1])});
    }
    return values;
}

double setEveryKey(const QString &in, const QString &out)
{
    // Built on the first call and before the timer starts, so no run's time includes it.
    static const QList<SettingsScript::Line> changed = changedValues();
    QElapsedTimer timer;
    timer.start();
    Workspace workspace;
    workspace.replaceImage(loadDataFile(in).value());
    SettingsScript script(workspace);
    if (changed.size() != script.lines().size())
        qFatal("the change list misses keys");
    for (const auto &[key, text] : changed) {
        // A result that tests true is a refusal. qFatal ends the program, so no figure is printed
        // for a partial change.
        if (script.set(key, text))
            qFatal("refused %s", qPrintable(key));
    }
    if (script.check(workspace.image()))
        qFatal("check failed");
    // The script stores into a copy; the workspace keeps the image as loaded, for the comparison
    // below.
    MemoryImage image = workspace.image();
    script.store(image);
    if (!saveDataFile(out, image))
        qFatal("save failed");
    // Read before the comparison, which is a check of the benchmark and not part of the work
    // measured.
    const double ms = timer.nsecsElapsed() / 1e6;
    if (image == workspace.image())
        qFatal("the settings changed nothing");
    return ms;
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
    // Written once, outside the timing; every run loads this same file and writes its result to
    // out.dat.
    if (!saveDataFile(in, defaultImage()))
        return 1;
    report("change of every key (load, checks, store, save)",
        [&] { return setEveryKey(in, dir.filePath(u"out.dat"_qs)); });
    return 0;
}
