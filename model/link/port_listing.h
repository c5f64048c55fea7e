#pragma once

#include "model/link/port_access.h"
#include "model/link/port_facts.h"

#include <QList>
#include <QString>

class QSettings;
class Workspace;

// One port number with a device behind it, as the port dialog and zr47ctl ports show it.
struct ListedPort
{
    int portNumber = 0; // 1..20
    QString path; // what the number opens: a device present, or the path the settings name
    QString device; // the device the path stands for now; empty when nothing is there
    QString stablePath; // the adapter's name in /dev/serial/by-id, else the path
    QString description;
    UsbIdentity usb;
    bool cableAdapter = false; // a USB serial adapter of a programming cable (the udev rule's)
    PortAccess access;

    // The USB vendor:product, marked when it is a cable adapter.
    QString usbText(const Workspace &workspace) const;
};

namespace PortListing {

// The name that finds the same adapter after a replug or a reboot: its link in
// /dev/serial/by-id when it has one, else the path itself.
QString stablePath(const PortFacts &facts, const QString &path);
// Every port number with a device behind it, in number order, with what the facts say about
// the device.
QList<ListedPort> list(const PortFacts &facts, QSettings &settings);
// The serial devices present that are USB serial adapters of programming cables (the chips
// the cable rule names), in port number order: what a write to every port may send to. A
// built-in port, a modem or any other adapter is never among them.
QStringList cableAdapters(const PortFacts &facts);

} // namespace PortListing
