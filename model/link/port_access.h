#pragma once

#include "model/link/port_facts.h"

#include <QString>
#include <QStringList>

class Workspace;

// Whether this user can open a serial device, and if not, the real cause and what would fix it,
// worked out from the system's facts about the device.
struct PortAccess
{
    enum class Cause {
        Usable,
        Missing, // nothing at that path: no adapter, or the system did not take it
        Permission, // the owner, group and mode give this user no read and write access
        Busy, // another program holds the device
        NotDevice, // the path names a regular file, a folder or another non-device
        Other, // the open failed for another reason (`error`)
    };
    // What would give a user who is refused access by the mode the access. The cable rule's
    // "uaccess" tag serves only the user active at the computer's seat, so a user logged in
    // from elsewhere is told of groups, never of the rule.
    enum class Fix {
        JoinGroup, // the group may read and write: join it
        LogInAgain, // this user joined that group since logging in
        Replug, // at the seat: the cable rule is installed but did not reach this device yet
        InstallRule, // at the seat: the cable rule covers the adapter, install it
        AskAdministrator, // at the seat: only the owner may open it, no rule of ours covers it
        AskForGroup, // not at the seat: only the owner may open it, and no uaccess tag would help
    };

    Cause cause = Cause::Usable;
    int error = 0; // the system's error number of the open
    DeviceNode node; // Permission: who owns the device
    Fix fix = Fix::AskAdministrator;
    QStringList holders; // Busy: the programs seen holding it, "name (pid N)"
    QStringList suspects; // Busy, no holder seen: the usual holders that run now

    // What the device at `path` allows this user now.
    static PortAccess check(const PortFacts &facts, const QString &path);
    // The cause in one word for scripts: "ok", "missing", "permission", "busy",
    // "not-device", "error".
    QString keyword() const;
    // The cause in a word or two for a table's status column: "ready", "no permission"...
    QString statusText(const Workspace &workspace) const;
    // The message for a person, naming `path` (the device as the user gave it): why the
    // device cannot be used and what to do. Empty when it is usable.
    QString explain(const Workspace &workspace, const QString &path) const;
    // The message for an open of `path` that failed with `systemReason`: the cause the facts
    // show (a lock held by another program counts as busy), else the system's reason.
    static QString explainFailedOpen(const Workspace &workspace, const PortFacts &facts,
        const QString &path, const QString &systemReason);

private:
    QString fixText(const Workspace &workspace) const;
};
