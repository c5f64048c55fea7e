// Time of the channel window's bulk jobs with all 128 channels programmed: formatting every
// channel for the grid, a change of every channel record through the workspace followed by
// the repaint of the visible grid (offscreen), and a change of all 128 channels through
// ChannelEdits in a workspace without views (the model step of every edit).
// An argument runs only the jobs whose names contain it.
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_window.h"
#include "gui/widgets/ui_services.h"
#include "model/channels/channel_table.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"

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
    bool choosePrinter(QWidget *, QPrinter &) override { return false; }
    void previewPrint(
        QWidget *, QPrinter &, const QString &, const std::function<void(QPrinter &)> &) override
    {
    }
};

// Every channel programmed, with tones, flags and a name that vary from row to row.
void programAllChannels(Workspace &ws)
{
    ChannelTable &table = ws.channelTable();
    const QStringList &tones = ws.tones().names();
    const char *powers[] = {"High", "Mid", "Low"};
    for (int row = 1; row <= ChannelTable::LastRow; ++row) {
        const QString rx
            = u"%1.%2"_qs.arg(136 + row).arg(row * 625 % 100000, 5, 10, QLatin1Char('0'));
        const QStringList cells = {rx, rx, tones[row % 313], tones[(row * 7) % 313],
            QString::fromLatin1(powers[row % 3]), row % 2 ? u"Wide"_qs : u"Narrow"_qs, u"Yes"_qs,
            u"Off"_qs, u"Off"_qs, row % 4 ? u"Off"_qs : u"On"_qs, u"Off"_qs,
            u"CH"_qs + QString::number(row)};
        ChannelRow texts;
        for (int c = 1; c <= 12; ++c)
            texts[c] = cells[c - 1];
        table.writeRows(row, {texts});
    }
}

// The jobs to run: those whose name contains the first argument, or all of them.
QString jobFilter;

// Microseconds per call: the best and the mean of five batches of `calls` calls each.
void measure(const char *name, int calls, const std::function<void()> &job)
{
    if (!QString::fromLatin1(name).contains(jobFilter))
        return;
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
    Workspace ws;
    programAllChannels(ws);
    SilentUi ui;
    QMdiArea area;
    area.resize(1000, 800);
    auto *form = new ChannelWindow(ws, ui);
    area.addSubWindow(form);
    area.show();
    form->show();
    QApplication::processEvents();

    measure("format 128 channels for the grid", 2000, [&] { form->table().refreshChannel(); });
    // A change of every channel record, as after Open or a read, followed by the repaint the
    // user sees; two images alternate so that every call changes all 128 rows.
    const MemoryImage programmed = ws.image();
    MemoryImage shifted = programmed;
    for (int row = 1; row <= ChannelTable::LastRow; ++row)
        shifted.set(ChannelRecord::address(row) + ChannelRecord::DecodeTone, quint8(row % 40));
    bool flip = false;
    measure("image change of 128 channels and repaint", 500, [&] {
        ws.replaceImage((flip = !flip) ? shifted : programmed);
        form->grid().viewport()->repaint();
    });
    // Two lists of 128 programmed channels that differ in every channel, stored in turn.
    Workspace model;
    ChannelList lists[2] = {ws.channels(), ws.channels()};
    for (Channel &channel : lists[1])
        channel.power
            = channel.power == Channel::Power::Low ? Channel::Power::High : Channel::Power::Low;
    ChannelEdits edits(model);
    int turn = 0;
    measure("change of 128 channels through ChannelEdits", 2000,
        [&] { edits.replaceAll(lists[turn ^= 1], u"Edit"_qs); });
    return 0;
}
