// A fleet write against eight simulated radios pacing their replies at 2400 baud, as a ratio to
// a write to one, and what a verify adds to a write, against the read-back's wire time. Each
// radio is zr47sim's own on a pseudo-terminal and a thread of its own; the sessions are
// zr47ctl's, all on this one event loop, with the real intervals of the clone protocol. In the
// short mode the radios answer at once and only that every write completes is checked.
#include "bench_checks.h"
#include "cli/fleet_write.h"
#include "model/edits/workspace.h"
#include "model/link/clone_protocol.h"
#include "pseudo_terminal.h"
#include "radio_simulator.h"
#include "wire_time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int FleetSize = 8;

// A paced radio on its own pseudo-terminal and thread.
class Radio
{
public:
    Radio()
    {
        if (!m_terminal.open())
            return;
        SimOptions options;
        options.pacingBaud = Bench::isShort() ? 0 : WireTime::Baud;
        m_thread.reset(QThread::create([this, options] {
            RadioSimulator radio(m_terminal.masterFd(), RadioMemory(), options);
            QEventLoop loop;
            loop.exec();
        }));
        m_thread->start();
    }
    ~Radio()
    {
        if (m_thread) {
            m_thread->quit();
            m_thread->wait();
        }
    }
    QString device() const { return m_terminal.devicePath(); }

private:
    PseudoTerminal m_terminal;
    std::unique_ptr<QThread> m_thread;
};

// Seconds for a write to the devices; negative when a port failed.
double timeWrite(Workspace &workspace, const QStringList &devices, bool verify)
{
    ChannelList channels;
    for (int c = 1; c <= 128; ++c) {
        channels[c - 1] = Channel::programmedAt(14500000);
    }
    QString progress;
    QTextStream err(&progress);
    FleetWrite fleet(workspace, err, verify);
    QElapsedTimer clock;
    clock.start();
    const QList<FleetWrite::Outcome> outcomes = fleet.run(devices, channels);
    const double seconds = clock.nsecsElapsed() / 1e9;
    for (const FleetWrite::Outcome &outcome : outcomes) {
        const bool verified = !verify || outcome.verify == FleetWrite::Verify::Clean;
        if (!outcome.written || !verified) {
            std::printf("%s failed: %s\n", qPrintable(outcome.device), qPrintable(outcome.error));
            return -1;
        }
    }
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<std::unique_ptr<Radio>> radios;
    QStringList devices;
    for (int i = 0; i < FleetSize; ++i) {
        radios.push_back(std::make_unique<Radio>());
        if (radios.back()->device().isEmpty()) {
            std::printf("no pseudo-terminal\n");
            return 1;
        }
        devices.append(radios.back()->device());
    }
    Workspace workspace;
    const double one = timeWrite(workspace, devices.mid(0, 1), false);
    const double fleet = timeWrite(workspace, devices, false);
    const double verified = timeWrite(workspace, devices.mid(0, 1), true);
    if (one < 0 || fleet < 0 || verified < 0)
        return 1;
    const double readBack = WireTime::seconds(WireTime::sessionBytes(CloneDirection::Verify));
    std::printf("write to 1 radio %6.3f s  to %d radios %6.3f s  fleet ratio %.3f\n", one,
        FleetSize, fleet, fleet / one);
    std::printf("write with verify %6.3f s  verify adds %6.3f s  read-back wire %6.3f s  "
                "ratio %.3f\n",
        verified, verified - one, readBack, (verified - one) / readBack);
    return 0;
}
