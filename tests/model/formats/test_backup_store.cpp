#include "model/formats/backup_store.h"
#include "model/formats/data_file.h"
#include "test_images.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Backups are named by the time of the read in UTC, marked Z, and listed at that time; names of
// earlier versions, in local time without the Z, list at their own time. This test runs in a
// time zone eight hours east of UTC (CMakeLists.txt), so that a local time taken for UTC, or
// the other way round, is eight hours off.
class TestBackupStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedAndListedInUtc_data();
    void namedAndListedInUtc();
};

void TestBackupStore::initTestCase()
{
    const QDateTime noon(QDate(2026, 5, 4), QTime(12, 0), Qt::UTC);
    QCOMPARE(noon.toLocalTime().time(), QTime(20, 0));
}

void TestBackupStore::namedAndListedInUtc_data()
{
    QTest::addColumn<QDateTime>("when"); // the time of the read, as the record holds it
    QTest::addColumn<QString>("earlierName"); // a backup of an earlier version, or none
    QTest::addColumn<QString>("name");
    const QDateTime utc(QDate(2026, 5, 4), QTime(8, 30, 5, 120), Qt::UTC);
    QTest::newRow("read in UTC") << utc << QString() << u"2026-05-04_08-30-05-120Z.dat"_qs;
    QTest::newRow("read in local time") << QDateTime(QDate(2026, 5, 4), QTime(16, 30, 5, 120))
                                        << QString() << u"2026-05-04_08-30-05-120Z.dat"_qs;
    QTest::newRow("earlier name in local time")
        << utc << u"2026-05-04_16-30-05-120.dat"_qs << u"2026-05-04_16-30-05-120.dat"_qs;
}

void TestBackupStore::namedAndListedInUtc()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, earlierName);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const BackupStore store(dir.filePath(u"backups"_qs), 10, dir.filePath(u"earlier"_qs));
    if (earlierName.isEmpty()) {
        BackupRecord record;
        record.when = when;
        QVERIFY(store.save(programmedImage(), record));
    } else {
        QVERIFY(QDir().mkpath(store.folder()));
        QVERIFY(saveDataFile(QDir(store.folder()).filePath(earlierName), programmedImage()));
    }
    const QList<BackupStore::Entry> entries = store.list();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(QFileInfo(entries.first().path).fileName(), name);
    QCOMPARE(entries.first().when, when);
    QCOMPARE(entries.first().record.when, when);
}

QTEST_GUILESS_MAIN(TestBackupStore)
#include "test_backup_store.moc"
