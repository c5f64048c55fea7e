#pragma once

#include "model/common/result.h"

#include <QString>

class QSettings;
class SerialLink;
class Workspace;

// The port of a clone session, for the window and zr47ctl alike: the device behind a port
// number, the line settings of the clone protocol, and what the user is told when it fails.
namespace ClonePort {

inline const QString LineSettings = QStringLiteral("2400,N,8,1");

// The device of a port number 1..20 through the port map; the failure says that no device
// stands behind the number.
Result<QString> deviceOf(const Workspace &workspace, QSettings &settings, int portNumber);
// Opens the link at the clone line settings; the failure names the device and the cause in
// words the user can act on (missing adapter, busy, permission), else the system's reason.
Result<void> open(const Workspace &workspace, SerialLink &link, const QString &device);
// "Cannot Open Communication Port." and the reason on a line of its own.
QString failureText(const Workspace &workspace, const QString &reason);

} // namespace ClonePort
