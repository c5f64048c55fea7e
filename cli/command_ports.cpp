/*
 * Lists the serial ports for people or for scripts. The command gets the list from PortListing,
 * using the facts it was constructed with, and gives it to printPortTable or portsJson, which only
 * format it. Texts come from a workspace that is created just for its language. An empty list is
 * not in itself a failure; it becomes one only when the serial port module cannot be loaded.
 */
#include "cli/command_ports.h"

#include "cli/aligned_columns.h"
#include "cli/cli_support.h"
#include "model/edits/workspace.h"
#include "model/link/port_listing.h"
#include "model/link/serial_ports.h"
#include "model/link/system_port_facts.h"
#include "model/texts/command_line_text_ids.h"
#include "model/texts/text_ids.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTextStream>

namespace {

// Used by the table, the reasons below it and the JSON alike, so that a port has one name
// everywhere: port number 3 is COM3.
QString portName(const ListedPort &port)
{
    return QStringLiteral("COM%1").arg(port.portNumber);
}

} // namespace

CommandPorts::CommandPorts()
    : m_facts(SystemPortFacts::instance())
{
}

// Only a reference is kept, so the facts passed in must outlive the command.
CommandPorts::CommandPorts(const PortFacts &facts)
    : m_facts(facts)
{
}

int CommandPorts::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const QCommandLineOption json(u"json"_qs, u"JSON for scripts"_qs);
    const QCommandLineOption lang = CliSupport::languageOption(arguments);
    parser.addOptions({json, lang});
    if (const auto ended = CliSupport::parse(parser, arguments, *this, out, err))
        return *ended;
    const std::optional<int> language = CliSupport::languageOf(parser, lang, err);
    if (!language)
        return UsageError;
    // The command takes options only; a stray argument is an error rather than being ignored.
    if (!parser.positionalArguments().isEmpty())
        return CliSupport::usageError(*this, err);
    Workspace workspace;
    workspace.setLanguage(*language);
    QSettings settings;
    const QList<ListedPort> ports = PortListing::list(m_facts, settings);
    // No port is listed without the serial port module: say that, not that none is present.
    if (const auto module = ports.isEmpty() ? SerialPorts::load() : nullptr; !module) {
        // Reached only with an empty list. When ports were found, load() is not called and the
        // null pointer stands for a successful result, so the module is not asked for without
        // need.
        err << module.error().describe(workspace.texts(), *language) << u'\n';
        return Failed;
    }
    // Comes before the test for an empty list: a script then gets an empty array and exit code 0,
    // and no message it would have to handle.
    if (parser.isSet(json)) {
        CliSupport::printJson(portsJson(workspace, ports), out);
        return Success;
    }
    // The message goes to the error stream, so standard output stays empty when there is nothing
    // to list.
    if (ports.isEmpty())
        err << workspace.loadText(TextId::NoSerialDevices) << u'\n';
    else
        printPortTable(workspace, ports, out);
    return Success;
}

void printPortTable(const Workspace &workspace, const QList<ListedPort> &ports, QTextStream &out)
{
    // The first row holds the headings. Each port row below must give its seven cells in this same
    // order, or values end up under the wrong heading.
    QList<QStringList> rows {
        {workspace.loadText(TextId::PortNumberColumn), workspace.loadText(TextId::PortDeviceColumn),
            workspace.loadText(TextId::PortStablePathColumn),
            workspace.loadText(TextId::PortDescriptionColumn),
            workspace.loadText(TextId::PortUsbIdColumn),
            workspace.loadText(TextId::PortSerialNumberColumn),
            workspace.loadText(TextId::PortStatusColumn)}};
    // The device cell falls back to the path when no device name is known, so the cell does not
    // stay blank for such a port.
    for (const ListedPort &port : ports)
        rows.append({portName(port), port.device.isEmpty() ? port.path : port.device,
            port.stablePath, port.description, port.usbText(workspace), port.usb.serialNumber,
            port.access.statusText(workspace)});
    AlignedColumns::print(rows, out);
    // A second pass, since the explanations are whole sentences that would stretch the status
    // column; usable ports add no line.
    for (const ListedPort &port : ports) {
        if (port.access.cause != PortAccess::Cause::Usable)
            out << portName(port) << u": "_qs << port.access.explain(workspace, port.path) << u'\n';
    }
}

QJsonDocument portsJson(const Workspace &workspace, const QList<ListedPort> &ports)
{
    QJsonArray array;
    for (const ListedPort &port : ports) {
        QJsonObject usb;
        // Stays empty for a port that is not USB; the array entry then gets null instead of an
        // empty object.
        if (port.usb.isUsb())
            usb = {{u"vendor"_qs, port.usb.vendorId}, {u"product"_qs, port.usb.productId},
                {u"serial"_qs, port.usb.serialNumber}, {u"manufacturer"_qs, port.usb.manufacturer}};
        // Decides both "usable" and "reason": a usable port has true and null, any other has false
        // and an explanation.
        const bool usable = port.access.cause == PortAccess::Cause::Usable;
        // Every entry carries the same keys, with null where there is nothing to tell, so a script
        // need not test for missing ones. "reason" is worded from the workspace, and so in its
        // language; "status" is a keyword made without it and suits comparisons better.
        array.append(QJsonObject {{u"port"_qs, port.portNumber}, {u"name"_qs, portName(port)},
            {u"path"_qs, port.path}, {u"device"_qs, port.device},
            {u"stable_path"_qs, port.stablePath}, {u"description"_qs, port.description},
            {u"usb"_qs, port.usb.isUsb() ? QJsonValue(usb) : QJsonValue()},
            {u"cable_adapter"_qs, port.cableAdapter}, {u"usable"_qs, usable},
            {u"status"_qs, port.access.keyword()},
            {u"reason"_qs, usable ? QJsonValue() : port.access.explain(workspace, port.path)}});
    }
    return QJsonDocument(array);
}
