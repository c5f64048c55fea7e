#pragma once

#include <QString>

// Whether two names of serial devices open the same device: "/dev/pts/4", "/dev/pts//4",
// "/dev/pts/./4" and a symbolic link to it (/dev/serial/by-id/...) are one device node. Names
// that name no existing file (COM3 on Windows, a device not plugged in) are compared as
// written.
bool isSameDevice(const QString &a, const QString &b);
