// Time of the channel window's bulk jobs with all 128 channels programmed: decoding every
// record into a channel, a change of every channel record through the workspace followed by
// the repaint of the visible grid (offscreen), and a change of all 128 channels through
// ChannelEdits in a workspace without views (the model step of every edit).
// An argument runs only the jobs whose names contain it.
#include "bench_checks.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "gui/widgets/ui_services.h"
#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "paint_counter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

class SilentUi : public UiServices
{
public:
    Button show(QWidget *, const Message &) override { return Ok; }
    QString openFileName(QWidget *, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &) override { return {}; }
    bool run(QDialog &) override { return false; }
    Result<bool, ProgramModule::Missing> print(QWidget *, const PrintJob &) override
    {
        return false;
    }
    Result<void, ProgramModule::Missing> previewPrint(
        QWidget *, const QString &, const PrintJob &) override
    {
        return {};
    }
};

// Every channel programmed, with tones, flags and a name that vary from channel to channel.
void programAllChannels(Workspace &workspace)
{
    const Channel::Power powers[]
        = {Channel::Power::High, Channel::Power::Mid, Channel::Power::Low};
    ChannelList channels;
    for (int number = 1; number <= ChannelCount; ++number) {
        Channel &channel = channels[number - 1];
        channel
            = Channel::programmedAt((400 + number / 2) * Frequency::PerMhz + number * 625 % 100000);
        channel.decode = Tone::fromIndex(number % 313);
        channel.encode = Tone::fromIndex(number * 7 % 313);
        channel.power = powers[number % 3];
        channel.bandwidth = number % 2 ? Channel::Bandwidth::Wide : Channel::Bandwidth::Narrow;
        channel.vox = number % 4 == 0;
        channel.name = u"CH"_qs + QString::number(number);
    }
    ChannelEdits(workspace).replaceAll(channels, u"Program"_qs);
}

// The jobs to run: those whose name contains the first argument, or all of them.
QString jobFilter;

// Microseconds per call: the best and the mean of five batches of `calls` calls each (one call
// in the short mode).
void measure(const char *name, int calls, const std::function<void()> &job)
{
    if (!QString::fromLatin1(name).contains(jobFilter))
        return;
    if (Bench::isShort()) {
        job();
        return;
    }
    for (int i = 0; i < calls / 10 + 1; ++i)
        job();
    double best = 1e300;
    double total = 0;
    for (int batch = 0; batch < 5; ++batch) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            job();
        const double perCall = timer.nsecsElapsed() / 1000.0 / calls;
        best = std::min(best, perCall);
        total += perCall;
    }
    std::printf("%-44s %9.1f us/call best, %9.1f us/call mean (%d calls x 5)\n", name, best,
        total / 5, calls);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        jobFilter = QString::fromLocal8Bit(argv[1]);
    Workspace workspace;
    programAllChannels(workspace);
    SilentUi ui;
    QMdiArea area;
    area.resize(1000, 800);
    auto *form = new ChannelWindow(workspace, ui);
    area.addSubWindow(form);
    area.show();
    form->show();
    QApplication::processEvents();

    int decodedProgrammed = -1; // -1: the job was not chosen
    measure("decode 128 records into channels", 2000, [&] {
        decodedProgrammed = 0;
        for (int number = 1; number <= ChannelCount; ++number)
            decodedProgrammed
                += ChannelCodec::decode(workspace.image(), ChannelRecord::address(number))
                       .isProgrammed();
    });
    Bench::check(decodedProgrammed == -1 || decodedProgrammed == ChannelCount,
        "every record decodes to a programmed channel");
    // A change of every channel record, as after Open or a read, followed by the repaint the
    // user sees; two images alternate so that every call changes all 128 rows.
    const MemoryImage programmed = workspace.image();
    MemoryImage shifted = programmed;
    for (int row = 1; row <= ChannelCount; ++row)
        shifted.set(ChannelRecord::address(row) + ChannelRecord::DecodeTone, quint8(row % 40));
    bool flip = false;
    PaintCounter counter;
    form->grid().viewport()->installEventFilter(&counter);
    qsizetype changedChannels = 0;
    QObject::connect(&workspace, &Workspace::channelsChanged, &workspace,
        [&](const QList<int> &numbers) { changedChannels = numbers.size(); });
    int unpainted = 0;
    measure("image change of 128 channels and repaint", 500, [&] {
        const int paints = counter.paints;
        changedChannels = 0;
        workspace.replaceImage((flip = !flip) ? shifted : programmed);
        form->grid().viewport()->repaint();
        unpainted += counter.paints == paints || changedChannels != ChannelCount;
    });
    Bench::check(unpainted == 0, "every image change changed 128 channels and painted the grid");
    // Two lists of 128 programmed channels that differ in every channel, stored in turn.
    Workspace model;
    ChannelList lists[2] = {workspace.channels(), workspace.channels()};
    for (Channel &channel : lists[1])
        channel.power
            = channel.power == Channel::Power::Low ? Channel::Power::High : Channel::Power::Low;
    ChannelEdits edits(model);
    int turn = 0;
    int unchanged = 0;
    measure("change of 128 channels through ChannelEdits", 2000,
        [&] { unchanged += !edits.replaceAll(lists[turn ^= 1], u"Edit"_qs); });
    Bench::check(unchanged == 0, "every ChannelEdits call changed the channels");
    return Bench::exitCode();
}
