// The printed channel list of 128 programmed channels with the settings summary, written as a
// PDF file in English and in Chinese, as Export PDF and zr47ctl print write it. Prints the
// median and the worst of the runs in milliseconds, and the size of the file.
#include "bench_checks.h"
#include "model/edits/workspace.h"
#include "print/channel_report.h"
#include "test_images.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int Runs = Bench::runs(15);

void measure(int language, const QString &path)
{
    Workspace workspace;
    workspace.setLanguage(language);
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    workspace.setFileName(u"/data/fleet.dat"_qs);
    std::vector<double> times;
    for (int run = 0; run <= Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        Bench::check(ChannelReport(workspace).writePdf(path).ok(), "the PDF is written");
        if (run > 0) // the first run loads the fonts
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("print 128 channels + settings to PDF (%s): median %.1f ms, worst %.1f ms, "
                "%lld bytes (bar: 200 ms)\n",
        language == 0 ? "English" : "Chinese", times[times.size() / 2], times.back(),
        static_cast<long long>(QFileInfo(path).size()));
    Bench::check(QFileInfo(path).size() > 10000, "the PDF holds the pages");
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    for (int language : {0, 1})
        measure(language, dir.filePath(u"report.pdf"_qs));
    return Bench::exitCode();
}
