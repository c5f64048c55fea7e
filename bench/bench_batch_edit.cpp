// Apply of the batch edit over all 128 channels: the channels built (frequency and tone
// stepping, random tones) and stored into the image as one change.
#include "bench_checks.h"
#include "model/edits/batch_edit.h"
#include "model/edits/workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Workspace workspace;
    BatchSettings settings;
    settings.rxStepKhz = QStringLiteral("12.5");
    settings.txMode = BatchSettings::TxMode::Offset;
    settings.offset = QStringLiteral("5.00000");
    settings.decode.random = true;
    settings.encodeDefault = false;
    settings.encode = {1, false, 3, false};
    QRandomGenerator random(1);

    const int runs = Bench::runs(200);
    int steps = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        // A new start each run in the band, so every apply changes all 128 records.
        settings.rxStart = QString::number(400 + i % 60) + QStringLiteral(".00000");
        BatchEdit::apply(workspace, settings, random, QStringLiteral("Batch"));
        steps = workspace.history().count();
    }
    std::printf("batch apply over 128 channels: %.0f us per apply (%d runs)\n",
        double(timer.nsecsElapsed()) / 1e3 / runs, runs);
    Bench::check(steps == runs, "every apply is a step that changed the image");
    Bench::check(workspace.channel(128).isProgrammed(), "channel 128 programmed");
    return Bench::exitCode();
}
