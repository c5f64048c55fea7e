// What the program tells about a serial device it cannot use, and the port listing: real
// devices made of pseudo-terminals and files of chosen owner and mode, looked at as a user who
// is not root (root opens everything), and made-up adapters behind the facts seam.
#include "fake_port_facts.h"
#include "model/edits/workspace.h"
#include "model/link/cable_rule.h"
#include "model/link/low_latency.h"
#include "model/link/port_access.h"
#include "model/link/port_argument.h"
#include "model/link/port_listing.h"
#include "model/link/port_map.h"
#include "model/link/qt_serial_link.h"
#include "model/link/system_port_facts.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Cause = PortAccess::Cause;
using Fix = PortAccess::Fix;

// What PortAccess::check finds for `path` when the unprivileged user "nobody" asks, worked out
// in a child process that drops root first; the parent turns it into the message.
PortAccess checkAsNobody(const QString &path)
{
    // The pipe brings the result back from the child: a process that has given up root cannot
    // regain it, and this one still needs root to make the next device.
    int channel[2];
    if (::pipe(channel) != 0)
        qFatal("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        // Another user's program holds what this test holds: nothing of it is inherited.
        for (int fd = 3; fd < 1024; ++fd) {
            // Keeps the pipe's write end; descriptors 0 to 2 are outside the loop and stay open as
            // well.
            if (fd != channel[1])
                ::close(fd);
        }
        const passwd *nobody = ::getpwnam("nobody");
        const gid_t group = nobody->pw_gid;
        // The order matters: once setuid has dropped root, the process may no longer change its
        // groups. The group list is replaced as well, or root's extra groups would still open
        // devices.
        if (::setgroups(1, &group) != 0 || ::setgid(group) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(2);
        const PortAccess access = PortAccess::check(SystemPortFacts::instance(), path);
        // Eight fields, one to a line, read back by position in the parent. A field added here has
        // to be added at the same place there.
        const QByteArray report = QStringList {QString::number(int(access.cause)),
            QString::number(int(access.fix)), QString::number(access.error), access.node.ownerName,
            access.node.groupName, QString::number(access.node.mode), access.holders.join(u','),
            access.suspects.join(u',')}
                                      .join(u'\n')
                                      .toUtf8();
        // Leaves through _exit, so the child neither runs the exit handlers nor flushes the output
        // buffers it shares by copy with the test. Status 2 means root was not dropped, 3 a report
        // not fully written.
        const bool written
            = ::write(channel[1], report.constData(), report.size()) == report.size();
        ::_exit(written ? 0 : 3);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[512];
    // The loop ends when no write end is left open, which is why the parent has closed its own
    // copy first. Reading before waiting also keeps the child from blocking on a full pipe.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A helper that failed stops the whole program, so its failure cannot pass for a finding about
    // the device.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("the unprivileged check failed");
    // Empty lines are kept by this split, so an empty name does not shift the fields after it.
    const QStringList fields = QString::fromUtf8(report).split(u'\n');
    // Only what the report carries is filled in; the remaining members keep their defaults.
    PortAccess access;
    access.cause = Cause(fields.at(0).toInt());
    access.fix = Fix(fields.at(1).toInt());
    access.error = fields.at(2).toInt();
    access.node.ownerName = fields.at(3);
    access.node.groupName = fields.at(4);
    access.node.mode = fields.at(5).toUInt();
    // Splitting an empty string would give a list with one empty name; skipping empty parts gives
    // an empty list.
    access.holders = fields.at(6).split(u',', Qt::SkipEmptyParts);
    access.suspects = fields.at(7).split(u',', Qt::SkipEmptyParts);
    return access;
}

// An unknown group name gives 0, the id of the group root.
gid_t groupId(const char *name)
{
    const group *entry = ::getgrnam(name);
    return entry ? entry->gr_gid : 0;
}

// A pseudo-terminal whose device end stays open in this process, as a radio's cable would be.
struct PseudoTerminal
{
    // A descriptor of -1 means not open; `device` stays so until holdExclusively() is called.
    int controller = -1;
    int device = -1;
    QString path;

    PseudoTerminal()
    {
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test. Granting
        // and unlocking have to come before the device end can be opened.
        controller = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(controller);
        ::unlockpt(controller);
        path = QString::fromLocal8Bit(::ptsname(controller));
    }
    // A test that closes `device` itself must set it back to -1, or the number would be closed
    // twice here.
    ~PseudoTerminal()
    {
        if (device >= 0)
            ::close(device);
        ::close(controller);
    }
    // Held open for exclusive use, as a serial program holds its port.
    void holdExclusively()
    {
        // After TIOCEXCL further opens fail with EBUSY, except for a privileged process, so the
        // effect shows only when nobody asks.
        device = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY);
        ::ioctl(device, TIOCEXCL);
    }
};

} // namespace

// Some tests use real device nodes and pseudo-terminals; the others hand FakePortFacts to the same
// functions, which makes USB ids, group membership and seats free to choose.
class TestPortAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deviceSituations_data();
    void deviceSituations();
    void permissionFix_data();
    void permissionFix();
    void busyNamesTheHolder();
    void messagesInChinese();
    void listingUsesStablePaths();
    void stablePathFollowsTheAdapter();
    void listingOfPseudoTerminalsOnly();
    void portArgument_data();
    void portArgument();
    void cableRuleCoversTheAdapters();
    void lowLatencyWhileOpen_data();
    void lowLatencyWhileOpen();
    void lowLatencyUnsupportedOnPseudoTerminals();

private:
    // One folder serves all rows of deviceSituations, so each row needs a file name of its own.
    QTemporaryDir m_dir;
    // Kept in its default language for the English messages; the Chinese test sets up a workspace
    // of its own.
    Workspace m_workspace;
};

void TestPortAccess::initTestCase()
{
    // A skip in initTestCase skips the whole class, including the tests that work on made-up facts
    // only.
    if (::geteuid() != 0 || !::getpwnam("nobody"))
        QSKIP("the device situations are made as root and looked at as the user nobody");
    // The folder of the made-up devices is open to nobody; the devices are not always.
    QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
}

void TestPortAccess::deviceSituations_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("mode"); // -1: no file at all
    QTest::addColumn<bool>("device"); // a character device (one like /dev/null), or a file
    QTest::addColumn<int>("cause");
    QTest::addColumn<QStringList>("told");

    // The values must be streamed in the order of the columns above. `device` comes last with a
    // default because one row alone needs a regular file.
    const auto row = [](const char *name, const char *owner, const char *group, int mode,
                         Cause cause, const QStringList &told, bool device = true) {
        QTest::newRow(name) << QString::fromLatin1(owner) << QString::fromLatin1(group) << mode
                            << device << int(cause) << told;
    };
    // `told` lists parts the message must contain; an empty list demands that there is no message
    // at all.
    row("root only, 0600", "root", "root", 0600, Cause::Permission,
        {u"permission denied (owner root, group root, mode 0600)"_qs,
            u"Joining a group would not help: only root may open it."_qs});
    row("group dialout, 0660", "root", "dialout", 0660, Cause::Permission,
        {u"(owner root, group dialout, mode 0660)"_qs,
            u"run \"sudo usermod -aG dialout $USER\", then log out and in again"_qs});
    // The group may read but not write, and a port needs both, so membership is no remedy here as
    // it is with 0660.
    row("group may only read, 0640", "root", "dialout", 0640, Cause::Permission,
        {u"Joining a group would not help"_qs});
    // The check runs as nobody, so the owner's bits apply and 0600 is enough.
    row("owned by nobody, 0600", "nobody", "root", 0600, Cause::Usable, {});
    row("open to all, 0666", "root", "root", 0666, Cause::Usable, {});
    row("missing", "", "", -1, Cause::Missing,
        {u"does not exist"_qs, u"sudo dmesg | tail"_qs, u"zr47ctl ports"_qs});
    // A regular file opens and reads like a port, and fails only at the line settings.
    row("regular file, 0666", "root", "root", 0666, Cause::NotDevice,
        {u"is not a serial device"_qs, u"zr47ctl ports"_qs}, false);
}

void TestPortAccess::deviceSituations()
{
    QFETCH(QString, owner);
    QFETCH(QString, group);
    QFETCH(int, mode);
    QFETCH(bool, device);
    QFETCH(int, cause);
    QFETCH(QStringList, told);
    // The first eight characters of the row's name become the file name, such as "root onl". A new
    // row that begins with the same eight would find its node already there, and mknod would fail.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).left(8));
    const QByteArray name = QFile::encodeName(path);
    if (mode >= 0) {
        if (device) {
            // Character device 1, 3 is the null device: opening it depends on nothing but the
            // permissions under test.
            QVERIFY(::mknod(name.constData(), S_IFCHR | 0600, ::makedev(1, 3)) == 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
        }
        QVERIFY(::chown(name.constData(), ::getpwnam(owner.toLatin1().constData())->pw_uid,
                    groupId(group.toLatin1().constData()))
            == 0);
        // Set explicitly because the umask cuts the mode given at creation: with a umask of 022,
        // 0666 would end as 0644.
        QVERIFY(::chmod(name.constData(), mode_t(mode)) == 0);
    }
    const PortAccess access = checkAsNobody(path);
    QCOMPARE(int(access.cause), cause);
    const QString message = access.explain(m_workspace, path);
    // Message and expected parts must be both empty or both present, so a usable device that
    // produced advice would fail too.
    QCOMPARE(message.isEmpty(), told.isEmpty());
    QVERIFY2(message.isEmpty() || message.startsWith(path), qPrintable(message));
    for (const QString &part : told)
        QVERIFY2(message.contains(part), qPrintable(message));
}

void TestPortAccess::permissionFix_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("membership");
    QTest::addColumn<QString>("usbId");
    QTest::addColumn<bool>("ruleInstalled");
    QTest::addColumn<bool>("atSeat"); // the user is the active one at the computer's seat
    QTest::addColumn<int>("fix");
    QTest::addColumn<QString>("told");

    // Enum values travel through the table as plain integers and are turned back in the test.
    const int none = int(GroupMembership::None);
    const int later = int(GroupMembership::AfterNextLogin);
    const int member = int(GroupMembership::Member);
    // An empty USB id stands for a device that is not a USB adapter.
    QTest::newRow("join the group") << 0660 << none << u""_qs << false << true
                                    << int(Fix::JoinGroup) << u"sudo usermod -aG dialout $USER"_qs;
    // Membership that takes effect at the next login comes first, even for a cable adapter whose
    // rule is installed.
    QTest::newRow("joined since login")
        << 0660 << later << u"1a86:7523"_qs << true << true << int(Fix::LogInAgain)
        << u"joined the group dialout after logging in"_qs;
    // Only the owner may open it, so a group would not help; for an adapter the rule covers, the
    // advice is to install the rule.
    QTest::newRow("cable adapter, no rule") << 0600 << none << u"1a86:7523"_qs << false << true
                                            << int(Fix::InstallRule) << CableRule::PackagePath;
    QTest::newRow("cable adapter, rule not applied")
        << 0600 << none << u"0403:6001"_qs << true << true << int(Fix::Replug)
        << u"unplug the adapter and plug it in again"_qs;
    // Same mode and membership as the first row, yet plugging in again is preferred to joining the
    // group, since the rule is already installed.
    QTest::newRow("cable adapter, rule not applied, group open too")
        << 0660 << none << u"1a86:55d4"_qs << true << true << int(Fix::Replug)
        << u"unplug the adapter and plug it in again"_qs;
    // The user is in the group and is still refused, so the advice turns to the rule instead of
    // the group.
    QTest::newRow("group member, mode says no") << 0660 << member << u"10c4:ea60"_qs << false
                                                << true << int(Fix::InstallRule) << u"only root"_qs;
    // The installed rule does not cover this id, so neither installing it nor plugging in again is
    // suggested.
    QTest::newRow("another adapter") << 0600 << none << u"1234:5678"_qs << true << true
                                     << int(Fix::AskAdministrator) << u"uaccess"_qs;
    // Logged in from elsewhere: the rule's access does not reach this user.
    QTest::newRow("remote, cable adapter, group open")
        << 0660 << none << u"1a86:7523"_qs << true << false << int(Fix::JoinGroup)
        << u"sudo usermod -aG dialout $USER"_qs;
    // With the group shut out by 0600, the message has to give the rule text that opens the device
    // to dialout.
    QTest::newRow("remote, cable adapter, only the owner")
        << 0600 << none << u"1a86:7523"_qs << true << false << int(Fix::AskForGroup)
        << u"GROUP=\"dialout\", MODE=\"0660\""_qs;
    QTest::newRow("remote, another adapter")
        << 0600 << none << u"1234:5678"_qs << false << false << int(Fix::AskForGroup)
        << u"logged in from elsewhere"_qs;
    QTest::newRow("remote, joined since login")
        << 0660 << later << u"1a86:7523"_qs << true << false << int(Fix::LogInAgain)
        << u"log out and in again"_qs;
}

void TestPortAccess::permissionFix()
{
    QFETCH(int, mode);
    QFETCH(int, membership);
    QFETCH(QString, usbId);
    QFETCH(bool, ruleInstalled);
    QFETCH(bool, atSeat);
    QFETCH(int, fix);
    QFETCH(QString, told);
    FakePortFacts facts;
    FakePortFacts::Device device;
    // The refusal is set directly; the mode beside it does not cause it but decides which advice
    // is given.
    device.openError = EACCES;
    device.node.mode = uint(mode);
    // "1a86:7523" becomes vendor "1a86" and product "7523"; the serial number and maker stay
    // empty.
    if (!usbId.isEmpty())
        device.usb = {usbId.section(u':', 0, 0), usbId.section(u':', 1), {}, {}};
    facts.devices.insert(u"/dev/ttyUSB0"_qs, device);
    // Membership is filed under the group id that the made-up device carries, so the check finds
    // it for this node.
    facts.groups.insert(device.node.groupId, GroupMembership(membership));
    facts.ruleInstalled = ruleInstalled;
    facts.atSeat = atSeat;
    const PortAccess access = PortAccess::check(facts, u"/dev/ttyUSB0"_qs);
    QCOMPARE(int(access.cause), int(Cause::Permission));
    QCOMPARE(int(access.fix), fix);
    const QString message = access.explain(m_workspace, u"/dev/ttyUSB0"_qs);
    QVERIFY2(message.contains(told), qPrintable(message));
}

void TestPortAccess::busyNamesTheHolder()
{
    // A real port held open for exclusive use by another user's program: nobody cannot see
    // who holds it, so the message names the usual holders.
    PseudoTerminal held;
    held.holdExclusively();
    // Open to everybody, so that the exclusive hold is the one reason left for the refusal.
    QVERIFY(::chmod(QFile::encodeName(held.path).constData(), 0666) == 0);
    const PortAccess unseen = checkAsNobody(held.path);
    QCOMPARE(int(unseen.cause), int(Cause::Busy));
    const QString message = unseen.explain(m_workspace, held.path);
    QVERIFY2(message.contains(u"ModemManager"_qs) && message.contains(u"brltty"_qs),
        qPrintable(message));
    // Free again, it can be used.
    ::ioctl(held.device, TIOCNXCL);
    ::close(std::exchange(held.device, -1));
    // Same path and same mode as before: the earlier Busy came from the exclusive hold alone.
    QCOMPARE(int(checkAsNobody(held.path).cause), int(Cause::Usable));
    // Another user's pseudo-terminal (owner root, group tty, 0620): only its owner may read it,
    // and nobody is at no seat, as the login manager tells.
    QVERIFY(::chmod(QFile::encodeName(held.path).constData(), 0620) == 0);
    const PortAccess foreign = checkAsNobody(held.path);
    QCOMPARE(int(foreign.cause), int(Cause::Permission));
    // The group tty may write but not read, so joining it is not the advice.
    QCOMPARE(int(foreign.fix), int(Fix::AskForGroup));

    // A holder that can be seen is named; else a usual holder that runs now.
    FakePortFacts facts;
    FakePortFacts::Device busy;
    busy.openError = EBUSY;
    busy.holders = {u"minicom (pid 4242)"_qs};
    facts.devices.insert(u"/dev/ttyUSB0"_qs, busy);
    facts.runningPrograms = {u"brltty"_qs};
    // brltty is running as well, but a holder that was actually seen takes precedence, and the
    // message names it alone.
    QCOMPARE(PortAccess::check(facts, u"/dev/ttyUSB0"_qs).explain(m_workspace, u"/dev/ttyUSB0"_qs),
        u"/dev/ttyUSB0 is busy: minicom (pid 4242) holds it. Close that program and try again."_qs);
    // With no holder seen, the same facts lead to the running program, worded as a likelihood.
    facts.devices[u"/dev/ttyUSB0"_qs].holders.clear();
    const QString likely
        = PortAccess::check(facts, u"/dev/ttyUSB0"_qs).explain(m_workspace, u"/dev/ttyUSB0"_qs);
    QVERIFY2(likely.contains(u"most likely brltty, which is running now"_qs), qPrintable(likely));
}

void TestPortAccess::messagesInChinese()
{
    Workspace chinese;
    chinese.setLanguage(1);
    PortAccess denied;
    denied.cause = Cause::Permission;
    // Owner id, group id, their names, then the mode. No check is run here: explain() works from
    // these members alone.
    denied.node = {0, 20, u"root"_qs, u"dialout"_qs, 0660};
    denied.fix = Fix::JoinGroup;
    QCOMPARE(denied.explain(chinese, u"/dev/ttyUSB0"_qs),
        u"/dev/ttyUSB0：没有权限（所有者 root，用户组 dialout，权限 0660）。"
        u" 用户组 dialout 的成员可以打开它：请运行 \"sudo usermod -aG dialout $USER\"，"
        u"然后注销并重新登录。"_qs);
    PortAccess missing;
    missing.cause = Cause::Missing;
    QVERIFY(missing.explain(chinese, u"/dev/ttyUSB0"_qs).startsWith(u"/dev/ttyUSB0 不存在"_qs));
}

void TestPortAccess::listingUsesStablePaths()
{
    FakePortFacts facts;
    facts.devices.insert(
        u"/dev/ttyUSB0"_qs, {u"USB Serial"_qs, {u"1a86"_qs, u"7523"_qs, {}, {}}, {}, 0, {}});
    // This adapter refuses to open with EACCES, to show that a port without access is still
    // listed, with its cause.
    facts.devices.insert(u"/dev/ttyUSB1"_qs,
        {u"FT232R USB UART"_qs, {u"0403"_qs, u"6001"_qs, u"A50285BI"_qs, u"FTDI"_qs}, {}, EACCES,
            {}});
    facts.devices.insert(u"/dev/ttyS0"_qs, {});
    const QString ftdi = u"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"_qs;
    facts.links = {{ftdi, u"/dev/ttyUSB1"_qs}};
    QTemporaryDir dir;
    QSettings settings(dir.filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    // COM1 names the FTDI adapter by its stable name: the device behind it is not offered again.
    settings.setValue(PortMap::settingsKey(1), ftdi);
    const QList<ListedPort> ports = PortListing::list(facts, settings);
    // Three devices give three entries: the adapter named by COM1 is not counted a second time
    // under ttyUSB1.
    QCOMPARE(ports.size(), 3);
    QCOMPARE(ports.at(0).portNumber, 1);
    QCOMPARE(ports.at(0).path, ftdi);
    // `path` repeats what the settings say, while `device` is the node the link leads to.
    QCOMPARE(ports.at(0).device, u"/dev/ttyUSB1"_qs);
    QCOMPARE(ports.at(0).stablePath, ftdi);
    QCOMPARE(ports.at(0).usb.text(), u"0403:6001"_qs);
    QCOMPARE(ports.at(0).usb.serialNumber, u"A50285BI"_qs);
    QCOMPARE(int(ports.at(0).access.cause), int(Cause::Permission));
    // Number 1 is taken by the settings, so the first device left over gets 2.
    QCOMPARE(ports.at(1).portNumber, 2);
    QCOMPARE(ports.at(1).path, u"/dev/ttyUSB0"_qs);
    QCOMPARE(ports.at(1).stablePath, u"/dev/ttyUSB0"_qs); // no stable name: the device
    QCOMPARE(ports.at(1).description, u"USB Serial"_qs);
    QCOMPARE(int(ports.at(1).access.cause), int(Cause::Usable));
    QCOMPARE(ports.at(2).path, u"/dev/ttyS0"_qs);
    QVERIFY(!ports.at(2).usb.isUsb());
}

void TestPortAccess::stablePathFollowsTheAdapter()
{
    FakePortFacts facts;
    const QString cable = u"/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0"_qs;
    facts.devices.insert(u"/dev/ttyUSB0"_qs, {});
    facts.devices.insert(u"/dev/ttyUSB1"_qs, {});
    facts.links = {{cable, u"/dev/ttyUSB1"_qs}};
    // A device with a link pointing at it goes by the link's name; one without keeps its own.
    QCOMPARE(PortListing::stablePath(facts, u"/dev/ttyUSB1"_qs), cable);
    QCOMPARE(PortListing::stablePath(facts, u"/dev/ttyUSB0"_qs), u"/dev/ttyUSB0"_qs);
    QTemporaryDir dir;
    QSettings settings(dir.filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    settings.setValue(PortMap::settingsKey(3), cable);
    // Plugged in again after another adapter: the system names it ttyUSB2 now.
    facts.devices.remove(u"/dev/ttyUSB1"_qs);
    facts.devices.insert(u"/dev/ttyUSB2"_qs, {});
    // The link's name is unchanged and only its target has moved, so the setting for COM3 needs no
    // update.
    facts.links = {{cable, u"/dev/ttyUSB2"_qs}};
    const PortMap ports(settings, facts);
    QCOMPARE(ports.device(3), cable);
    // COM3 claims ttyUSB2 through its link, which leaves ttyUSB0 as the one device to hand out,
    // under the first free number.
    QCOMPARE(ports.device(1), u"/dev/ttyUSB0"_qs);
    QCOMPARE(ports.device(2), QString()); // ttyUSB2 is COM3's, not offered again
    // Unplugged: COM3 still names it, and says it is missing.
    facts.links.clear();
    const QList<ListedPort> listed = PortListing::list(facts, settings);
    // The configured port keeps its entry and its number although nothing answers to the name any
    // more.
    QCOMPARE(listed.back().portNumber, 3);
    QCOMPARE(int(listed.back().access.cause), int(Cause::Missing));
    // The link is gone, so there is no node behind the name to report.
    QVERIFY(listed.back().device.isEmpty());
}

void TestPortAccess::listingOfPseudoTerminalsOnly()
{
    // The system lists no serial device for a pseudo-terminal; one named in the settings is
    // listed under its number, usable.
    PseudoTerminal radio;
    FakePortFacts none;
    QTemporaryDir dir;
    QSettings settings(dir.filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    // No devices and no settings give an empty list, not an entry per possible number.
    QVERIFY(PortListing::list(none, settings).isEmpty());
    settings.setValue(PortMap::settingsKey(2), radio.path);
    const QList<ListedPort> listed = PortListing::list(SystemPortFacts::instance(), settings);
    // Searched by number, not by position, because the machine running the test may have serial
    // ports of its own.
    const auto named = std::find_if(
        listed.begin(), listed.end(), [](const ListedPort &port) { return port.portNumber == 2; });
    QVERIFY(named != listed.end());
    QCOMPARE(named->path, radio.path);
    QCOMPARE(named->stablePath, radio.path);
    QVERIFY(!named->usb.isUsb());
    QCOMPARE(int(named->access.cause), int(Cause::Usable));
}

void TestPortAccess::portArgument_data()
{
    // The expected number has three meanings: 1 to 20 is a port, -1 a number out of that range,
    // and 0 no port number at all, so the text is taken as a path.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("bare") << u"3"_qs << 3;
    QTest::newRow("COM3") << u"COM3"_qs << 3;
    QTest::newRow("com3") << u"com3"_qs << 3;
    QTest::newRow("Com20") << u"Com20"_qs << 20;
    QTest::newRow("COM0") << u"COM0"_qs << -1;
    QTest::newRow("21") << u"21"_qs << -1;
    // Read as a number out of range, not as a path that happens to start with a dash.
    QTest::newRow("-1") << u"-1"_qs << -1;
    QTest::newRow("device") << u"/dev/ttyUSB0"_qs << 0;
    QTest::newRow("relative path") << u"ttyS0"_qs << 0;
    QTest::newRow("COM name that is no number") << u"COMX"_qs << 0;
}

void TestPortAccess::portArgument()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(PortArgument::number(text), number);
}

void TestPortAccess::cableRuleCoversTheAdapters()
{
    const QByteArray rule = CableRule::text();
    const QList<CableRule::Adapter> adapters = CableRule::adaptersIn(rule);
    for (const char *id : {"1a86:7523", "067b:2303", "10c4:ea60", "0403:6001"}) {
        const QString text = QString::fromLatin1(id);
        // The vendor is passed in capitals, as in "1A86", so the lookup must not depend on the
        // case of the hex digits.
        QVERIFY2(CableRule::covers(text.section(u':', 0, 0).toUpper(), text.section(u':', 1)), id);
    }
    QVERIFY(!CableRule::covers(u"1234"_qs, u"5678"_qs));
    // Every line that matches an adapter gives the seated user access and keeps ModemManager off.
    int ruleLines = 0;
    for (const QByteArray &line : rule.split('\n')) {
        if (line.startsWith('#') || !line.contains("idVendor"))
            continue;
        // Counts the lines that name a vendor, to be held against the parsed adapters below.
        ++ruleLines;
        QVERIFY2(
            line.contains("TAG+=\"uaccess\"") && line.contains("ENV{ID_MM_DEVICE_IGNORE}=\"1\""),
            line.constData());
    }
    // Equal counts mean the parser found one adapter for each such line, neither skipping a line
    // nor reading one twice.
    QCOMPARE(ruleLines, adapters.size());
}

void TestPortAccess::lowLatencyWhileOpen_data()
{
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("flags"); // as the device has them before
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QList<int>>("written");
    const int other = ASYNC_SKIP_TEST; // a flag of the device's own, kept as it is
    const int low = ASYNC_LOW_LATENCY;
    // The list holds the writes in order: request() adds the flag to those present, restore() puts
    // back exactly what was there.
    QTest::newRow("switched on, then back")
        << true << other << true << int(LowLatency::Outcome::Requested)
        << QList<int> {other | low, other};
    // The flag was not set by this request, so restoring must leave it on and nothing is written.
    QTest::newRow("on already") << true << (other | low) << true
                                << int(LowLatency::Outcome::AlreadyOn) << QList<int> {};
    // The attempt itself is recorded, but after a refusal there is nothing to undo, hence one
    // write and not two.
    QTest::newRow("refused") << true << other << false << int(LowLatency::Outcome::Unsupported)
                             << QList<int> {other | low};
    QTest::newRow("no such setting")
        << false << 0 << true << int(LowLatency::Outcome::Unsupported) << QList<int> {};
}

void TestPortAccess::lowLatencyWhileOpen()
{
    QFETCH(bool, supported);
    QFETCH(int, flags);
    QFETCH(bool, writable);
    QFETCH(int, outcome);
    QFETCH(QList<int>, written);
    QList<int> writes;
    // LowLatency gets a function that reads the flags and one that writes them. No value from the
    // reader stands for a device without this setting, and the writer records the value before it
    // reports a refusal.
    LowLatency latency({[&](int) { return supported ? std::optional<int>(flags) : std::nullopt; },
        [&](int, int value) {
            writes.append(value);
            return writable;
        }});
    // Both functions ignore the descriptor, so 7 need not be an open file.
    QCOMPARE(int(latency.request(7)), outcome);
    // Called whatever the outcome was, since restoring must do nothing where the request changed
    // nothing.
    latency.restore();
    QCOMPARE(writes, written);
}

void TestPortAccess::lowLatencyUnsupportedOnPseudoTerminals()
{
    // The simulated radio's pseudo-terminal has no such setting: the session runs as before.
    PseudoTerminal radio;
    // Declared after the pseudo-terminal, so the link is destroyed first, while the controller end
    // is still open.
    QtSerialLink link;
    QVERIFY(link.open(radio.path, u"2400,N,8,1"_qs));
    // Opening has succeeded by now: a missing low-latency setting is reported, not treated as a
    // failure to open.
    QCOMPARE(int(link.lowLatency()), int(LowLatency::Outcome::Unsupported));
    link.close();
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPortAccess)
#include "test_port_access.moc"
