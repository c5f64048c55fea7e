/*
 * Writes a data file or a backup to one or more radios. run settles the full list of devices
 * before any session starts: it checks the arguments, opens the file, resolves each port and
 * refuses duplicates. FleetWrite then does the transfers, and its outcomes become backup notices,
 * error lines and the exit code. The same class serves write and restore; m_restore switches the
 * options and the reason recorded with the backups.
 */
#include "cli/command_write.h"

#include "cli/cli_support.h"
#include "cli/clone_runner.h"
#include "cli/fleet_write.h"
#include "model/channels/channel.h"
#include "model/formats/backup_store.h"
#include "model/link/device_node.h"
#include "model/link/port_listing.h"
#include "model/link/system_port_facts.h"
#include "model/texts/command_line_text_ids.h"
#include "model/texts/outside_text.h"

#include <QTextStream>

CommandWrite::CommandWrite(Kind kind)
    : CommandWrite(kind, SystemPortFacts::instance())
{
}

// Only a reference to the facts is kept, so they must outlive the command.
CommandWrite::CommandWrite(Kind kind, const PortFacts &facts)
    : m_restore(kind == Kind::Restore)
    , m_facts(facts)
{
}

int CommandWrite::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption port(
        u"port"_qs, u"port number 1..20 or device; give it once per radio"_qs, u"P"_qs);
    const QCommandLineOption allPorts(
        u"all-ports"_qs, u"every USB serial adapter of a programming cable present"_qs);
    const QCommandLineOption verify(u"verify"_qs, u"read back and compare what was written"_qs);
    const QCommandLineOption force(
        u"force"_qs, u"send channels outside the radio's bands as empty"_qs);
    const QCommandLineOption noReadFirst(u"no-read-first"_qs,
        u"write at once, without reading each radio first and keeping it as a backup"_qs);
    parser.addOptions({port, verify, force, noReadFirst});
    // A restore has no --all-ports. The option is not registered then, and each later test checks
    // m_restore first so that the parser is not asked about an unknown option.
    if (!m_restore)
        parser.addOption(allPorts);
    // The ports come from --port or --all-ports, never both.
    const auto accepts = [this, &port, &allPorts](const QCommandLineParser &parsed) {
        // The != works as an exclusive or: giving neither option, or both, is refused.
        return parsed.isSet(port) != (!m_restore && parsed.isSet(allPorts))
            && parsed.positionalArguments().size() == 1;
    };
    const CliSupport::OpenedFile opened = CliSupport::openFile(
        parser, arguments, *this, out, err, {CliSupport::Language::English, accepts});
    if (!opened.workspace)
        return opened.exitCode;
    // Every --port value is checked before the first one is resolved, so a malformed later value
    // ends the command before any device is looked up.
    for (const QString &value : parser.values(port)) {
        if (!CloneRunner::checkPortArgument(value, err))
            return UsageError;
    }
    Workspace &workspace = *opened.workspace;
    CloneRunner runner(workspace, err);
    QStringList devices;
    const bool everyPort = !m_restore && parser.isSet(allPorts);
    const QStringList adapters = everyPort ? PortListing::cableAdapters(m_facts) : QStringList();
    // The adapters found are listed before any of them is opened, so the user can see which
    // devices will be written. Finding none is a failure, not an empty success.
    if (everyPort) {
        if (adapters.isEmpty()) {
            err << workspace.loadText(TextId::NoCableAdapters) << u'\n';
            return Failed;
        }
        err << workspace.loadText(TextId::CableAdaptersToWrite).arg(adapters.join(u", "_qs))
            << u'\n';
    }
    for (const QString &value : everyPort ? adapters : parser.values(port)) {
        const QString device = runner.resolvePort(value);
        if (device.isEmpty())
            return Failed;
        // Two sessions on one line would garble both: refused before any starts.
        for (const QString &given : devices) {
            // Compared after resolving, because a port number and a device name can mean the same
            // line although the arguments differ.
            if (isSameDevice(given, device)) {
                err << workspace.loadText(TextId::PortGivenTwice)
                           .arg(OutsideText::name(given), OutsideText::name(device))
                    << u'\n';
                return UsageError;
            }
        }
        devices.append(device);
    }
    if (devices.isEmpty()) {
        err << workspace.loadText(TextId::NoSerialDevices) << u'\n';
        return Failed;
    }
    // Taken once, so every radio in the fleet is sent the same channels.
    const ChannelList channels = workspace.channels();
    FleetWrite fleet(workspace, err, parser.isSet(verify));
    fleet.setPortFacts(m_facts);
    fleet.setSendEmptiedChannels(parser.isSet(force));
    // Without this call no backup reason is set, and FleetWrite::startJob goes straight to the
    // write.
    if (!parser.isSet(noReadFirst))
        fleet.setReadFirst(
            m_restore ? BackupRecord::Reason::BeforeRestore : BackupRecord::Reason::BeforeWrite,
            BackupStore());
    const QList<FleetWrite::Outcome> outcomes = fleet.run(devices, channels);
    // Comes before the stop check, so that backups already kept are reported after an interrupted
    // run too. These notices go to err and leave out to the result table.
    if (CliSupport::verbosity() != CliSupport::Verbosity::Quiet) {
        for (const FleetWrite::Outcome &outcome : outcomes) {
            if (!outcome.backup.isEmpty())
                err << workspace.loadText(TextId::BackupOfRadioKept)
                           .arg(outcome.device, outcome.backup)
                    << u'\n';
        }
    }
    if (fleet.stopSignal() != 0) {
        // Each radio's own account: untouched, written part-way, or written and not verified.
        for (const FleetWrite::Outcome &outcome : outcomes) {
            if (!outcome.error.isEmpty())
                err << outcome.error << u'\n';
        }
        // The shell convention for ending by a signal: SIGINT (2) gives 130, SIGTERM (15) gives
        // 143.
        return 128 + fleet.stopSignal();
    }
    // One radio without --verify needs no table; its errors and the exit code tell the result.
    const bool table = devices.size() > 1 || parser.isSet(verify);
    return reportFleet(workspace, outcomes, out, err, table);
}
