#pragma once

#include "model/common/result.h"

#include <QString>

// An advisory lock on a data file, held by a program of ours from the moment it reads the
// file (or checks that it is unchanged) until the new file has taken its place, so that two
// saves of one file are one after the other and neither loses the other's change. The lock
// sits on the file itself (the system's whole-file lock, which needs no write permission and
// leaves nothing behind); a save replaces the file by another, so a program that waited for
// the lock of the old file looks again and locks the new one.
class FileLock
{
public:
    // How long a save waits for another program's save of the same file.
    static constexpr int DefaultWaitMs = 5000;

    // Locks the regular file at `path` (symbolic links followed), waiting at most `waitMs`.
    // Nothing needs locking where no regular file is (a new file), so that gives an empty
    // lock. A file locked longer than that, or one the system cannot lock, is refused with a
    // sentence naming the file and the cause, in `language` (0 English, 1 Chinese).
    static Result<FileLock> acquire(
        const QString &path, int language = 0, int waitMs = DefaultWaitMs);

    FileLock() = default;
    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    ~FileLock();

    bool holdsFile() const { return m_fd >= 0; }
    // Gives the lock up before the end of its scope.
    void release();

private:
    explicit FileLock(int fd)
        : m_fd(fd)
    {
    }

    int m_fd = -1;
};
