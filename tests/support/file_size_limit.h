#pragma once

#include <csignal>
#include <sys/resource.h>

// A real "File too large" (EFBIG) for the files this process writes while it lasts, the way
// a full disk refuses a write, without root and without filling a disk. The kernel refuses
// every write past `bytes`; SIGXFSZ, which would end the process, is ignored meanwhile.
// Pipes and terminals are not limited, so test output keeps flowing.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        apply(bytes);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // For a child process, which keeps the limit until it ends.
    static void applyForGood(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        apply(bytes);
    }

private:
    static void apply(rlim_t bytes)
    {
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
};
