/*
 * Reads a radio over a serial port and saves its image. The arguments are checked before a device
 * is looked up, CloneRunner then fills the workspace from the radio, and the image is kept as a
 * backup before it is written to the output.
 */
#include "cli/command_read.h"

#include "cli/cli_support.h"
#include "cli/clone_runner.h"
#include "model/edits/workspace.h"
#include "model/formats/backup_store.h"
#include "model/texts/text_ids.h"

#include <QTextStream>

int CommandRead::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption port(u"port"_qs, u"port number 1..20 or device"_qs, u"P"_qs);
    const QCommandLineOption output({u"o"_qs, u"output"_qs}, u"data file to write"_qs, u"FILE"_qs);
    parser.addOptions({port, output});
    if (const auto ended = CliSupport::parse(parser, arguments, *this, out, err))
        return *ended;
    if (!parser.isSet(port) || !parser.isSet(output) || !parser.positionalArguments().isEmpty())
        return CliSupport::usageError(*this, err);
    // A wrongly written port is a usage error, told apart from a valid one for which no device is
    // found, which ends with Failed below.
    if (!CloneRunner::checkPortArgument(parser.value(port), err))
        return UsageError;
    Workspace workspace;
    // The runner works on this workspace, so after a successful run its image is what was read.
    CloneRunner runner(workspace, err);
    const QString device = runner.resolvePort(parser.value(port));
    if (device.isEmpty())
        return Failed;
    // The runner picks the exit code for its failure. Returning here keeps a partial image out of
    // both the backup and the output file.
    if (!runner.run(device, CloneDirection::Read))
        return runner.failureExitCode();
    // Kept as the window keeps every completed read; a backup that cannot be written is told
    // and the read stands.
    if (const Result<QString> kept = BackupStore().keep(workspace.image(), runner.readRecord());
        !kept)
        err << workspace.loadText(TextId::BackupFailed).arg(kept.error()) << u'\n';
    // Comes after the backup, so a completed read can still be kept when the output cannot be
    // written. This save alone decides the exit code.
    return CliSupport::saveImage(parser.value(output), workspace.image(), out, err) ? Success
                                                                                    : Failed;
}
