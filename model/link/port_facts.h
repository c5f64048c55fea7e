#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// Who owns a device node and what its mode lets others do.
struct DeviceNode
{
    uint ownerId = 0;
    uint groupId = 0;
    QString ownerName; // the number when the system knows no name for it
    QString groupName;
    uint mode = 0; // the permission bits, 0660
    bool characterDevice = true; // false for a regular file, a folder, a FIFO...

    // "0660"
    QString modeText() const { return QStringLiteral("%1").arg(mode, 4, 8, QLatin1Char('0')); }
};

// The USB adapter behind a serial device, as the system's device tree describes it.
struct UsbIdentity
{
    QString vendorId; // four hex digits, "1a86"; empty for a device that is not on USB
    QString productId;
    QString serialNumber;
    QString manufacturer;

    bool isUsb() const { return !vendorId.isEmpty(); }
    // "1a86:7523", empty for a device that is not on USB
    QString text() const { return isUsb() ? vendorId + u':' + productId : QString(); }
};

// Whether this user belongs to a group: as this program runs, or only in the system's group
// list (added since the login, so not yet in effect).
enum class GroupMembership { Member, AfterNextLogin, None };

// The system's facts about serial devices: which are present, the stable names that point at
// them, who owns them, who holds them open. The port listing and the messages about ports are
// worked out from these facts alone, so tests can hand in made-up devices.
class PortFacts
{
public:
    virtual ~PortFacts() = default;

    // The serial devices present now (/dev/ttyUSB0), in no particular order.
    virtual QStringList serialDevices() const = 0;
    // The system's description of a device ("USB Serial"); empty when it has none.
    virtual QString description(const QString &device) const = 0;
    // The stable names of adapters (/dev/serial/by-id/...), each with the device it points at.
    virtual QList<std::pair<QString, QString>> stableLinks() const = 0;
    // The device a path stands for, links followed; empty when nothing is there.
    virtual QString resolve(const QString &path) const = 0;
    virtual std::optional<DeviceNode> node(const QString &device) const = 0;
    virtual UsbIdentity usbIdentity(const QString &device) const = 0;
    // The system's error number of an attempt by this user to open the device for reading and
    // writing (the device is closed again at once); 0 when it opened.
    virtual int openError(const QString &device) const = 0;
    // The programs that hold the device open or locked, as "name (pid N)", as far as this user
    // may see them.
    virtual QStringList holders(const QString &device) const = 0;
    // Which of the named programs run now.
    virtual QStringList running(const QStringList &programs) const = 0;
    virtual GroupMembership membership(uint groupId) const = 0;
    // Whether the cable rule is installed where udev reads it.
    virtual bool cableRuleInstalled() const = 0;
    // Whether this user is the active user at one of the computer's seats (its own screen and
    // keyboard), as the login manager tells: a "uaccess" tag such as the cable rule's gives the
    // device to that user alone, never to one logged in from elsewhere (over SSH).
    virtual bool activeAtSeat() const = 0;
};
