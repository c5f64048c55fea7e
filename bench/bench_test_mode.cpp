// Duration of each test-mode exchange against the simulated radio pacing its replies at
// 2400 baud, as a ratio to its wire time (every request and reply byte, 10 bits a byte). The
// session runs with its real intervals: a port opened per exchange, the radio's rest before
// each request after a reply, and the pause after End. In the short mode the radio answers at
// once, for one round, and only that every exchange settles as it should is checked.
#include "bench_checks.h"
#include "model/link/qt_serial_link.h"
#include "model/preferences/settings_store.h"
#include "model/tuning/tuning_protocol.h"
#include "model/tuning/tuning_session.h"
#include "sim_process.h"
#include "wire_time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <cstdio>
#include <functional>

namespace {

using State = TuningSession::State;

// Runs `start` and waits until the session settles in `end`; false when it ends elsewhere.
bool measure(TuningSession &session, const char *name, int wireBytes, State end,
    const std::function<void()> &start)
{
    QEventLoop loop;
    const QMetaObject::Connection settled
        = QObject::connect(&session, &TuningSession::stateChanged, &loop, [&loop](State state) {
              if (state == State::Active || state == State::Idle)
                  loop.quit();
          });
    QElapsedTimer clock;
    clock.start();
    start();
    loop.exec();
    QObject::disconnect(settled);
    const double ms = clock.nsecsElapsed() / 1e6;
    const double wire = WireTime::seconds(wireBytes) * 1000;
    std::printf("%-22s %3d bytes  wire %6.1f ms  exchange %6.1f ms  ratio %.2f\n", name, wireBytes,
        wire, ms, ms / wire);
    return session.state() == end;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SettingsStore::configure(); // the radio takes the entry code of the settings, as we do
    QStringList simArguments {QStringLiteral("--test-mode")};
    if (!Bench::isShort())
        simArguments.append(QStringLiteral("--baud-pacing"));
    SimProcess radio(simArguments);
    if (radio.devicePath().isEmpty()) {
        std::printf("zr47sim did not start: %s\n", qPrintable(radio.errorText()));
        return 1;
    }
    QtSerialLink link;
    TuningSession session(link, TuningProtocol::entryCode(QSettings()));
    const QString device = radio.devicePath();
    const int rounds = Bench::runs(5);
    bool ok = true;
    for (int round = 0; ok && round < rounds; ++round) {
        ok = measure(session, "run (enter, read)", 6 + 18 + 4 + 3, State::Active,
                 [&] { session.run(device, 6); })
            && measure(session, "adjust", 4 + 1, State::Active, [&] { session.adjust(300); })
            && measure(session, "OK (leave, store, end)", 4 + 1 + 6 + 1 + 4, State::Idle,
                [&] { session.store(300); });
    }
    if (!ok)
        std::printf("an exchange did not complete\n");
    return ok ? 0 : 1;
}
