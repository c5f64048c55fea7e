#include "model/link/port_access.h"

#include "model/edits/workspace.h"
#include "model/link/cable_rule.h"
#include "model/link/serial_ports.h"
#include "model/texts/link_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QHash>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// The programs that usually hold a USB serial adapter that was just plugged in.
const QStringList UsualHolders = {QStringLiteral("ModemManager"), QStringLiteral("brltty")};

// In the order of what a person can do soonest: log in again, replug, join the group, install
// the rule, ask. The cable rule's access reaches only the user active at the seat; a member of
// a group the mode lets in who is still refused is a case only the owner can tell.
PortAccess::Fix permissionFix(const PortFacts &facts, const QString &device, const DeviceNode &node)
{
    constexpr uint GroupReadWrite = 060;
    // This user's place in the device's group; none when the mode lets no group in.
    std::optional<GroupMembership> membership;
    if ((node.mode & GroupReadWrite) == GroupReadWrite && node.groupId != 0)
        membership = facts.membership(node.groupId);
    const UsbIdentity usb = facts.usbIdentity(device);
    const bool ruleCovers = usb.isUsb() && CableRule::covers(usb.vendorId, usb.productId);
    const bool atSeat = facts.activeAtSeat();
    if (membership == GroupMembership::AfterNextLogin)
        return PortAccess::Fix::LogInAgain;
    if (ruleCovers && atSeat && facts.cableRuleInstalled())
        return PortAccess::Fix::Replug;
    if (membership == GroupMembership::None)
        return PortAccess::Fix::JoinGroup;
    if (!atSeat)
        return PortAccess::Fix::AskForGroup;
    return ruleCovers ? PortAccess::Fix::InstallRule : PortAccess::Fix::AskAdministrator;
}

} // namespace

PortAccess PortAccess::check(const PortFacts &facts, const QString &path)
{
    PortAccess access;
    const QString device = facts.resolve(path);
    if (device.isEmpty()) {
        access.cause = Cause::Missing;
        return access;
    }
    // A file mapped to a port number opens like a device, and every setting of the line then
    // fails ("Inappropriate ioctl for device"): only a character device is a serial port.
    if (const std::optional<DeviceNode> node = facts.node(device); node && !node->characterDevice) {
        access.cause = Cause::NotDevice;
        return access;
    }
    access.error = facts.openError(device);
    switch (access.error) {
    case 0:
        return access;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        access.cause = Cause::Missing;
        return access;
    case EACCES:
    case EPERM:
        if (const std::optional<DeviceNode> node = facts.node(device)) {
            access.cause = Cause::Permission;
            access.node = *node;
            access.fix = permissionFix(facts, device, *node);
            return access;
        }
        break;
    case EBUSY:
        access.cause = Cause::Busy;
        access.holders = facts.holders(device);
        if (access.holders.isEmpty())
            access.suspects = facts.running(UsualHolders);
        return access;
    default:
        break;
    }
    access.cause = Cause::Other;
    return access;
}

QString PortAccess::keyword() const
{
    switch (cause) {
    case Cause::Usable:
        return QStringLiteral("ok");
    case Cause::Missing:
        return QStringLiteral("missing");
    case Cause::Permission:
        return QStringLiteral("permission");
    case Cause::Busy:
        return QStringLiteral("busy");
    case Cause::NotDevice:
        return QStringLiteral("not-device");
    case Cause::Other:
        break;
    }
    return QStringLiteral("error");
}

QString PortAccess::statusText(const Workspace &workspace) const
{
    static const QHash<Cause, int> texts {{Cause::Usable, TextId::PortUsable},
        {Cause::Missing, TextId::PortStatusMissing},
        {Cause::Permission, TextId::PortStatusPermission}, {Cause::Busy, TextId::PortStatusBusy},
        {Cause::NotDevice, TextId::PortStatusNotDevice},
        {Cause::Other, TextId::PortStatusCannotOpen}};
    return workspace.loadText(texts.value(cause));
}

QString PortAccess::fixText(const Workspace &workspace) const
{
    switch (fix) {
    case Fix::JoinGroup:
        return workspace.loadText(TextId::PortFixJoinGroup).arg(node.groupName);
    case Fix::LogInAgain:
        return workspace.loadText(TextId::PortFixLogInAgain).arg(node.groupName);
    case Fix::Replug:
        return workspace.loadText(TextId::PortFixReplug).arg(CableRule::PackagePath);
    case Fix::InstallRule:
        return workspace.loadText(TextId::PortFixInstallRule)
            .arg(node.ownerName, CableRule::PackagePath);
    case Fix::AskForGroup:
        return workspace.loadText(TextId::PortFixAskForGroup).arg(node.ownerName);
    case Fix::AskAdministrator:
        break;
    }
    return workspace.loadText(TextId::PortFixAskAdministrator).arg(node.ownerName);
}

QString PortAccess::explain(const Workspace &workspace, const QString &givenPath) const
{
    const QString path = OutsideText::name(givenPath);
    QStringList holders;
    for (const QString &holder : this->holders)
        holders.append(OutsideText::field(holder));
    switch (cause) {
    case Cause::Usable:
        return {};
    case Cause::Missing:
        return workspace.loadText(TextId::PortMissing).arg(path);
    case Cause::Permission:
        return workspace.loadText(TextId::PortPermissionDenied)
                   .arg(path, node.ownerName, node.groupName, node.modeText())
            + u' ' + fixText(workspace);
    case Cause::Busy:
        if (!holders.isEmpty())
            return workspace.loadText(TextId::PortBusyBy).arg(path, holders.join(u", "));
        if (!suspects.isEmpty())
            return workspace.loadText(TextId::PortBusyRunning).arg(path, suspects.join(u", "));
        return workspace.loadText(TextId::PortBusyUnseen).arg(path);
    case Cause::NotDevice:
        return workspace.loadText(TextId::PortNotDevice).arg(path);
    case Cause::Other:
        break;
    }
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

QString PortAccess::explainFailedOpen(const Workspace &workspace, const PortFacts &facts,
    const QString &path, const QString &systemReason)
{
    // Without the serial port module no port opens at all: that is the reason to give.
    if (const auto ports = SerialPorts::load(); !ports)
        return ports.error().describe(workspace.texts(), workspace.state().language);
    PortAccess access = check(facts, path);
    if (access.cause == Cause::Usable) {
        access.holders = facts.holders(path);
        if (access.holders.isEmpty())
            return OutsideText::name(path) + QStringLiteral(": ") + systemReason;
        access.cause = Cause::Busy;
    }
    return access.explain(workspace, path);
}
