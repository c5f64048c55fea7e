#pragma once

#include <QString>
#include <QStringList>

class Workspace;

// Why a serial device could not be opened, in words a person can act on. The cause is taken
// from the device as the system shows it now: a path that does not exist is a missing adapter;
// a device that a process holds open (found in /proc), or whose lock file names a running
// process, is busy; a device whose owner, group and mode give this user no read and write
// access is a permission problem (on Linux the user belongs in the dialout group). Anything
// else is told with the system's own reason.
namespace PortDiagnosis {

enum class Cause { Missing, Busy, Permission, Other };

struct Finding
{
    Cause cause = Cause::Other;
    QStringList holders; // Busy: the programs that hold the device, as "name (pid N)"
};

Finding examine(const QString &device);
// The processes with the device open, as "name (pid N)"; the lock file's owner when none is
// seen.
QStringList holdersOf(const QString &device);
// The message for a failed open of `device`; `systemReason` is what the open reported.
QString explain(const Workspace &workspace, const QString &device, const QString &systemReason);

} // namespace PortDiagnosis
