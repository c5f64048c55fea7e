// What the recovery journal adds to an edit: the same cell edits (a channel's RX through
// ChannelEdits, one undo step each) with the journal following the workspace and without it.
// Each change is appended to the journal as it is made; the disk is forced at most once a
// second, on a timer, so no edit waits for it.
#include "bench_checks.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/formats/recovery_journal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// The time of `edits` cell edits, in nanoseconds per edit.
double editTime(Workspace &workspace, int edits, int round)
{
    ChannelEdits channels(workspace);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < edits; ++i) {
        const int number = 1 + i % 128;
        channels.setChannel(
            number, Channel::programmedAt(14000000 + (round * edits + i) % 4000 * 1250));
    }
    return double(timer.nsecsElapsed()) / edits;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const int edits = Bench::runs(2000);
    const int rounds = Bench::isShort() ? 1 : 5;
    double without = 0;
    double with = 0;
    qint64 journalBytes = 0;
    int changes = 0;
    int journaled = 0;
    for (int round = 0; round < rounds; ++round) {
        Workspace plain;
        without += editTime(plain, edits, round);
        Workspace followed;
        QObject::connect(&followed, &Workspace::imageChanged, &app, [&changes] { ++changes; });
        RecoveryJournal journal(followed, folder.path());
        with += editTime(followed, edits, round);
        journalBytes = QFileInfo(journal.path()).size();
        Bench::check(followed.image() == plain.image(), "the same edits with and without");
        // Read back as the next start would, from a copy nobody holds.
        QTemporaryDir left;
        QFile::copy(journal.path(), left.filePath(QStringLiteral("left.journal")));
        const std::vector<RecoveryJournal::Left> read = RecoveryJournal::findLeft(left.path());
        journaled += read.empty() ? 0 : read.front().changes;
        Bench::check(!read.empty() && read.front().edited == followed.image(),
            "the journal gives back the edited image");
    }
    without /= rounds;
    with /= rounds;
    std::printf("cell edit without the journal: %.1f us\n", without / 1e3);
    std::printf("cell edit with the journal:    %.1f us (%.1f us more; %lld bytes journaled)\n",
        with / 1e3, (with - without) / 1e3, static_cast<long long>(journalBytes));
    Bench::check(changes == rounds * edits, "every edit changed the image");
    Bench::check(journaled == changes, "every change reached the journal");
    return Bench::exitCode();
}
