#include "model/formats/backup_store.h"

#include "model/formats/data_file.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The time part of a name sorts as the time does; milliseconds keep two reads in one second
// apart. "Z" after it says UTC.
const QString TimeShape = QStringLiteral("dddd-dd-dd_dd-dd-dd-ddd");
const QString NameFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
const QString Suffix = QStringLiteral(".dat");
const QString RecordSuffix = QStringLiteral(".json");

bool isBackupName(QStringView name)
{
    const qsizetype timeEnd = TimeShape.size();
    const bool utc = name.size() == timeEnd + 1 + Suffix.size() && name.at(timeEnd) == u'Z';
    if ((!utc && name.size() != timeEnd + Suffix.size()) || !name.endsWith(Suffix))
        return false;
    for (qsizetype i = 0; i < timeEnd; ++i) {
        const bool digit = TimeShape.at(i) == u'd';
        if (digit ? !name.at(i).isDigit() : name.at(i) != TimeShape.at(i))
            return false;
    }
    return true;
}

// Oldest first, by the time part of the name.
bool earlier(const QString &a, const QString &b)
{
    return QStringView(a).first(TimeShape.size()) < QStringView(b).first(TimeShape.size());
}

// In local time, as the list shows it; invalid for a name whose digits are no date and time.
QDateTime timeOf(const QString &name)
{
    const QDate date = QDate::fromString(name.first(10), u"yyyy-MM-dd");
    const QTime time = QTime::fromString(name.sliced(11, 12), u"HH-mm-ss-zzz");
    if (name.at(TimeShape.size()) != u'Z')
        return QDateTime(date, time);
    return QDateTime(date, time, Qt::UTC).toLocalTime();
}

QString recordPathOf(const QString &path)
{
    return path.chopped(Suffix.size()) + RecordSuffix;
}

Result<void> saveRecord(const QString &path, const BackupRecord &record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(record.toJson()).toJson()) < 0
        || !file.commit())
        return Failure {QStringLiteral("%1: %2").arg(path, file.errorString())};
    return {};
}

bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    return first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly)
        && first.readAll() == second.readAll();
}

// Moves one file into `folder`; a file of that name there already stays, and so does this one
// unless the two are the same.
void moveInto(const QString &path, const QDir &folder)
{
    const QString target = folder.filePath(QFileInfo(path).fileName());
    if (QFile::exists(target)) {
        if (sameContent(path, target))
            QFile::remove(path);
        return;
    }
    // Across file systems a rename fails: copy, then remove the original once the copy stands.
    if (!QFile::rename(path, target) && QFile::copy(path, target))
        QFile::remove(path);
}

} // namespace

BackupStore::BackupStore(QString folder, int kept, QString earlierFolder)
    : m_folder(std::move(folder))
    , m_kept(kept)
    , m_earlierFolder(std::move(earlierFolder))
{
}

QString BackupStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/zr47/backups");
}

QString BackupStore::earlierDefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/ZR47/ZR47/backups");
}

Result<QString> BackupStore::save(const MemoryImage &image, const BackupRecord &record) const
{
    moveEarlierBackups();
    if (!QDir().mkpath(m_folder))
        return Failure {QStringLiteral("%1: cannot create the folder").arg(m_folder)};
    const QString name = record.when.toUTC().toString(NameFormat) + u'Z' + Suffix;
    const QString path = QDir(m_folder).filePath(name);
    if (const Result<void> saved = saveDataFile(path, image); !saved)
        return Failure {saved.error()};
    if (const Result<void> saved = saveRecord(recordPathOf(path), record); !saved)
        return Failure {saved.error()};
    prune(name);
    return path;
}

Result<QString> BackupStore::keep(const MemoryImage &image, BackupRecord record) const
{
    if (!record.when.isValid())
        record.when = QDateTime::currentDateTimeUtc();
    return save(image, record);
}

QStringList BackupStore::names() const
{
    QStringList names = QDir(m_folder).entryList({u"*"_qs + Suffix}, QDir::Files);
    names.removeIf([](const QString &name) { return !isBackupName(name); });
    std::sort(names.begin(), names.end(), earlier);
    return names;
}

QList<BackupStore::Entry> BackupStore::list() const
{
    moveEarlierBackups();
    QList<Entry> entries;
    const QDir dir(m_folder);
    const QStringList all = names();
    for (qsizetype i = all.size() - 1; i >= 0 && entries.size() < m_kept; --i) {
        const QDateTime when = timeOf(all.at(i));
        const QString path = dir.filePath(all.at(i));
        if (when.isValid())
            entries.append({path, when, recordOf(path)});
    }
    return entries;
}

BackupRecord BackupStore::recordOf(const QString &path)
{
    BackupRecord record;
    QFile file(recordPathOf(path));
    if (file.open(QIODevice::ReadOnly))
        record = BackupRecord::fromJson(QJsonDocument::fromJson(file.readAll()).object());
    if (!record.when.isValid() && isBackupName(QFileInfo(path).fileName()))
        record.when = timeOf(QFileInfo(path).fileName()).toUTC();
    return record;
}

// The backup just written stays whatever its name: with the clock behind, it may sort before
// every other.
void BackupStore::prune(const QString &kept) const
{
    const QDir dir(m_folder);
    QStringList others = names();
    others.removeOne(kept);
    for (qsizetype i = 0; i + m_kept - 1 < others.size(); ++i) {
        QFile::remove(dir.filePath(others.at(i)));
        QFile::remove(recordPathOf(dir.filePath(others.at(i))));
    }
}

// Every file of the earlier folder moves, the backups and anything a user put beside them; the
// earlier folder and its empty parents go once they are empty.
void BackupStore::moveEarlierBackups() const
{
    if (m_earlierFolder.isEmpty() || !QFileInfo(m_earlierFolder).isDir()
        || QFileInfo(m_earlierFolder) == QFileInfo(m_folder) || !QDir().mkpath(m_folder))
        return;
    QDir earlierDir(m_earlierFolder);
    const QDir dir(m_folder);
    for (const QString &name : earlierDir.entryList(QDir::Files | QDir::Hidden))
        moveInto(earlierDir.filePath(name), dir);
    // rmdir removes only empty folders: a parent that holds other things stays.
    for (int level = 0; level < 3 && earlierDir.rmdir(earlierDir.absolutePath()); ++level)
        earlierDir.cdUp();
}
