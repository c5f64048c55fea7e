/*
 * Reads the udev rule compiled into the program and extracts the adapters it names, so that covers
 * answers from the rule itself instead of a second list. If the resource cannot be opened, the
 * text is empty and no adapter is covered.
 */
#include "model/link/cable_rule.h"

#include <QFile>
#include <QRegularExpression>

// Outside the namespace: the resource's initialiser is declared where this is called.
static void loadRuleResource()
{
    // Registers the resource explicitly, because a linker may drop its automatic initialiser when
    // it comes from a static library.
    Q_INIT_RESOURCE(cable_rule);
}

namespace CableRule {

QByteArray text()
{
    loadRuleResource();
    QFile rule(QStringLiteral(":/zr47/udev/") + FileName);
    return rule.open(QIODevice::ReadOnly) ? rule.readAll() : QByteArray();
}

QList<Adapter> adaptersIn(const QByteArray &rule)
{
    static const QRegularExpression vendor(
        QStringLiteral(R"re(ATTRS\{idVendor\}=="([0-9a-fA-F]{4})")re"));
    static const QRegularExpression product(
        QStringLiteral(R"re(ATTRS\{idProduct\}=="([0-9a-fA-F]{4})")re"));
    QList<Adapter> adapters;
    for (const QByteArray &line : rule.split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.startsWith(u'#'))
            continue;
        const QRegularExpressionMatch v = vendor.match(text);
        const QRegularExpressionMatch p = product.match(text);
        // Each line is matched alone, so both ids must stand on the same line. Lower-casing here
        // and in covers makes the comparison ignore case.
        if (v.hasMatch() && p.hasMatch())
            adapters.append({v.captured(1).toLower(), p.captured(1).toLower()});
    }
    return adapters;
}

bool covers(const QString &vendorId, const QString &productId)
{
    // Parsed once, on the first call, and kept for the rest of the run.
    static const QList<Adapter> adapters = adaptersIn(text());
    return adapters.contains(Adapter {vendorId.toLower(), productId.toLower()});
}

} // namespace CableRule
