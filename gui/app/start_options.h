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
    std::optional<int> language; // a language present (TextTable); the saved one stays as it was
    QString text;

    // `arguments` starts with the program's name. The toolkit's own options (-platform
    // offscreen, -style Fusion, -reverse, ...) are left to the application object; any other
    // option zr47 does not know is a usage error.
    static StartOptions parse(const QStringList &arguments);
    // `arguments` without the toolkit's own options and their values.
    static QStringList withoutToolkitOptions(const QStringList &arguments);
};
