#pragma once

#include "model/link/port_access.h"
#include "model/link/port_facts.h"

#include <QList>
#include <QString>

class QSettings;

// One port number with a device behind it, as the port dialog and zr47ctl ports show it.
struct ListedPort
{
    int portNumber = 0; // 1..20
    QString path; // what the number opens: a device present, or the path the settings name
    QString device; // the device the path stands for now; empty when nothing is there
    QString stablePath; // the adapter's name in /dev/serial/by-id, else the path
    QString description;
    UsbIdentity usb;
    PortAccess access;
};

namespace PortListing {

// The name that finds the same adapter after a replug or a reboot: its link in
// /dev/serial/by-id when it has one, else the path itself.
QString stablePath(const PortFacts &facts, const QString &path);
// Every port number with a device behind it, in number order, with what the facts say about
// the device.
QList<ListedPort> list(const PortFacts &facts, QSettings &settings);

} // namespace PortListing
