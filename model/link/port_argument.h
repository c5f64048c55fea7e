#pragma once

#include <QString>

// A port as the user writes it on the command line: a port number as the window shows it
// ("COM3", "com3") or bare ("3"), else a device path.
namespace PortArgument {

// The port number the text names, 1..20; 0 when the text is a device path; -1 when it names a
// number outside 1..20 ("COM0", "21").
int number(const QString &text);

} // namespace PortArgument
