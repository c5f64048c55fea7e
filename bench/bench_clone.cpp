// Duration of a full read and a full write against the simulated radio pacing its replies at
// 2400 baud, each as a ratio to the wire time: every byte of the session both ways, 10 bits a
// byte (8N1), and the time a step takes beyond its bytes. The sessions run with the real
// intervals of the clone protocol. The radio is zr47sim's own, on a pseudo-terminal and a
// thread of its own; it keeps each byte's deadline to well below a millisecond, so what lies
// beyond the wire time is the application's. In the short mode the radio answers at once and
// only the sessions' completion is checked.
#include "bench_checks.h"
#include "model/edits/workspace.h"
#include "model/link/clone_session.h"
#include "model/link/qt_serial_link.h"
#include "pseudo_terminal.h"
#include "radio_simulator.h"
#include "wire_time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <cstdio>
#include <memory>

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

bool runSession(
    Workspace &workspace, QtSerialLink &link, CloneDirection direction, const char *name)
{
    ChannelList channels;
    for (int c = 1; c <= 128; ++c) {
        channels[c - 1] = Channel::programmedAt(14500000);
    }
    CloneSession session(workspace, link, direction, channels);
    QEventLoop loop;
    QObject::connect(&session, &CloneSession::finished, &loop, &QEventLoop::quit);
    QObject::connect(&session, &CloneSession::retryRequested, &session, &CloneSession::cancel);
    QElapsedTimer clock;
    clock.start();
    session.start();
    loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (session.state() != CloneSession::State::Completed) {
        std::printf("%s: did not complete\n", name);
        return false;
    }
    const qint64 bytes = WireTime::sessionBytes(direction);
    const double wire = WireTime::seconds(bytes);
    const double beyondMs = (seconds - wire) * 1000 / (cloneTotalSteps(direction) + 1);
    std::printf("%-5s %4lld bytes  wire %6.3f s  session %6.3f s  ratio %.3f  "
                "beyond the wire %.2f ms a step  resends %d\n",
        name, static_cast<long long>(bytes), wire, seconds, seconds / wire, beyondMs,
        session.autoRetries());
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
    return ok ? 0 : 1;
}
