// Duration of a full read, a full write, and a write that reads the radio first and keeps it as
// a backup, against the simulated radio pacing its replies at 2400 baud, each as a ratio to the
// wire time: every byte of the session both ways, 10 bits a byte (8N1), and the time a step
// takes beyond its bytes. The sessions run with the real intervals of the clone protocol. The radio
// is zr47sim's own, on a pseudo-terminal and a thread of its own; it keeps each byte's deadline to
// well below a millisecond, so what lies beyond the wire time is the application's. In the short
// mode the radio answers at once and only the sessions' completion is checked.
#include "bench_checks.h"
#include "model/edits/workspace.h"
#include "model/formats/backup_store.h"
#include "model/formats/data_file.h"
#include "model/link/clone_session.h"
#include "model/link/qt_serial_link.h"
#include "model/link/system_port_facts.h"
#include "pseudo_terminal.h"
#include "radio_simulator.h"
#include "wire_time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Stops the radio's thread on every way out of main.
struct JoinOnExit
{
    QThread &thread;
    ~JoinOnExit()
    {
        thread.quit();
        thread.wait();
    }
};

ChannelList programmedChannels()
{
    ChannelList channels;
    for (int c = 1; c <= 128; ++c) {
        channels[c - 1] = Channel::programmedAt(14500000);
    }
    return channels;
}

// Runs the session to its end; its duration in seconds, or nothing when it did not complete.
std::optional<double> timeSession(CloneSession &session, const char *name)
{
    QEventLoop loop;
    QObject::connect(&session, &CloneSession::finished, &loop, &QEventLoop::quit);
    QObject::connect(&session, &CloneSession::retryRequested, &session, &CloneSession::cancel);
    QElapsedTimer clock;
    clock.start();
    session.start();
    loop.exec();
    if (session.state() != CloneSession::State::Completed) {
        std::printf("%s: did not complete\n", name);
        return std::nullopt;
    }
    return clock.nsecsElapsed() / 1e9;
}

void report(const char *name, qint64 bytes, int steps, double seconds, int resends)
{
    const double wire = WireTime::seconds(bytes);
    const double beyondMs = (seconds - wire) * 1000 / steps;
    std::printf("%-10s %4lld bytes  wire %6.3f s  session %6.3f s  ratio %.4f  "
                "beyond the wire %.2f ms a step  resends %d\n",
        name, static_cast<long long>(bytes), wire, seconds, seconds / wire, beyondMs, resends);
}

bool runSession(
    Workspace &workspace, QtSerialLink &link, CloneDirection direction, const char *name)
{
    CloneSession session(workspace, link, direction, programmedChannels());
    const std::optional<double> seconds = timeSession(session, name);
    if (!seconds)
        return false;
    report(name, WireTime::sessionBytes(direction), cloneTotalSteps(direction) + 1, *seconds,
        session.autoRetries());
    return true;
}

// A write as zr47ctl and the window make it: the radio on the cable is read first (the image
// left as it was), what it holds is saved as a backup, the port is opened again and the write
// runs. Measured from the first request of the read to the last of the write, against the wire
// time of both sessions.
bool runWriteWithReadFirst(Workspace &workspace, QtSerialLink &link)
{
    const QTemporaryDir folder;
    const BackupStore backups(folder.filePath(QStringLiteral("backups")), 1, {});
    CloneSession read(workspace, link, CloneDirection::Read);
    read.setLeavesImage(true);
    CloneSession write(workspace, link, CloneDirection::Write, programmedChannels());
    QElapsedTimer clock;
    clock.start();
    if (!timeSession(read, "read first"))
        return false;
    const Result<QString> kept = backups.keep(read.transfer().staging(),
        BackupRecord::ofRead(read.transfer(), link.port(), BackupRecord::Reason::BeforeWrite,
            SystemPortFacts::instance()));
    if (!Bench::check(kept.ok(), "the read first is kept as a backup")
        || !Bench::check(link.reopen(), "the port opens again for the write")
        || !timeSession(write, "write after the read"))
        return false;
    const double seconds = clock.nsecsElapsed() / 1e9;
    Bench::check(loadDataFile(kept.value()).value() == read.transfer().staging(),
        "the backup holds what the radio held");
    report("read+write",
        WireTime::sessionBytes(CloneDirection::Read)
            + WireTime::sessionBytes(CloneDirection::Write),
        cloneTotalSteps(CloneDirection::Read) + cloneTotalSteps(CloneDirection::Write) + 2, seconds,
        read.autoRetries() + write.autoRetries());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    PseudoTerminal terminal;
    if (const Result<void> opened = terminal.open(); !opened) {
        std::printf("no pseudo-terminal: %s\n", qPrintable(opened.error()));
        return 1;
    }
    SimOptions options;
    options.pacingBaud = Bench::isShort() ? 0 : WireTime::Baud;
    // The radio lives and answers on its thread; quitting the thread ends its event loop.
    std::unique_ptr<QThread> radioThread(QThread::create([&terminal, &options] {
        RadioSimulator radio(terminal.masterFd(), RadioMemory(), options);
        QEventLoop loop;
        loop.exec();
    }));
    radioThread->start();
    const JoinOnExit stop {*radioThread};
    Workspace workspace;
    bool ok = true;
    for (CloneDirection direction : {CloneDirection::Read, CloneDirection::Write}) {
        QtSerialLink link;
        if (!link.open(terminal.devicePath(), QStringLiteral("2400,N,8,1"))) {
            std::printf("cannot open %s: %s\n", qPrintable(terminal.devicePath()),
                qPrintable(link.errorString()));
            return 1;
        }
        ok = runSession(
                 workspace, link, direction, direction == CloneDirection::Read ? "read" : "write")
            && ok;
    }
    QtSerialLink link;
    ok = link.open(terminal.devicePath(), QStringLiteral("2400,N,8,1"))
        && runWriteWithReadFirst(workspace, link) && ok;
    return ok ? Bench::exitCode() : 1;
}
