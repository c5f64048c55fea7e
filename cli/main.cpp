// zr47ctl: the command-line companion of the ZR47 programmer, for scripting the jobs of the
// application on data files and the radio.
#include "cli/cli_support.h"
#include "cli/command_apply.h"
#include "cli/command_backups.h"
#include "cli/command_batch.h"
#include "cli/command_channels.h"
#include "cli/command_diff.h"
#include "cli/command_dump.h"
#include "cli/command_edit.h"
#include "cli/command_export.h"
#include "cli/command_import.h"
#include "cli/command_merge.h"
#include "cli/command_new.h"
#include "cli/command_ports.h"
#include "cli/command_read.h"
#include "cli/command_schema.h"
#include "cli/command_set.h"
#include "cli/command_settings.h"
#include "cli/command_sort.h"
#include "cli/command_write.h"
#include "cli/print_hand_off.h"
#include "cli/program_lines.h"
#include "cli/standard_output.h"
#include "model/common/build_info.h"
#include "model/preferences/settings_store.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_table.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

using Commands = std::vector<std::unique_ptr<CliCommand>>;

// Each entry starts with its own line break and ends without one, so a caller leaves its heading
// line open and begins whatever follows the list with a newline, as the --help text does.
void listCommands(const Commands &commands, QTextStream &stream)
{
    for (const auto &command : commands)
        stream << u"\n  zr47ctl "_qs << command->synopsis();
}

// --help and --version, or the usage error of a missing or unknown command.
int answerWithoutCommand(
    const QString &name, const Commands &commands, QTextStream &out, QTextStream &err)
{
    // This is reached only when no command has this name. The answers go to `out` and not straight
    // to stdout, so that finish() in main can still turn Success into a failure when the text
    // could not be written.
    if (name == u"--version") {
        out << u"zr47ctl "_qs << ProgramVersion << u'\n';
        return CliCommand::Success;
    }
    if (name == u"--help" || name == u"-h" || name == u"help") {
        out << u"Usage: zr47ctl [-q | -v] COMMAND [OPTIONS]\nCommands:"_qs;
        listCommands(commands, out);
        out << u"\n  zr47ctl --help\n  zr47ctl --version\n\n"_qs
            << u"Options of every command:\n"
               u"  -q, --quiet    print errors only\n"
               u"  -v, --verbose  print more detail\n"
               u"  -h, --help     the command's own help (zr47ctl COMMAND --help)\n"
               u"Languages of --lang CODE: "_qs
            << TextTable().languageList() << u'\n'
            << u"A FILE of \"-\" is standard input where a file is read and standard output "
               u"where one is written.\n"_qs;
        return CliCommand::Success;
    }
    // The name is empty when the argument list was empty. The message leaves out the program's
    // name because ProgramLines, the device behind `err`, puts "zr47ctl: " before it.
    err << (name.isEmpty() ? u"no command given"_qs
                           : u"unknown command: "_qs + OutsideText::field(name))
        << u" (zr47ctl --help lists the commands)\n"_qs;
    return CliCommand::UsageError;
}

// The toolkit's own warnings are lines on standard error like any other.
void writeToolkitMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // This goes to stderr directly, past ProgramLines, so it has to write the name itself.
    std::fprintf(stderr, "zr47ctl: %s\n", qPrintable(message));
}

} // namespace

// Runs the command whose name() equals the first argument left after the verbosity options, or
// answers without one. Either exit code passes through finish(), which runs after the command has
// returned and so sees all it wrote.
int main(int argc, char *argv[])
{
    // Comes before the application object and everything else that might open a file: if
    // descriptor 1 is closed, the constructor has to fill it before another file receives that
    // number.
    StandardOutput standardOutput;
    // Every command runs on Qt Core; printing, which lays text out, runs in zr47ctl-print.
    qInstallMessageHandler(writeToolkitMessage);
    QCoreApplication app(argc, argv);
    SettingsStore::configure();
    QTextStream &out = standardOutput.stream();
    // Declared before `err` and therefore destroyed after it: the text stream writes out what it
    // still holds when it is destroyed, including a message from finish(), and needs its device
    // for that.
    ProgramLines errorLines("zr47ctl", stderr);
    QTextStream err(&errorLines);

    // The order here is the order of the help listing. The search below takes the first match, so
    // a second entry with the same name would never run.
    Commands commands;
    commands.push_back(std::make_unique<CommandNew>());
    commands.push_back(std::make_unique<CommandChannels>());
    commands.push_back(std::make_unique<CommandDump>());
    commands.push_back(std::make_unique<CommandDiff>());
    commands.push_back(std::make_unique<CommandMerge>());
    commands.push_back(std::make_unique<CommandExport>());
    commands.push_back(std::make_unique<CommandImport>());
    commands.push_back(std::make_unique<CommandApply>());
    commands.push_back(std::make_unique<CommandSchema>());
    commands.push_back(std::make_unique<CommandRead>());
    commands.push_back(std::make_unique<CommandWrite>());
    commands.push_back(std::make_unique<CommandWrite>(CommandWrite::Kind::Restore));
    commands.push_back(std::make_unique<CommandBackups>());
    commands.push_back(std::make_unique<CommandPorts>());
    commands.push_back(std::make_unique<PrintHandOff>());
    commands.push_back(std::make_unique<CommandSettings>());
    commands.push_back(std::make_unique<CommandSet>());
    commands.push_back(std::make_unique<CommandSort>());
    commands.push_back(std::make_unique<CommandBatch>());
    commands.push_back(std::make_unique<CommandEdit>());

    // The program's own path is dropped, but the command's name stays at index 0 of what run()
    // receives; zr47ctl-print checks for it there.
    const QStringList arguments = CliSupport::takeVerbosity(app.arguments().mid(1));
    const QString name = arguments.value(0);
    for (const auto &command : commands) {
        if (command->name() == name)
            return standardOutput.finish(command->run(arguments, out, err), err);
    }
    return standardOutput.finish(answerWithoutCommand(name, commands, out, err), err);
}
