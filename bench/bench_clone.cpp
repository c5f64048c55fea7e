// Duration of a full read and a full write against the simulated radio pacing its replies at
// 2400 baud, each as a ratio to the wire time: every byte of the session both ways, 10 bits a
// byte (8N1). The sessions run with the real intervals of the clone protocol.
#include "core/workspace.h"
#include "link/clone_session.h"
#include "link/qt_serial_link.h"
#include "sim_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>

namespace {

constexpr int Baud = 2400;

// Bytes on the wire for a whole session without resends: every request and every reply.
qint64 wireBytes(CloneDirection direction)
{
    qint64 bytes = 0;
    const MemoryImage image = defaultImage();
    for (int step = 0; step <= cloneTotalSteps(direction); ++step) {
        const ClonePacket packet = buildClonePacket(direction, step, image);
        bytes += packet.bytes.size() + packet.replyLength;
    }
    return bytes;
}

bool runSession(
    Workspace &workspace, QtSerialLink &link, CloneDirection direction, const char *name)
{
    ChannelFrequencyTexts channels;
    for (int c = 1; c <= 128; ++c) {
        channels.rx.append(QStringLiteral("145.00000"));
        channels.tx.append(QStringLiteral("145.00000"));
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
    const qint64 bytes = wireBytes(direction);
    const double wire = bytes * 10.0 / Baud;
    std::printf("%-5s %4lld bytes  wire %6.3f s  session %6.3f s  ratio %.3f  resends %d\n", name,
        static_cast<long long>(bytes), wire, seconds, seconds / wire, session.autoRetries());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SimProcess radio({QStringLiteral("--baud-pacing")});
    if (radio.devicePath().isEmpty()) {
        std::printf("zr47sim did not start: %s\n", qPrintable(radio.errorText()));
        return 1;
    }
    Workspace workspace;
    bool ok = true;
    for (CloneDirection direction : {CloneDirection::Read, CloneDirection::Write}) {
        QtSerialLink link;
        if (!link.open(radio.devicePath(), QStringLiteral("2400,N,8,1"))) {
            std::printf("cannot open %s: %s\n", qPrintable(radio.devicePath()),
                qPrintable(link.errorString()));
            return 1;
        }
        ok = runSession(
                 workspace, link, direction, direction == CloneDirection::Read ? "read" : "write")
            && ok;
    }
    return ok ? 0 : 1;
}
