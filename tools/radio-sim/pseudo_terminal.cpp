/*
 * Creates a pseudo-terminal pair and holds both ends until destruction. A step that fails returns
 * at once and leaves the descriptors opened so far in the members, where the destructor finds and
 * closes them.
 */
#include "pseudo_terminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Call it right after the failing call: `errno` keeps its value only until another call changes
// it.
Failure<QString> systemError(const char *what)
{
    return Failure {QStringLiteral("%1: %2").arg(
        QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)))};
}

} // namespace

PseudoTerminal::~PseudoTerminal()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

Result<void> PseudoTerminal::open()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return systemError("posix_openpt");
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return systemError("grantpt/unlockpt");
    const char *name = ::ptsname(m_master);
    if (!name)
        return systemError("ptsname");
    // Copied because `ptsname` returns a static buffer that a later call may overwrite.
    m_path = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0)
        return systemError("open");
    // Without raw mode the line discipline would echo bytes, translate line ends and hold input
    // back until a newline.
    termios raw {};
    if (::tcgetattr(m_slave, &raw) != 0)
        return systemError("tcgetattr");
    ::cfmakeraw(&raw);
    if (::tcsetattr(m_slave, TCSANOW, &raw) != 0)
        return systemError("tcsetattr");
    // Replies to a program that is not listening must not block the radio.
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return {};
}
