/*
 * Takes a file's identity from one stat call and compares it with a remembered one or with that of
 * another path.
 */
#include "model/formats/file_identity.h"

#include <QFile>
#include <sys/stat.h>

std::optional<FileIdentity> FileIdentity::of(const QString &path)
{
    struct stat status
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size),
        qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool fileChangedSince(const QString &path, const std::optional<FileIdentity> &known)
{
    // Two empty identities compare equal, so a file missing then and now counts as unchanged.
    return FileIdentity::of(path) != known;
}

bool isSameFile(const QString &a, const QString &b)
{
    const std::optional<FileIdentity> first = FileIdentity::of(a);
    const std::optional<FileIdentity> second = FileIdentity::of(b);
    return first && second && first->isSameFile(*second);
}
