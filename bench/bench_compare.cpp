// Two full radios compared: the comparison alone, the compare window from construction to
// its first paint, and a three-way merge of two radios that each changed every channel.
// Prints the median and the slowest of many runs, in milliseconds.
#include "bench_checks.h"
#include "gui/compare/compare_rows_model.h"
#include "gui/compare/compare_window.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/link/image_merge.h"
#include "model/link/radio_comparison.h"
#include "paint_counter.h"
#include "test_images.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// 50 runs when measuring and one in the short mode, so never zero: the median and the slowest
// always have a run to come from.
const int Runs = Bench::runs(50);

// `run` returns its own milliseconds, so a job decides what is on the clock and can prepare and
// check outside it.
void report(const char *what, const std::function<double()> &run)
{
    std::vector<double> times;
    times.reserve(Runs);
    for (int i = 0; i < Runs; ++i)
        times.push_back(run());
    // Sorting puts the slowest run last and the median at Runs / 2: index 25 of 50, the upper of
    // the two middle runs, or index 0 when there is a single run.
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.3f ms  slowest %7.3f ms  (%d runs)\n", what, times[Runs / 2],
        times.back(), Runs);
}

// Every channel with another byte at `offset`, and the TOT changed.
MemoryImage everyChannelChanged(int offset, quint8 value)
{
    // Starts from the same image the benchmark uses as its document and merge base, so the byte at
    // `offset` and the TOT are the only places written.
    MemoryImage image = programmedImage();
    for (int channel = 1; channel <= ChannelRecord::Count; ++channel)
        image.set(ChannelRecord::address(channel) + offset, value);
    image.setBits(ImageMap::Option::TimeOutTimer.address, 7, 4, 5);
    return image;
}

template<typename Run> double timed(Run run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Workspace document;
    document.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    const MemoryImage other = everyChannelChanged(ChannelRecord::Name, 0x45);
    Workspace compared;
    compared.replaceImage(other, Workspace::Replacement::Clean);

    report("compare two full radios", [&] {
        qsizetype channels = 0;
        // The count is taken inside the timed call and checked after it, so the check adds nothing
        // to the figure.
        const double ms = timed(
            [&] { channels = RadioComparison::compare(document, compared).channels.size(); });
        Bench::check(channels == ChannelRecord::Count, "every channel differs");
        return ms;
    });
    report("compare window: build, compare, first paint", [&] {
        return timed([&] {
            CompareWindow window(document, other, u"other.dat"_qs);
            PaintCounter paints;
            // Installed before show(), so the first paint can't be missed.
            window.channelTable()->viewport()->installEventFilter(&paints);
            window.show();
            // show() only schedules the paint; it arrives through the event loop, which is driven
            // here until the counter moves.
            while (paints.paints == 0)
                QApplication::processEvents();
            Bench::check(window.rows().comparison().channels.size() == ChannelRecord::Count,
                "the window compares every channel");
        });
    });

    {
        // This window stays open for all runs, and its first paint is waited for before timing, so
        // each run measures only the update.
        CompareWindow window(document, other, u"other.dat"_qs);
        PaintCounter paints;
        window.channelTable()->viewport()->installEventFilter(&paints);
        window.show();
        while (paints.paints == 0)
            QApplication::processEvents();
        int run = 0;
        report("a change of the radio: compare and repaint", [&] {
            return timed([&] {
                // Read before the byte is set, so a paint that comes during the change also ends
                // the wait.
                const int before = paints.paints;
                // `++run % 2` alternates, giving 0x51 in the first run, 0x50 in the second and so
                // on, so each run writes a value different from the last.
                setByte(document, ChannelRecord::address(1) + ChannelRecord::Name,
                    static_cast<quint8>(0x50 + ++run % 2));
                while (paints.paints == before)
                    QApplication::processEvents();
            });
        });
    }

    const MemoryImage base = programmedImage();
    const MemoryImage ours = everyChannelChanged(ChannelRecord::Name, 0x45);
    // Ours changes a name byte and the TOT, theirs the low two bits of the options byte, so no
    // channel byte is changed by both sides.
    MemoryImage theirs = base;
    for (int channel = 1; channel <= ChannelRecord::Count; ++channel)
        theirs.setBits(ChannelRecord::address(channel) + ChannelRecord::Options, 1, 0, 2);
    report("merge two full radios", [&] {
        ImageMerge::Outcome outcome;
        const double ms = timed([&] { outcome = ImageMerge::merge(base, ours, theirs, 0); });
        // Channel 128, the last, is the sample: 0x45 must come from ours and the 2 from theirs.
        Bench::check(outcome.conflicts.isEmpty()
                && outcome.merged.at(ChannelRecord::address(128) + ChannelRecord::Name) == 0x45
                && outcome.merged.bits(ChannelRecord::address(128) + ChannelRecord::Options, 1, 0)
                    == 2,
            "the merge takes both sides' channels");
        return ms;
    });
    return Bench::exitCode();
}
