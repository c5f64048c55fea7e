// zr47ctl-print: zr47ctl's print command in a program of its own, the one part of the command
// line that lays text out and so takes Qt Gui. zr47ctl runs it with its own arguments
// ("print FILE -o OUT.pdf ..."); it needs no display.
#include "cli/cli_support.h"
#include "cli/command_print.h"
#include "cli/program_lines.h"
#include "cli/standard_output.h"
#include "model/preferences/settings_store.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

// The toolkit's own warnings are lines on standard error like any other.
void writeToolkitMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "zr47ctl: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    StandardOutput standardOutput;
    qInstallMessageHandler(writeToolkitMessage);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    SettingsStore::configure();
    QTextStream &out = standardOutput.stream();
    ProgramLines errorLines("zr47ctl", stderr);
    QTextStream err(&errorLines);
    CommandPrint print;
    const QStringList arguments = CliSupport::takeVerbosity(app.arguments().mid(1));
    if (arguments.value(0) != print.name()) {
        err << u"run by zr47ctl as: zr47ctl print FILE -o OUT.pdf\n"_qs;
        return CliCommand::UsageError;
    }
    return standardOutput.finish(print.run(arguments, out, err), err);
}
