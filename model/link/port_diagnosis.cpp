/*
 * Finds out why a serial device cannot be opened from /proc, the lock files and the device's mode.
 * explain() words what examine() finds, and examine() takes the first cause that applies: missing,
 * then busy, then permission. holdersOf() looks for processes with the device open and turns to
 * the lock file only when it finds none. Nothing is kept between calls, so an answer describes the
 * moment it was asked for.
 */
#include "model/link/port_diagnosis.h"

#include "model/edits/workspace.h"
#include "model/texts/text_ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Empty when the name cannot be read, for example because the process has ended meanwhile;
// holdersOf() leaves such a process out.
QString processName(const QString &pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QStringLiteral("%1 (pid %2)").arg(QString::fromLocal8Bit(comm.readAll()).trimmed(), pid);
}

// Compares link targets as text, so `device` must be the canonical path. The System filter is
// needed because a serial device is not a regular file and Files alone would pass over it.
bool holds(const QString &pid, const QString &device)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == device)
            return true;
    }
    return false;
}

// The process named in the device's lock file (the UUCP convention: a decimal process id in
// LCK..name in one of the lock folders), when it still runs.
QString lockOwner(const QString &device)
{
    const QString name = QStringLiteral("LCK..") + QFileInfo(device).fileName();
    for (const char *folder : {"/var/lock", "/run/lock", "/tmp"}) {
        QFile lock(QLatin1String(folder) + u'/' + name);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        // Padding and the line end go and only the first word stays: "      1234\n" becomes
        // "1234".
        const QString pid = QString::fromLatin1(lock.readAll()).simplified().section(u' ', 0, 0);
        // A lock left behind by a process that has ended is passed over, and the next folder is
        // tried.
        if (!pid.isEmpty() && QFileInfo::exists(QStringLiteral("/proc/") + pid))
            return processName(pid);
    }
    return {};
}

// Whether the device's mode, owner and group give the user of this process no read and write
// access (whatever rights root has beyond them).
bool modeDeniesUs(const QString &device)
{
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return false;
    const mode_t rw = S_IRUSR | S_IWUSR;
    // The system applies only one class of mode bits. An owner is judged by the owner bits even
    // where the group bits would allow more, so mode 0060 denies the owner.
    if (info.st_uid == ::geteuid())
        return (info.st_mode & rw) != rw;
    gid_t groups[256];
    const int count = ::getgroups(256, groups);
    // The list from getgroups() need not contain the effective group, so that one is compared
    // first.
    bool member = info.st_gid == ::getegid();
    for (int i = 0; i < count && !member; ++i)
        member = groups[i] == info.st_gid;
    const mode_t mask = member ? (S_IRGRP | S_IWGRP) : (S_IROTH | S_IWOTH);
    return (info.st_mode & mask) != mask;
#else
    Q_UNUSED(device);
    return false;
#endif
}

} // namespace

namespace PortDiagnosis {

QStringList holdersOf(const QString &device)
{
    // The links in /proc name the real device, so a path such as a /dev/serial/by-id link is
    // followed first.
    const QString target = QFileInfo(device).canonicalFilePath();
    QStringList holders;
    if (target.isEmpty())
        return holders;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // /proc also has folders that are not processes, such as "sys"; those of processes are
        // numbers.
        if (pid.front().isDigit() && holds(pid, target)) {
            const QString name = processName(pid);
            if (!name.isEmpty())
                holders.append(name);
        }
    }
    if (holders.isEmpty()) {
        if (const QString owner = lockOwner(target); !owner.isEmpty())
            holders.append(owner);
    }
    return holders;
}

Finding examine(const QString &device)
{
    if (!QFileInfo::exists(device))
        return {Cause::Missing, {}};
    // Comes before the mode check, so a device that is both held and closed to this user is
    // reported as busy.
    if (const QStringList holders = holdersOf(device); !holders.isEmpty())
        return {Cause::Busy, holders};
    if (modeDeniesUs(device))
        return {Cause::Permission, {}};
    return {};
}

QString explain(const Workspace &workspace, const QString &device, const QString &systemReason)
{
    const Finding finding = examine(device);
    switch (finding.cause) {
    case Cause::Missing:
        return workspace.loadText(TextId::PortMissing).arg(device);
    case Cause::Busy:
        return workspace.loadText(TextId::PortBusyBy)
            .arg(device, finding.holders.join(QStringLiteral(", ")));
    case Cause::Permission:
        return workspace.loadText(TextId::PortPermissionDenied).arg(device);
    case Cause::Other:
        break;
    }
    return device + QStringLiteral(": ") + systemReason;
}

} // namespace PortDiagnosis
