#include "model/formats/backup_store.h"

#include "model/formats/data_file.h"
#include "model/image/image_map.h"
#include "model/image/radio_model.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The time part of a name sorts as the time does; milliseconds keep two reads in one second
// apart. "Z" after it says UTC.
const QString TimeShape = QStringLiteral("dddd-dd-dd_dd-dd-dd-ddd");
const QString NameFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
const QString Suffix = QStringLiteral(".dat");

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

int modelOf(const QString &path)
{
    const auto image = loadDataFile(path);
    if (!image)
        return -1;
    return RadioModel::recordedIn(image.value()).value_or(-1);
}

} // namespace

BackupStore::BackupStore(QString folder, int kept)
    : m_folder(std::move(folder))
    , m_kept(kept)
{
}

QString BackupStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/backups");
}

Result<QString> BackupStore::save(const MemoryImage &image, const QDateTime &when)
{
    if (!QDir().mkpath(m_folder))
        return Failure {QStringLiteral("%1: cannot create the folder").arg(m_folder)};
    const QString name = when.toUTC().toString(NameFormat) + u'Z' + Suffix;
    const QString path = QDir(m_folder).filePath(name);
    if (const Result<void> saved = saveDataFile(path, image); !saved)
        return Failure {saved.error()};
    prune(name);
    return path;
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
    QList<Entry> entries;
    const QDir dir(m_folder);
    const QStringList all = names();
    for (qsizetype i = all.size() - 1; i >= 0 && entries.size() < m_kept; --i) {
        const QDateTime when = timeOf(all.at(i));
        if (when.isValid())
            entries.append({dir.filePath(all.at(i)), when, modelOf(dir.filePath(all.at(i)))});
    }
    return entries;
}

// The backup just written stays whatever its name: with the clock behind, it may sort before
// every other.
void BackupStore::prune(const QString &kept) const
{
    const QDir dir(m_folder);
    QStringList others = names();
    others.removeOne(kept);
    for (qsizetype i = 0; i + m_kept - 1 < others.size(); ++i)
        QFile::remove(dir.filePath(others.at(i)));
}
