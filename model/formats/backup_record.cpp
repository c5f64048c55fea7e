/*
 * Builds the record of a backup from a finished read and the facts of its port, and converts it to
 * JSON and back. One table ties each known reason to its JSON word and its text id, and both
 * directions use it. Fields that are missing on reading keep empty or unknown values instead of
 * failing.
 */
#include "model/formats/backup_record.h"

#include "model/link/clone_transfer.h"
#include "model/link/port_facts.h"
#include "model/link/port_listing.h"
#include "model/texts/format_text_ids.h"

#include <QJsonArray>

namespace {

struct ReasonKey
{
    BackupRecord::Reason reason;
    const char16_t *key;
    int textId;
};

// Unknown has no row: the lookups fall through to their own defaults for it. A new reason needs a
// row here, or it is written as "unknown" and lost on reading.
constexpr ReasonKey ReasonKeys[] = {
    {BackupRecord::Reason::Read, u"read", TextId::BackupReasonRead},
    {BackupRecord::Reason::BeforeWrite, u"before-write", TextId::BackupReasonBeforeWrite},
    {BackupRecord::Reason::BeforeRestore, u"before-restore", TextId::BackupReasonBeforeRestore},
};

} // namespace

BackupRecord BackupRecord::ofRead(
    const CloneTransfer &read, const QString &device, Reason reason, const PortFacts &facts)
{
    BackupRecord record;
    // The time is that of this call, not of the transfer, so call it as soon as the read
    // completes.
    record.when = QDateTime::currentDateTimeUtc();
    record.reason = reason;
    record.port = PortListing::stablePath(facts, device);
    // A device that does not resolve leaves the serial number empty.
    if (const QString resolved = facts.resolve(device); !resolved.isEmpty())
        record.usbSerial = facts.usbIdentity(resolved).serialNumber;
    record.bands = read.bandLimits();
    record.radioModel = read.radioModel();
    return record;
}

int BackupRecord::reasonTextId(Reason reason)
{
    for (const ReasonKey &entry : ReasonKeys) {
        if (entry.reason == reason)
            return entry.textId;
    }
    return TextId::BackupReasonUnknown;
}

QString BackupRecord::bandText() const
{
    return bands ? bands->text() : QStringLiteral("-");
}

QString BackupRecord::reasonKey(Reason reason)
{
    for (const ReasonKey &entry : ReasonKeys) {
        if (entry.reason == reason)
            return QString::fromUtf16(entry.key);
    }
    return QStringLiteral("unknown");
}

QJsonObject BackupRecord::toJson() const
{
    QJsonObject json {{u"when"_qs, when.toUTC().toString(Qt::ISODateWithMs)},
        {u"reason"_qs, reasonKey(reason)}, {u"port"_qs, port}, {u"usbSerial"_qs, usbSerial},
        {u"radioModel"_qs, radioModel}};
    // Without bands the field is left out. The order of the four numbers must match the one
    // fromJson reads.
    if (bands)
        json.insert(
            u"bands"_qs, QJsonArray {bands->lower1, bands->upper1, bands->lower2, bands->upper2});
    return json;
}

BackupRecord BackupRecord::fromJson(const QJsonObject &json)
{
    BackupRecord record;
    // A missing or malformed time gives an invalid date, which BackupStore::recordOf then replaces
    // with the time in the file name.
    record.when = QDateTime::fromString(json.value(u"when"_qs).toString(), Qt::ISODateWithMs);
    const QString reason = json.value(u"reason"_qs).toString();
    // The word "unknown" matches no row, so the reason keeps its default, Unknown.
    for (const ReasonKey &entry : ReasonKeys) {
        if (reason == QStringView(entry.key))
            record.reason = entry.reason;
    }
    record.port = json.value(u"port"_qs).toString();
    record.usbSerial = json.value(u"usbSerial"_qs).toString();
    record.radioModel = json.value(u"radioModel"_qs).toString();
    // A missing field reads as an empty array, so the bands stay unset unless there are exactly
    // four entries.
    if (const QJsonArray limits = json.value(u"bands"_qs).toArray(); limits.size() == 4)
        record.bands = BandLimits {
            limits[0].toInt(), limits[1].toInt(), limits[2].toInt(), limits[3].toInt()};
    return record;
}
