// Export and apply of the whole radio as the YAML radio text: an image with all 128 channels
// programmed and named and its settings changed from the defaults. Apply reads the text over
// the default image, so that every channel and every settings section is entered and stored.
// Prints the median and the fastest of the runs in milliseconds (each should be at most 20).
#include "bench_checks.h"
#include "model/edits/workspace.h"
#include "model/formats/radio_text.h"
#include "test_images.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int Runs = Bench::runs(50);

void report(const char *name, const std::function<void()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s median %.2f ms, fastest %.2f ms, slowest %.2f ms (%d runs)\n", name,
        times[times.size() / 2], times.front(), times.back(), Runs);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    MemoryImage radio = programmedImage();
    // Settings away from the defaults: TOT, beep, a message and two user tones.
    radio.set(0xE98, 0x53);
    radio.set(0xE9B, static_cast<quint8>(radio.at(0xE9B) & ~0x02));
    Workspace source;
    source.replaceImage(radio, Workspace::Replacement::Clean);
    Workspace base;
    QByteArray text;
    report("export of 128 channels + settings", [&] { text = RadioText::write(source).value(); });
    std::printf("text: %lld bytes, %lld lines\n", static_cast<long long>(text.size()),
        static_cast<long long>(text.count('\n')));
    report("apply over the default image", [&] { (void)RadioText::read(text, base); });
    report("apply over the same image", [&] { (void)RadioText::read(text, source); });
    const auto read = RadioText::read(text, base);
    Workspace applied;
    if (read)
        applied.replaceImage(read.value(), Workspace::Replacement::Clean);
    const bool same = read && RadioText::write(applied).value() == text;
    std::printf("export of the applied image gives the text back: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
