#include "model/formats/file_lock.h"

#include "model/texts/format_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int RetryMs = 10;

// Whether the open file `fd` is still the one at `path`: a save that held the lock meanwhile
// put another file there, and the lock of the old one guards nothing.
bool isFileAtPath(int fd, const QByteArray &path)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

Result<FileLock> FileLock::acquire(const QString &path, int language, int waitMs)
{
    const QByteArray name = QFile::encodeName(path);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        struct stat status = {};
        if (path.isEmpty() || ::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
            return FileLock();
        // Non-blocking, so that a FIFO put there meanwhile cannot hold the open.
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return FileLock(); // the read or the save itself says why it cannot be done
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (isFileAtPath(fd, name))
                return FileLock(fd);
            ::close(fd); // replaced while we waited: lock the file there now
            continue;
        }
        const int error = errno;
        ::close(fd);
        const QString shown = OutsideText::name(QDir::toNativeSeparators(path));
        if (error != EWOULDBLOCK && error != EINTR)
            return Failure {TextTable()
                                .text(TextId::FileCannotBeLocked, language)
                                .arg(shown, QString::fromLocal8Bit(std::strerror(error)))};
        if (deadline.hasExpired())
            return Failure {TextTable()
                                .text(TextId::FileLockedByAnotherSave, language)
                                .arg(shown)
                                .arg(waitMs / 1000)};
        QThread::msleep(RetryMs);
    }
}

FileLock::FileLock(FileLock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileLock::~FileLock()
{
    release();
}

void FileLock::release()
{
    // Closing the file gives the lock up.
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}
