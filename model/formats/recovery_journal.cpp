#include "model/formats/recovery_journal.h"

#include "model/edits/workspace.h"
#include "model/formats/data_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A journal is its start (the magic line, the format, the document's file name and the image
// that file held, with a checksum) and then one record per change: its length, the runs it
// changed (address, count, the bytes after) and a checksum. Numbers are little-endian. A
// record cut short or with a wrong checksum ends the journal: what came before it counts.
const QByteArray Magic = QByteArrayLiteral("ZR47 recovery journal\n");
constexpr quint32 Format = 1;
constexpr int SyncIntervalMs = 1000;
const QString Suffix = QStringLiteral(".journal");

template<typename T> void put(QByteArray &bytes, T value)
{
    const T stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&stored), sizeof stored);
}

// Reads a number at `at`, moving past it; false when the bytes end first.
template<typename T> bool take(QByteArrayView bytes, qsizetype &at, T &value)
{
    if (bytes.size() - at < qsizetype(sizeof(T)))
        return false;
    value = qFromLittleEndian<T>(bytes.data() + at);
    at += sizeof(T);
    return true;
}

void sealed(QByteArray &bytes, qsizetype from)
{
    put<quint16>(bytes, qChecksum(QByteArrayView(bytes).sliced(from)));
}

QByteArray startOf(const QString &fileName, const MemoryImage &saved)
{
    QByteArray bytes = Magic;
    put<quint32>(bytes, Format);
    const QByteArray name = fileName.toUtf8();
    put<quint32>(bytes, quint32(name.size()));
    bytes += name;
    bytes += saved.toByteArray();
    sealed(bytes, 0);
    return bytes;
}

QByteArray recordOf(const ImageDiff &diff)
{
    QByteArray payload;
    payload.reserve(diff.byteCount() + 4 * int(diff.runs().size()));
    for (const ImageDiff::Run &run : diff.runs()) {
        put<quint16>(payload, quint16(run.address));
        put<quint16>(payload, quint16(run.after.size()));
        payload.append(run.after);
    }
    QByteArray record;
    record.reserve(payload.size() + 6);
    put<quint32>(record, quint32(payload.size()));
    record += payload;
    put<quint16>(record, qChecksum(payload));
    return record;
}

// Applies one record's runs; false when they do not fit the image.
bool applyRecord(QByteArrayView payload, MemoryImage &image)
{
    for (qsizetype at = 0; at < payload.size();) {
        quint16 address = 0;
        quint16 count = 0;
        if (!take(payload, at, address) || !take(payload, at, count) || payload.size() - at < count
            || address + count > MemoryImage::Size)
            return false;
        image.write(address, payload.sliced(at, count));
        at += count;
    }
    return true;
}

// Reads a journal's start; the position after it, or -1 when it is torn or not a journal.
qsizetype readStart(QByteArrayView bytes, RecoveryJournal::Left &left)
{
    qsizetype at = Magic.size();
    quint32 format = 0;
    quint32 nameSize = 0;
    if (!bytes.startsWith(Magic) || !take(bytes, at, format) || format != Format
        || !take(bytes, at, nameSize) || bytes.size() - at < qsizetype(nameSize))
        return -1;
    left.fileName = QString::fromUtf8(bytes.sliced(at, nameSize));
    at += nameSize;
    if (bytes.size() - at < MemoryImage::Size
        || !left.saved.assign(bytes.sliced(at, MemoryImage::Size)))
        return -1;
    at += MemoryImage::Size;
    const QByteArrayView covered = bytes.first(at);
    quint16 checksum = 0;
    if (!take(bytes, at, checksum) || checksum != qChecksum(covered))
        return -1;
    return at;
}

// Reads the records after the start into `left.edited`, as far as they are intact.
void readRecords(QByteArrayView bytes, qsizetype at, RecoveryJournal::Left &left)
{
    left.edited = left.saved;
    while (at < bytes.size()) {
        quint32 size = 0;
        quint16 checksum = 0;
        qsizetype after = at;
        if (!take(bytes, after, size) || bytes.size() - after < qsizetype(size) + 2) {
            left.torn = true;
            return;
        }
        const QByteArrayView payload = bytes.sliced(after, size);
        after += size;
        MemoryImage edited = left.edited;
        if (!take(bytes, after, checksum) || checksum != qChecksum(payload)
            || !applyRecord(payload, edited)) {
            left.torn = true;
            return;
        }
        left.edited = edited;
        ++left.changes;
        at = after;
    }
}

} // namespace

RecoveryJournal::RecoveryJournal(Workspace &workspace, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_folder(folder)
{
    m_syncTimer.setSingleShot(true);
    connect(&m_syncTimer, &QTimer::timeout, this, &RecoveryJournal::sync);
    connect(&workspace, &Workspace::imageChanged, this, &RecoveryJournal::follow);
    // A save renews the clean copy without changing the image.
    connect(&workspace, &Workspace::snapshotChanged, this, &RecoveryJournal::followClean);
}

RecoveryJournal::~RecoveryJournal()
{
    remove();
}

QString RecoveryJournal::defaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + u"/.local/state"_qs;
    return state + u"/ZR47/recovery"_qs;
}

void RecoveryJournal::follow(const ImageDiff &diff)
{
    if (!m_workspace.imageModified()) {
        remove();
        return;
    }
    // A journal holds the changes to one clean copy of one file; New, Open or Save As start
    // another.
    if (m_fd >= 0 && m_saved == m_workspace.snapshot()
        && m_fileName == m_workspace.state().fileName) {
        append(diff);
        return;
    }
    remove();
    if (begin())
        append(ImageDiff::between(m_saved, m_workspace.image()));
}

void RecoveryJournal::followClean()
{
    if (!m_workspace.imageModified())
        remove();
}

bool RecoveryJournal::begin()
{
    if (!QDir().mkpath(m_folder))
        return false;
    // Named by its start, this program and the journals it began before: oldest first.
    static int begun = 0;
    const QString name
        = QDir(m_folder).filePath(u"%1-%2-%3"_qs.arg(QDateTime::currentMSecsSinceEpoch())
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(++begun));
    // Made under another name, locked and given its start before it takes its journal name,
    // so that a start looking for left journals never sees one half made. The lock is held
    // for as long as this program writes it: the next start offers only journals of programs
    // that have ended.
    const QString making = name + u".new"_qs;
    m_fd = ::open(QFile::encodeName(making).constData(),
        O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_saved = m_workspace.snapshot();
        m_fileName = m_workspace.state().fileName;
        m_path = making;
        writeBytes(startOf(m_fileName, m_saved));
        if (m_fd >= 0 && QFile::rename(making, name + Suffix)) {
            m_path = name + Suffix;
            return true;
        }
    }
    m_path = making;
    remove();
    return false;
}

void RecoveryJournal::append(const ImageDiff &diff)
{
    if (!diff.isEmpty())
        writeBytes(recordOf(diff));
}

// Written at once, so that the change survives the end of this program; forced to the disk
// at most once a second, so that an edit never waits for it.
void RecoveryJournal::writeBytes(const QByteArray &bytes)
{
    for (qsizetype done = 0; m_fd >= 0 && done < bytes.size();) {
        const ssize_t written = ::write(m_fd, bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            // A full disk costs the journal, never the edit.
            remove();
            return;
        }
        done += written;
    }
    m_unsynced = true;
    if (!m_sinceSync.isValid() || m_sinceSync.hasExpired(SyncIntervalMs))
        sync();
    else if (!m_syncTimer.isActive())
        m_syncTimer.start(int(SyncIntervalMs - m_sinceSync.elapsed()));
}

void RecoveryJournal::sync()
{
    if (m_fd < 0 || !m_unsynced)
        return;
    ::fdatasync(m_fd);
    m_unsynced = false;
    m_sinceSync.start();
}

void RecoveryJournal::remove()
{
    m_syncTimer.stop();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_unsynced = false;
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    m_path.clear();
}

std::vector<RecoveryJournal::Left> RecoveryJournal::findLeft(const QString &folder)
{
    std::vector<Left> found;
    const QFileInfoList files
        = QDir(folder).entryInfoList({u"*"_qs + Suffix}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        // A journal another program holds is still being written.
        Result<FileLock> locked = FileLock::acquire(file.filePath(), 0, 0);
        if (!locked || !locked.value().holdsFile())
            continue;
        QFile in(file.filePath());
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = in.readAll();
        Left left;
        const qsizetype start = readStart(bytes, left);
        if (start < 0) {
            // Torn before its first change was written: there is nothing to restore.
            QFile::remove(file.filePath());
            continue;
        }
        readRecords(bytes, start, left);
        left.path = file.filePath();
        left.lock = std::move(locked).value();
        found.push_back(std::move(left));
    }
    return found;
}

RecoveryJournal::Restored RecoveryJournal::restore(
    Workspace &workspace, const Left &left, const InterfaceText &stepName)
{
    bool onItsFile = false;
    if (left.fileName != AppState::UntitledFileName) {
        const Result<MemoryImage, DataFileError> file = loadDataFile(left.fileName);
        onItsFile = file && file.value() == left.saved;
    }
    workspace.replaceImage(left.saved, Workspace::Replacement::Clean);
    workspace.setFrequencyLimits();
    workspace.setFileName(onItsFile ? left.fileName : AppState::UntitledFileName);
    workspace.apply({stepName, ImageDiff::between(left.saved, left.edited)});
    return onItsFile ? Restored::OnItsFile : Restored::AsNewDocument;
}

void RecoveryJournal::discard(Left &left)
{
    QFile::remove(left.path);
    left.lock.release();
}
