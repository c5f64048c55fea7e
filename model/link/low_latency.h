#pragma once

#include <functional>
#include <optional>

// The low-latency setting of a USB serial adapter (ASYNC_LOW_LATENCY) for the time a session
// holds the port: the driver then hands on received bytes at once instead of when its latency
// timer runs out (16 ms on many adapters), which every request-and-reply step of a session
// would wait for. Devices without the setting (pseudo-terminals, drivers that do not know it)
// are left as they are.
class LowLatency
{
public:
    enum class Outcome {
        Unsupported, // the device has no such setting, or refused it: nothing changed
        AlreadyOn, // nothing changed, nothing to restore
        Requested, // switched on; restore() switches it off again
    };

    // How the device's serial flags are read and written (the system's TIOCGSERIAL and
    // TIOCSSERIAL by default; tests give their own).
    struct FlagAccess
    {
        std::function<std::optional<int>(int fd)> read;
        std::function<bool(int fd, int flags)> write;
    };

    LowLatency();
    explicit LowLatency(FlagAccess access);

    // Asks for low latency on the open device `fd`.
    Outcome request(int fd);
    // Puts the setting back as request() found it, while the device is still open.
    void restore();
    Outcome outcome() const { return m_outcome; }

private:
    FlagAccess m_access;
    int m_fd = -1;
    int m_flags = 0;
    Outcome m_outcome = Outcome::Unsupported;
};
