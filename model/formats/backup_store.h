#pragma once

#include "model/common/result.h"
#include "model/image/memory_image.h"
#include "model/preferences/settings_keys.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The backups of the reads from the radio: every completed read is kept as a data file in a
// folder of the user's data folder ("backups"), named by the date and time of the read in UTC
// ("2026-12-21_18-30-05-120Z.dat"; older backups were named in local time, without the Z), and
// only the newest ones are kept. The names sort as their times: listing and pruning read only
// the names, and only the backups listed are opened.
class BackupStore
{
public:
    struct Entry
    {
        QString path;
        QDateTime when; // in local time
        int model; // the model number recorded in the image, -1 when it names none
    };

    // The store in `folder`; the default one lies in the application's data folder.
    explicit BackupStore(QString folder = defaultFolder(), int kept = SettingsKeys::BackupsKept);
    static QString defaultFolder();

    const QString &folder() const { return m_folder; }
    // Saves the image as taken at `when` and removes the oldest other backups beyond the number
    // kept (never the new one, even when the clock is behind the names of the others); the path
    // of the new file, or the reason it could not be written.
    Result<QString> save(const MemoryImage &image, const QDateTime &when);
    // Keeps the image of a read that completed just now: what the window and zr47ctl read do.
    Result<QString> keepRead(const MemoryImage &image)
    {
        return save(image, QDateTime::currentDateTimeUtc());
    }
    // The newest backups, as many as are kept, newest first.
    QList<Entry> list() const;

private:
    // The names of the backups in the folder, oldest first.
    QStringList names() const;
    void prune(const QString &kept) const;

    QString m_folder;
    int m_kept;
};
