#pragma once

#include "model/common/result.h"
#include "model/image/memory_image.h"
#include "model/preferences/settings_keys.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The backups of the reads from the radio: every completed read is kept as a data file in a
// folder of the user's data folder ("backups"), named by the date and time of the read, and
// only the newest ones are kept.
class BackupStore
{
public:
    struct Entry
    {
        QString path;
        QDateTime when;
        int model; // the model number recorded in the image, -1 when it names none
    };

    // The store in `folder`; the default one lies in the application's data folder.
    explicit BackupStore(QString folder = defaultFolder(), int kept = SettingsKeys::BackupsKept);
    static QString defaultFolder();

    const QString &folder() const { return m_folder; }
    // Saves the image as taken at `when` and removes the oldest backups beyond the number kept;
    // the path of the new file, or the reason it could not be written.
    Result<QString> save(const MemoryImage &image, const QDateTime &when);
    // Keeps the image of a read that completed just now: what the window and zr47ctl read do.
    Result<QString> keepRead(const MemoryImage &image)
    {
        return save(image, QDateTime::currentDateTime());
    }
    // The backups, newest first.
    QList<Entry> list() const;

private:
    void prune() const;

    QString m_folder;
    int m_kept;
};
