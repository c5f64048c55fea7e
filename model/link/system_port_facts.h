#pragma once

#include "model/link/port_facts.h"

// The facts of this system: the serial port module for the devices present and their
// descriptions,
// /dev/serial/by-id for the stable names, stat() and the user database for owners, sysfs for
// the USB identity, /proc and the lock folders for the programs holding a device, the login
// manager (sd-login) for the seats.
class SystemPortFacts final : public PortFacts
{
public:
    // The facts hold no state: one instance serves every caller.
    static const SystemPortFacts &instance();

    QStringList serialDevices() const override;
    QString description(const QString &device) const override;
    QList<std::pair<QString, QString>> stableLinks() const override;
    QString resolve(const QString &path) const override;
    std::optional<DeviceNode> node(const QString &device) const override;
    UsbIdentity usbIdentity(const QString &device) const override;
    int openError(const QString &device) const override;
    QStringList holders(const QString &device) const override;
    QStringList running(const QStringList &programs) const override;
    GroupMembership membership(uint groupId) const override;
    bool cableRuleInstalled() const override;
    bool activeAtSeat() const override;
};
