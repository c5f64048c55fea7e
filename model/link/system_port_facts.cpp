/*
 * Answers questions about serial ports from the running system: the port module, /proc, sysfs,
 * lock files and the user database. File-local helpers read one source each, and the methods
 * combine them. usbIdentity() and holders() first send their device through resolve(), because
 * sysfs and /proc name a device by its real path, not by a link to it. A file that cannot be read
 * or a module that does not load gives the same empty or false answer as a fact that does not
 * hold.
 */
#include "model/link/system_port_facts.h"

#include "model/link/cable_rule.h"
#include "model/link/serial_ports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString StableLinkFolder = QStringLiteral("/dev/serial/by-id");

QString readLine(const QString &path)
{
    // An unreadable file gives the same empty text as an empty one. Callers rely on this, since a
    // process may end between the listing of /proc and this read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

QString processName(const QString &pid)
{
    const QString name = readLine(QStringLiteral("/proc/%1/comm").arg(pid));
    // Both values go into one arg() call, so a "%2" inside a process name is not taken for a
    // placeholder.
    return name.isEmpty() ? QString() : QStringLiteral("%1 (pid %2)").arg(name, pid);
}

QStringList processIds()
{
    QStringList pids;
    for (const QString &entry :
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.front().isDigit())
            pids.append(entry);
    }
    return pids;
}

// Whether the process has the device open; false when this user may not look.
bool holds(const QString &pid, const QString &device)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        // Each entry in fd is a link to the open file, so `device` must be the resolved path: a
        // by-id link would match nothing.
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == device)
            return true;
    }
    return false;
}

// The process named in the device's lock file (a decimal process id in LCK..name in one of the
// lock folders, as serial programs lock a port), when it still runs.
QString lockOwner(const QString &device)
{
    const QString name = QStringLiteral("LCK..") + QFileInfo(device).fileName();
    for (const char *folder : {"/var/lock", "/run/lock", "/tmp"}) {
        QFile lock(QLatin1String(folder) + u'/' + name);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        // The id may be padded with spaces and followed by more words: "      1234 name" gives
        // "1234".
        const QString pid = QString::fromLatin1(lock.readAll()).simplified().section(u' ', 0, 0);
        // Without the test for an empty id, the path would be /proc/ itself, which exists. A lock
        // left by an ended process is passed over and the next folder tried.
        if (!pid.isEmpty() && QFileInfo::exists(QStringLiteral("/proc/") + pid))
            return processName(pid);
    }
    return {};
}

QString userName(uid_t id)
{
    // getpwuid() returns storage that a later call may overwrite, so the name is copied out at
    // once. An id without an entry is shown as its number.
    const passwd *entry = ::getpwuid(id);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(id);
}

QString groupName(gid_t id)
{
    const group *entry = ::getgrgid(id);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(id);
}

bool inProcessGroups(gid_t id)
{
    // getgroups() need not include the effective group, so that one is compared separately.
    if (::getegid() == id)
        return true;
    gid_t groups[256];
    const int count = ::getgroups(256, groups);
    // On failure the count is -1; raising it to 0 makes the searched range empty.
    return std::find(groups, groups + qMax(count, 0), id) != groups + qMax(count, 0);
}

// Whether the user database lists this user in the group (as the next login will have it).
bool inUserGroups(gid_t id)
{
    const passwd *user = ::getpwuid(::getuid());
    if (!user)
        return false;
    gid_t groups[256];
    int count = 256;
    // The call replaces `count` with the number of groups found, the login group pw_gid included,
    // and returns -1 when they do not fit the array.
    if (::getgrouplist(user->pw_name, user->pw_gid, groups, &count) < 0)
        return false;
    return std::find(groups, groups + count, id) != groups + count;
}

} // namespace

const SystemPortFacts &SystemPortFacts::instance()
{
    static const SystemPortFacts facts;
    return facts;
}

// Without the serial port module no device is listed; opening a port then says which file is
// missing.
QStringList SystemPortFacts::serialDevices() const
{
    const auto ports = SerialPorts::load();
    return ports ? ports.value()->devices() : QStringList();
}

QString SystemPortFacts::description(const QString &device) const
{
    const auto ports = SerialPorts::load();
    return ports ? ports.value()->description(device) : QString();
}

QList<std::pair<QString, QString>> SystemPortFacts::stableLinks() const
{
    QList<std::pair<QString, QString>> links;
    const QDir folder(StableLinkFolder);
    // QDir::System is needed because the links lead to device nodes, which are not regular files.
    // It also lists broken links, whose second value is then empty.
    for (const QFileInfo &link : folder.entryInfoList(QDir::System | QDir::Files, QDir::Name))
        links.append({link.filePath(), link.canonicalFilePath()});
    return links;
}

QString SystemPortFacts::resolve(const QString &path) const
{
    // Follows every link on the way; a path that does not exist gives an empty text, which
    // holders() and usbIdentity() test for.
    return QFileInfo(path).canonicalFilePath();
}

std::optional<DeviceNode> SystemPortFacts::node(const QString &device) const
{
    struct stat info;
    // stat() follows links, so the owner and mode are those of the device itself, even when
    // `device` is a by-id link.
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return std::nullopt;
    // The mask drops the file type and keeps the permission bits: a mode of 020660 gives 0660,
    // while S_ISCHR looks at the type.
    return DeviceNode {info.st_uid, info.st_gid, userName(info.st_uid), groupName(info.st_gid),
        static_cast<uint>(info.st_mode & 07777), S_ISCHR(info.st_mode)};
}

// The tty's device folder in sysfs leads up through the USB interface to the USB device,
// the first folder on the way that names a vendor.
UsbIdentity SystemPortFacts::usbIdentity(const QString &device) const
{
    const QString tty = QFileInfo(resolve(device)).fileName();
    QDir folder(QFileInfo(QStringLiteral("/sys/class/tty/%1/device").arg(tty)).canonicalFilePath());
    // QDir turns an empty path into ".", so without this test the climb would start at the
    // program's working directory.
    if (tty.isEmpty() || folder.path().isEmpty() || folder.path() == u".")
        return {};
    // The starting folder counts as the first of four. For a ttyUSB0 that is usually the port,
    // then the interface, then the USB device; a ttyACM0 starts at the interface. A port that is
    // not on USB normally ends with an empty identity.
    for (int level = 0; level < 4; ++level, folder.cdUp()) {
        const QString vendor = readLine(folder.filePath(QStringLiteral("idVendor")));
        if (!vendor.isEmpty())
            return {vendor, readLine(folder.filePath(QStringLiteral("idProduct"))),
                readLine(folder.filePath(QStringLiteral("serial"))),
                readLine(folder.filePath(QStringLiteral("manufacturer")))};
    }
    return {};
}

int SystemPortFacts::openError(const QString &device) const
{
    // Tries a real open, then closes it again. O_NONBLOCK keeps it from waiting for a carrier
    // signal, and O_NOCTTY keeps the port from becoming the program's controlling terminal.
    const int fd
        = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // errno is taken before another call can change it.
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

QStringList SystemPortFacts::holders(const QString &device) const
{
    const QString target = resolve(device);
    QStringList holders;
    if (target.isEmpty())
        return holders;
    for (const QString &pid : processIds()) {
        if (holds(pid, target)) {
            if (const QString name = processName(pid); !name.isEmpty())
                holders.append(name);
        }
    }
    // The lock file is asked only when no open descriptor was found, as with a process of another
    // user whose fd folder may not be read.
    if (holders.isEmpty()) {
        if (const QString owner = lockOwner(target); !owner.isEmpty())
            holders.append(owner);
    }
    return holders;
}

QStringList SystemPortFacts::running(const QStringList &programs) const
{
    QStringList found;
    for (const QString &pid : processIds()) {
        const QString name = readLine(QStringLiteral("/proc/%1/comm").arg(pid));
        // The kernel cuts comm to 15 characters, so `programs` must hold names in that form.
        // Several processes of one program give one entry.
        if (programs.contains(name) && !found.contains(name))
            found.append(name);
    }
    return found;
}

GroupMembership SystemPortFacts::membership(uint groupId) const
{
    // The running process is asked first, as only its own groups count now. A user added to the
    // group since logging in fails here but is found in the database: AfterNextLogin.
    if (inProcessGroups(groupId))
        return GroupMembership::Member;
    return inUserGroups(groupId) ? GroupMembership::AfterNextLogin : GroupMembership::None;
}

bool SystemPortFacts::cableRuleInstalled() const
{
    return QFileInfo::exists(CableRule::PackagePath) || QFileInfo::exists(CableRule::LocalPath);
}

bool SystemPortFacts::activeAtSeat() const
{
    const auto ports = SerialPorts::load();
    return ports && ports.value()->activeAtSeat();
}
