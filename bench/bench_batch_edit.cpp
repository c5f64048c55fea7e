// Apply of the batch edit over all 128 channels: the rows built (frequency and tone stepping,
// random tones), written into the channel table and committed into the image as one change.
#include "model/channels/channel_table.h"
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

    const int runs = 200;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i) {
        // A new start each run, so every apply changes all 128 records.
        settings.rxStart = QString::number(136 + i % 300) + QStringLiteral(".00000");
        BatchEdit::apply(workspace.channelTable(), settings, random, QStringLiteral("Batch"));
    }
    std::printf("batch apply over 128 channels with commit: %.0f us per apply (%d runs)\n",
        double(timer.nsecsElapsed()) / 1e3 / runs, runs);
    return workspace.channelTable().isProgrammed(128) ? 0 : 1;
}
