/*
 * Joins the port map with the system's facts to describe what stands behind each port number. The
 * listing walks the numbers, takes a path for each from the map, resolves it, and asks the facts
 * and the access check about it. Nothing is kept between calls, so a listing is only as current as
 * the facts were when it was made.
 */
#include "model/link/port_listing.h"

#include "model/edits/workspace.h"
#include "model/link/cable_rule.h"
#include "model/link/port_map.h"
#include "model/texts/link_text_ids.h"

namespace {

bool isCableAdapter(const UsbIdentity &usb)
{
    return usb.isUsb() && CableRule::covers(usb.vendorId, usb.productId);
}

} // namespace

QString ListedPort::usbText(const Workspace &workspace) const
{
    return cableAdapter ? workspace.loadText(TextId::CableAdapterMark).arg(usb.text()) : usb.text();
}

namespace PortListing {

QString stablePath(const PortFacts &facts, const QString &path)
{
    const QString device = facts.resolve(path);
    // Without a device there is no target to match, so the path comes back as given.
    if (device.isEmpty())
        return path;
    for (const auto &[link, target] : facts.stableLinks()) {
        if (target == device)
            return link;
    }
    return path;
}

QList<ListedPort> list(const PortFacts &facts, QSettings &settings)
{
    const PortMap ports(settings, facts);
    QList<ListedPort> listed;
    for (int number = 1; number <= PortMap::PortCount; ++number) {
        ListedPort port;
        port.portNumber = number;
        port.path = ports.device(number);
        if (port.path.isEmpty())
            continue;
        port.device = facts.resolve(port.path);
        port.stablePath = stablePath(facts, port.path);
        // A path the settings name may have no device now: it is still listed, with its
        // description and USB identity left empty.
        if (!port.device.isEmpty()) {
            port.description = facts.description(port.device);
            port.usb = facts.usbIdentity(port.device);
            port.cableAdapter = isCableAdapter(port.usb);
        }
        port.access = PortAccess::check(facts, port.path);
        listed.append(port);
    }
    return listed;
}

QStringList cableAdapters(const PortFacts &facts)
{
    QStringList adapters;
    for (const QString &device : facts.serialDevices()) {
        if (isCableAdapter(facts.usbIdentity(device)))
            adapters.append(device);
    }
    return PortMap::ordered(adapters);
}

} // namespace PortListing
