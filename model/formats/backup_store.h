#pragma once

#include "model/common/result.h"
#include "model/formats/backup_record.h"
#include "model/image/memory_image.h"
#include "model/preferences/settings_keys.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The backups of the radios read: every completed read, and the read of the radio on the cable
// before each write or restore, is kept as a data file in the user's data folder
// (~/.local/share/zr47/backups), named by the date and time of the read in UTC
// ("2026-12-21_18-30-05-120Z.dat"; older backups were named in local time, without the Z), with
// its record beside it ("2026-12-21_18-30-05-120Z.json"), and only the newest ones are kept. The
// names sort as their times: listing and pruning read only the names, and only the records of
// the backups listed are opened. Backups of earlier versions, kept in
// ~/.local/share/ZR47/ZR47/backups, are moved into the folder the first time the store is used; a
// backup without a record still lists.
class BackupStore
{
public:
    struct Entry
    {
        QString path;
        QDateTime when; // in local time
        BackupRecord record; // reason Unknown and no bands for a backup without a record
    };

    // The store in `folder`; the default one lies in the user's data folder. Backups found in
    // `earlierFolder` are moved into `folder` once.
    explicit BackupStore(QString folder = defaultFolder(), int kept = SettingsKeys::BackupsKept,
        QString earlierFolder = earlierDefaultFolder());
    static QString defaultFolder();
    // Where versions before this one kept their backups.
    static QString earlierDefaultFolder();

    const QString &folder() const { return m_folder; }
    // Saves the image with its record (named by the record's time) and removes the oldest other
    // backups beyond the number kept (never the new one, even when the clock is behind the names
    // of the others); the path of the new file, or the reason it could not be written.
    Result<QString> save(const MemoryImage &image, const BackupRecord &record) const;
    // Keeps the image of a read that completed just now, with its record: what the window and
    // zr47ctl do after every read from a radio.
    Result<QString> keep(const MemoryImage &image, BackupRecord record) const;
    // The newest backups, as many as are kept, newest first.
    QList<Entry> list() const;
    // The record beside a backup; reason Unknown, and the time of its name, when it has none.
    static BackupRecord recordOf(const QString &path);

private:
    // The names of the backups in the folder, oldest first.
    QStringList names() const;
    void prune(const QString &kept) const;
    void moveEarlierBackups() const;

    QString m_folder;
    int m_kept;
    QString m_earlierFolder;
};
