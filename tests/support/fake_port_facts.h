#pragma once

#include "model/link/port_facts.h"

#include <QHash>
#include <cerrno>

// Made-up serial devices for the port listing and the port messages: each device is what the
// test says it is, and a path stands for a device when it is one or a link to one.
class FakePortFacts final : public PortFacts
{
public:
    struct Device
    {
        QString description;
        UsbIdentity usb;
        DeviceNode node {0, 20, QStringLiteral("root"), QStringLiteral("dialout"), 0660};
        int openError = 0;
        QStringList holders;
    };

    QHash<QString, Device> devices;
    QStringList unlisted; // devices present that the system lists as no serial device (ptys)
    QList<std::pair<QString, QString>> links; // /dev/serial/by-id/..., the device
    QStringList runningPrograms;
    QHash<uint, GroupMembership> groups;
    bool ruleInstalled = false;
    bool atSeat = false;

    QStringList serialDevices() const override
    {
        QStringList listed;
        for (const QString &device : devices.keys()) {
            if (!unlisted.contains(device))
                listed.append(device);
        }
        return listed;
    }
    QString description(const QString &device) const override
    {
        return devices.value(device).description;
    }
    QList<std::pair<QString, QString>> stableLinks() const override { return links; }
    QString resolve(const QString &path) const override
    {
        for (const auto &[link, target] : links) {
            if (link == path)
                return devices.contains(target) ? target : QString();
        }
        return devices.contains(path) ? path : QString();
    }
    std::optional<DeviceNode> node(const QString &device) const override
    {
        if (!devices.contains(device))
            return std::nullopt;
        return devices.value(device).node;
    }
    UsbIdentity usbIdentity(const QString &device) const override
    {
        return devices.value(device).usb;
    }
    int openError(const QString &device) const override
    {
        return devices.contains(device) ? devices.value(device).openError : ENOENT;
    }
    QStringList holders(const QString &device) const override
    {
        return devices.value(device).holders;
    }
    QStringList running(const QStringList &programs) const override
    {
        QStringList found;
        for (const QString &program : programs) {
            if (runningPrograms.contains(program))
                found.append(program);
        }
        return found;
    }
    GroupMembership membership(uint groupId) const override
    {
        return groups.value(groupId, GroupMembership::None);
    }
    bool cableRuleInstalled() const override { return ruleInstalled; }
    bool activeAtSeat() const override { return atSeat; }
};
