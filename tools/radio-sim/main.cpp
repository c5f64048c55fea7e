// zr47sim: a simulated ZR47 radio on a pseudo-terminal, for tests, demos and training.
#include "pseudo_terminal.h"
#include "radio_memory.h"
#include "radio_simulator.h"
#include "sim_options.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const Result<SimOptions> options = SimOptions::parse(QCoreApplication::arguments());
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error()));
        return 2;
    }
    Result<RadioMemory> memory = options.value().memoryFile.isEmpty()
        ? Result<RadioMemory>(RadioMemory())
        : RadioMemory::load(options.value().memoryFile);
    if (!memory) {
        std::fprintf(stderr, "zr47sim: %s\n", qPrintable(memory.error()));
        return 1;
    }
    PseudoTerminal terminal;
    if (const Result<void> opened = terminal.open(); !opened) {
        std::fprintf(stderr, "zr47sim: %s\n", qPrintable(opened.error()));
        return 1;
    }
    RadioSimulator radio(terminal.masterFd(), std::move(memory).value(), options.value());
    std::fprintf(stdout, "%s\n", qPrintable(terminal.devicePath()));
    std::fflush(stdout);
    return app.exec();
}
