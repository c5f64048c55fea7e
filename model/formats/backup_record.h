#pragma once

#include "model/link/band_limits.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <optional>

class CloneTransfer;
class PortFacts;

// What a backup of a radio holds beside its bytes: when and why it was taken, the port and
// cable it came through, and what the radio said of itself in its identification reply. It is
// kept in a small JSON file beside the backup's data file (the same name with ".json"), so that
// the data file stays an ordinary data file that opens anywhere.
struct BackupRecord
{
    enum class Reason {
        Unknown, // a backup from before records were kept
        Read, // Read from Radio
        BeforeWrite, // the read of the radio on the cable before a write
        BeforeRestore, // the read before a backup was written back
    };

    QDateTime when; // in UTC
    Reason reason = Reason::Unknown;
    QString port; // the port's stable name (its /dev/serial/by-id link), else its path
    QString usbSerial; // the cable adapter's USB serial number; empty when it has none
    std::optional<BandLimits> bands; // the band limits the radio reported
    QString radioModel; // the radio's own name in its identification reply, printable part

    // The record of a read that completed just now through `device`: the port's stable name
    // and the cable's serial number as the system tells them, the bands and name the radio
    // reported.
    static BackupRecord ofRead(
        const CloneTransfer &read, const QString &device, Reason reason, const PortFacts &facts);
    // The text id of a reason, as the backup list shows it.
    static int reasonTextId(Reason reason);
    // The bands the radio reported, "136.0-174.0 MHz, 400.0-480.0 MHz"; "-" when not recorded.
    QString bandText() const;
    // The word of a reason in the record and in zr47ctl backups --json ("before-write").
    static QString reasonKey(Reason reason);
    QJsonObject toJson() const;
    // A record read back; unknown or missing fields stay empty.
    static BackupRecord fromJson(const QJsonObject &json);
};
