// zr47sim: a simulated ZR47 radio on a pseudo-terminal, for tests, demos and training.
#include "model/preferences/settings_store.h"
#include "model/tuning/tuning_protocol.h"
#include "pseudo_terminal.h"
#include "radio_memory.h"
#include "radio_simulator.h"
#include "sim_options.h"

#include <QCoreApplication>
#include <QSettings>
#include <cstdio>

// The exit code tells the failures apart: 2 for options that do not parse, 1 for a memory file or
// pseudo-terminal that cannot be opened. An option that only asks for text is answered before any
// terminal is opened.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Result<SimOptions> parsed = SimOptions::parse(QCoreApplication::arguments());
    if (!parsed) {
        std::fprintf(stderr, "zr47sim: %s\n", qPrintable(parsed.error()));
        return 2;
    }
    SimOptions options = parsed.value();
    if (!options.answer.isEmpty()) {
        std::fputs(qPrintable(options.answer), stdout);
        return 0;
    }
    // The simulated radio takes the test-mode entry code this user's programmer is set to.
    SettingsStore::configure();
    options.entryCode = TuningProtocol::entryCode(QSettings());
    Result<RadioMemory> memory = options.memoryFile.isEmpty()
        ? Result<RadioMemory>(RadioMemory())
        : RadioMemory::load(options.memoryFile);
    if (!memory) {
        std::fprintf(stderr, "zr47sim: %s\n", qPrintable(memory.error()));
        return 1;
    }
    PseudoTerminal terminal;
    if (const Result<void> opened = terminal.open(); !opened) {
        std::fprintf(stderr, "zr47sim: %s\n", qPrintable(opened.error()));
        return 1;
    }
    // The simulator borrows the master descriptor. Since `terminal` is declared first it is
    // destroyed last, so the descriptor outlives the notifier watching it.
    RadioSimulator radio(terminal.masterFd(), std::move(memory).value(), options);
    std::fprintf(stdout, "%s\n", qPrintable(terminal.devicePath()));
    // A pipe makes standard output fully buffered; without the flush a script would wait for the
    // path while the event loop runs.
    std::fflush(stdout);
    return app.exec();
}
