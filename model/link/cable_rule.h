#pragma once

#include <QList>
#include <QString>

// The udev rule the package installs for the USB serial adapters of programming cables
// (dist/udev, compiled into the program as well): which adapters it covers and where it lives
// once installed. The rule file is the one list of those adapters.
namespace CableRule {

inline const QString FileName = QStringLiteral("70-zr47-cable.rules");
// Where the package puts it, and where an administrator would put a copy of it.
inline const QString PackagePath = QStringLiteral("/usr/lib/udev/rules.d/70-zr47-cable.rules");
inline const QString LocalPath = QStringLiteral("/etc/udev/rules.d/70-zr47-cable.rules");

struct Adapter
{
    QString vendorId; // four lower-case hex digits, "1a86"
    QString productId;

    bool operator==(const Adapter &) const = default;
};

// The rule's text as the program carries it.
QByteArray text();
// The vendor and product pairs that the rule's lines match, in their order in `rule`.
QList<Adapter> adaptersIn(const QByteArray &rule);
// Whether the rule covers the adapter with this vendor and product (any case).
bool covers(const QString &vendorId, const QString &productId);

} // namespace CableRule
