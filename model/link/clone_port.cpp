/*
 * Finds the device behind a port number, opens the link on it, and words the reason when either
 * step fails.
 */
#include "model/link/clone_port.h"

#include "model/edits/workspace.h"
#include "model/link/port_access.h"
#include "model/link/port_map.h"
#include "model/link/serial_link.h"
#include "model/link/system_port_facts.h"
#include "model/texts/link_text_ids.h"
#include "model/texts/text_ids.h"

namespace ClonePort {

Result<QString> deviceOf(const Workspace &workspace, QSettings &settings, int portNumber)
{
    const QString device = PortMap(settings).device(portNumber);
    // The map gives an empty name for a number without a device, which becomes a failure here.
    if (device.isEmpty())
        return Failure {workspace.loadText(TextId::NoSerialDeviceForPort).arg(portNumber)};
    return device;
}

Result<void> open(const Workspace &workspace, SerialLink &link, const QString &device)
{
    if (!link.open(device, LineSettings))
        return Failure {PortAccess::explainFailedOpen(
            workspace, SystemPortFacts::instance(), device, link.errorString())};
    return {};
}

QString failureText(const Workspace &workspace, const QString &reason)
{
    // The fixed first line stays the same whatever the reason is.
    return workspace.loadText(TextId::CannotOpenPort) + u'\n' + reason;
}

} // namespace ClonePort
