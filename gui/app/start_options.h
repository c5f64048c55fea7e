#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What zr47 is told on its command line: a data file to open at start and the interface
// language of this run. Parsed before any window exists, so --help, --version and a usage
// error are answered without a display.
struct StartOptions
{
    enum class Outcome {
        Start, // start the program with `file` and `language`
        Answer, // print `text` (help or version) on standard output and exit with 0
        UsageError, // print `text` on standard error and exit with 2
    };
    Outcome outcome = Outcome::Start;
    QString file; // empty: start with the default image
    std::optional<int> language; // 0 English, 1 Chinese; the saved preference stays as it was
    QString text;
    // A usage error that names options zr47 does not know: they may be the toolkit's own
    // (-platform, -style), which only the application object takes out of the arguments.
    bool unknownOptions = false;

    // `arguments` starts with the program's name.
    static StartOptions parse(const QStringList &arguments);
};
