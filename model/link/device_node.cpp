#include "model/link/device_node.h"

#include <QFile>
#include <optional>
#include <sys/stat.h>

namespace {

// What the system opens for a device name: a device node by its device number, any other
// file by its file system and inode.
struct Node
{
    bool isDevice;
    quint64 first;
    quint64 second;
    bool operator==(const Node &) const = default;
};

std::optional<Node> nodeOf(const QString &name)
{
    struct stat status
    {
    };
    if (name.isEmpty() || ::stat(QFile::encodeName(name).constData(), &status) != 0)
        return std::nullopt;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return Node {true, quint64(status.st_rdev), 0};
    return Node {false, quint64(status.st_dev), quint64(status.st_ino)};
}

} // namespace

bool isSameDevice(const QString &a, const QString &b)
{
    const std::optional<Node> first = nodeOf(a);
    const std::optional<Node> second = nodeOf(b);
    return first && second ? *first == *second : a == b;
}
