/*
 * Finds the separate printing program, runs it as a child on this process's streams and waits for
 * it, so that the child's exit code becomes the command's own.
 */
#include "cli/print_hand_off.h"

#include "cli/cli_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

QString PrintHandOff::programPath()
{
    const QString name = QStringLiteral("zr47ctl-print");
    // The folder of the running program is tried first, so a build uses its own printing program
    // even when another is installed.
    for (const QString &folder :
        {QCoreApplication::applicationDirPath(), QStringLiteral(ZR47_PRINT_PROGRAM_DIR)}) {
        const QFileInfo program(QDir(folder).filePath(name));
        if (program.isExecutable())
            return program.filePath();
    }
    return {};
}

int PrintHandOff::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString program = programPath();
    if (program.isEmpty()) {
        err << u"the printing program zr47ctl-print is not installed\n"_qs;
        return Failed;
    }
    // main has already taken the verbosity option out of the arguments, so it is put back for the
    // child.
    QStringList given = arguments;
    if (CliSupport::verbosity() == CliSupport::Verbosity::Quiet)
        given.prepend(u"--quiet"_qs);
    else if (CliSupport::verbosity() == CliSupport::Verbosity::Verbose)
        given.prepend(u"--verbose"_qs);
    out.flush();
    err.flush();
    QProcess printer;
    printer.setProcessChannelMode(QProcess::ForwardedChannels);
    printer.setInputChannelMode(QProcess::ForwardedInputChannel);
    printer.start(program, given);
    // -1 waits without a time limit, as a print may outlast the default 30 seconds. A program that
    // failed to start also ends up here.
    if (!printer.waitForFinished(-1) || printer.exitStatus() != QProcess::NormalExit) {
        err << program << u": "_qs << printer.errorString() << u'\n';
        return Failed;
    }
    return printer.exitCode();
}
