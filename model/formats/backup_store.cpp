#include "model/formats/backup_store.h"

#include "model/formats/data_file.h"
#include "model/image/image_map.h"
#include "model/image/radio_model.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace {

// Names sort as their times do; milliseconds keep two reads in one second apart.
const QString NameFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
const QString Suffix = QStringLiteral(".dat");

QDateTime timeOf(const QString &fileName)
{
    return QDateTime::fromString(fileName.chopped(Suffix.size()), NameFormat);
}

int modelOf(const QString &path)
{
    const auto image = loadDataFile(path);
    if (!image)
        return -1;
    const quint8 byte = image.value().at(ImageMap::ModelByte);
    const int model = byte & 0x0F;
    return (byte & 0xF0) == 0xF0 && model < RadioModel::Count ? model : -1;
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
    const QString path = QDir(m_folder).filePath(when.toString(NameFormat) + Suffix);
    if (const Result<void> saved = saveDataFile(path, image); !saved)
        return Failure {saved.error()};
    prune();
    return path;
}

QList<BackupStore::Entry> BackupStore::list() const
{
    QList<Entry> entries;
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({u"*"_qs + Suffix}, QDir::Files)) {
        const QDateTime when = timeOf(name);
        if (when.isValid())
            entries.append({dir.filePath(name), when, modelOf(dir.filePath(name))});
    }
    std::sort(entries.begin(), entries.end(),
        [](const Entry &a, const Entry &b) { return a.when > b.when; });
    return entries;
}

void BackupStore::prune() const
{
    const QDir dir(m_folder);
    QStringList names;
    for (const QString &name : dir.entryList({u"*"_qs + Suffix}, QDir::Files, QDir::Name)) {
        if (timeOf(name).isValid())
            names.append(name);
    }
    for (qsizetype i = 0; i + m_kept < names.size(); ++i)
        QFile::remove(dir.filePath(names.at(i)));
}
