/*
 * Switches a device's low-latency flag on and later writes back the flags found before. request()
 * keeps the descriptor, flags and outcome that restore() works from.
 */
#include "model/link/low_latency.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

namespace {

std::optional<int> readFlags(int fd)
{
    serial_struct serial {};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return std::nullopt;
    return serial.flags;
}

bool writeFlags(int fd, int flags)
{
    // TIOCSSERIAL takes the whole structure, so the current one is read first and the other fields
    // go back unchanged.
    serial_struct serial {};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return false;
    serial.flags = flags;
    return ::ioctl(fd, TIOCSSERIAL, &serial) == 0;
}

} // namespace

LowLatency::LowLatency()
    : LowLatency(FlagAccess {readFlags, writeFlags})
{
}

LowLatency::LowLatency(FlagAccess access)
    : m_access(std::move(access))
{
}

LowLatency::Outcome LowLatency::request(int fd)
{
    m_fd = fd;
    // Stands until a step succeeds, so a failed read or write leaves restore() nothing to undo.
    m_outcome = Outcome::Unsupported;
    const std::optional<int> flags = m_access.read(fd);
    if (!flags)
        return m_outcome;
    m_flags = *flags;
    if (m_flags & ASYNC_LOW_LATENCY)
        m_outcome = Outcome::AlreadyOn;
    else if (m_access.write(fd, m_flags | ASYNC_LOW_LATENCY))
        m_outcome = Outcome::Requested;
    return m_outcome;
}

void LowLatency::restore()
{
    if (m_outcome == Outcome::Requested)
        m_access.write(m_fd, m_flags);
    // A second restore() then writes nothing.
    m_outcome = Outcome::Unsupported;
}
