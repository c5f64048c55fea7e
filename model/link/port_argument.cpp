/*
 * Tells port numbers from device paths with one anchored pattern, which "/dev/ttyUSB3" does not
 * match.
 */
#include "model/link/port_argument.h"

#include "model/link/port_map.h"

#include <QRegularExpression>

namespace PortArgument {

int number(const QString &text)
{
    // The optional sign makes "-1" a number out of range instead of a path.
    static const QRegularExpression portNumber(
        QStringLiteral(R"(^(?:com)?([+-]?\d+)$)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = portNumber.match(text);
    if (!match.hasMatch())
        return 0;
    bool fits = false;
    // Digits too many for an int clear `fits` and so give -1.
    const int value = match.captured(1).toInt(&fits);
    return fits && value >= 1 && value <= PortMap::PortCount ? value : -1;
}

} // namespace PortArgument
