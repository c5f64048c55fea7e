#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What a file on disk is and how it stood when it was last looked at: the file itself (its
// device and inode, so two names of one file compare as one), its size and its modification
// time. A file replaced by another program since, or written to, compares as changed.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // Nothing when no file is at `path` (symbolic links are followed).
    static std::optional<FileIdentity> of(const QString &path);

    bool isSameFile(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode;
    }
    bool operator==(const FileIdentity &) const = default;
};

// Whether the file at `path` is no longer as `known` saw it: another file, other contents by
// size or modification time, or gone. A file that did not exist (`known` empty) has changed
// when one exists now.
bool fileChangedSince(const QString &path, const std::optional<FileIdentity> &known);
// Whether two paths name one existing file.
bool isSameFile(const QString &a, const QString &b);
