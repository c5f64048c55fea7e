/*
 * Checks that a memory image survives the way into a data file and back, and that a failed save
 * leaves the old file untouched. An image becomes content (a 16-byte header, then the image), the
 * content is compressed, and the result goes to disk; loading runs the other way. Tests enter this
 * path at several points: bytes for decodeDataFile, a device for readDataFile, a path for
 * loadDataFile and saveDataFile. Small device classes inject read and write errors, and prepare()
 * sets up what stands at a path. Tests that write to disk each use a temporary folder of their
 * own.
 */
#include "bomb_containers.h"
#include "file_size_limit.h"
#include "model/formats/data_file.h"
#include "model/formats/eliminator.h"
#include "test_images.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using Kind = DataFileError::Kind;

// What stands at the path a load or save test uses.
enum class AtPath { Nothing, Folder, File, Fifo, Device, LinkToFile };

namespace {

// Takes the value without looking at the result, so it is meant only for content that compressData
// accepts.
QByteArray compressed(const QByteArray &content)
{
    return compressData(content).value();
}

// Gives an empty array both for an empty file and for one that cannot be opened, so compare it
// only with content that is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure these macros record it and return from this helper only; the calling test runs
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A save whose disk fills up half-way through the data.
class FullDiskSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        // Half of the data really goes to the base class, so a save that ignored the error would
        // leave a visibly damaged file. The error text is set afterwards so that it is the one the
        // caller finds.
        QSaveFile::writeData(data, length / 2);
        setErrorString(u"No space left on device"_qs);
        return -1;
    }
};

// A device that hands out some bytes of a file, then fails as a bad disk or a pulled
// USB stick does.
class FailingReadDevice : public QIODevice
{
public:
    explicit FailingReadDevice(QByteArray head)
        : m_head(std::move(head))
    {
        // Opened here so that a test can hand the device straight to the reader.
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The error comes only once the head is used up. It has to be -1: a return of 0 would say
        // that there is no data, not that reading failed.
        if (m_head.isEmpty()) {
            setErrorString(u"Input/output error"_qs);
            return -1;
        }
        const qint64 count = qMin(maxSize, m_head.size());
        std::memcpy(data, m_head.constData(), size_t(count));
        // What was handed out is dropped, so m_head is the part still to be read and a later call
        // continues from there.
        m_head.remove(0, count);
        return count;
    }
    // QIODevice declares this pure virtual, so even a read-only device must define it.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
};

// A device that never ends, like a device node opened by mistake.
class EndlessDevice : public QIODevice
{
public:
    EndlessDevice() { open(QIODevice::ReadOnly); }
    // A sequential device has no total size to ask for, so the reader must stop by counting what
    // it receives.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Every request is filled completely, so no short read ever hints at an end.
        std::memset(data, 0, size_t(maxSize));
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// Puts `atPath` at `path` (a device is not made: the path becomes /dev/null); gives the path.
QString prepare(AtPath atPath, const QString &path, const QByteArray &bytes = {})
{
    switch (atPath) {
    case AtPath::Nothing:
        break;
    case AtPath::Folder:
        QDir().mkdir(path);
        break;
    case AtPath::File:
        writeAll(path, bytes);
        break;
    // Qt has no call that makes a FIFO, hence the POSIX one, which needs the name in the file
    // system's encoding.
    case AtPath::Fifo:
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        break;
    case AtPath::Device:
        // Nothing is created at the given path here, so callers must go on with the returned path
        // and not the one they passed in.
        return u"/dev/null"_qs;
    case AtPath::LinkToFile:
        // The bytes go into a second file beside the link. QFile::link takes the target first and
        // the link's name second.
        writeAll(path + u".target"_qs, bytes);
        QFile::link(path + u".target"_qs, path);
        break;
    }
    return path;
}

// Uses lstat so that a link reports itself and not its target; with stat, a save that replaced the
// link by a plain file would go unnoticed. If nothing is at the path, the zeroed struct makes the
// result 0.
mode_t fileType(const QString &path)
{
    struct stat status
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & S_IFMT;
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void defaultImageFile();
    // Qt Test calls a _data slot first to fill the table, then the slot of the same name once for
    // each row.
    void decode_data();
    void decode();
    void bombs_data();
    void bombs();
    void saveReplacesOldFileAndLoadsBack();
    void failedWriteKeepsOldFile();
    void fileSizeLimitKeepsOldFile();
    void saveOntoSpecialFiles_data();
    void saveOntoSpecialFiles();
    void saveUnderRegularFileFails();
    void saveIntoReadOnlyFolderKeepsOldFile();
    void loadFailures_data();
    void loadFailures();
    void deviceReadFailures();
};

void TestDataFile::defaultImageFile()
{
    const QByteArray content = dataFileContent(defaultImage());
    // 16 header bytes and 4096 image bytes make 4112. The header is six letters followed by ten
    // 0xFF bytes.
    QCOMPARE(content.size(), 4112);
    QCOMPARE(content.first(16), QByteArray("SLQFEO") + QByteArray(10, '\xFF'));
    QCOMPARE(content.sliced(16), defaultImage().toByteArray());

    const QByteArray stored = encodeDataFile(defaultImage()).value();
    // Pins the exact compressed size, so a change in how passes are chosen shows up here even if
    // the data still restores correctly.
    QCOMPARE(stored.size(), 98);
    const Result<MemoryImage, DataFileError> decoded = decodeDataFile(stored);
    QVERIFY(decoded.ok());
    QVERIFY(decoded.value() == defaultImage());
}

void TestDataFile::decode_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("accepted");
    // decode() compares the kind only for refused rows; what accepted rows carry here has no
    // effect.
    QTest::addColumn<Kind>("kind");

    const QByteArray content = dataFileContent(programmedImage());
    QByteArray padding = content;
    // Overwrites the ten bytes after the letters with 6 to 15. The row must still be accepted,
    // which shows that only the letters are compared.
    for (int i = 6; i < 16; ++i)
        padding[i] = char(i);
    QByteArray lowerCase = content;
    // Same length as the original letters, so the content stays at 4112 bytes and only the letters
    // can be the cause of the refusal.
    lowerCase.replace(0, 6, "slqfeo");
    QByteArray oneLetter = content;
    oneLetter[5] = 'o';

    QTest::newRow("programmed image") << compressed(content) << true << Kind::IncorrectType;
    // The last byte of a container is its pass count; 0 means that the bytes before it are the
    // content as it stands.
    QTest::newRow("stored without passes") << content + '\0' << true << Kind::IncorrectType;
    QTest::newRow("header padding not checked")
        << compressed(padding) << true << Kind::IncorrectType;
    QTest::newRow("lower-case letters") << compressed(lowerCase) << false << Kind::IncorrectType;
    QTest::newRow("one letter differs") << compressed(oneLetter) << false << Kind::IncorrectType;
    // Here and in the next row the container is well formed and the letters are right, so only the
    // length, 4111 or 4113 instead of 4112, can be refused.
    QTest::newRow("content one byte short")
        << compressed(content.chopped(1)) << false << Kind::IncorrectType;
    QTest::newRow("content one byte long")
        << compressed(content + '\xFF') << false << Kind::IncorrectType;
    // The final 'o' reads as a count of 111 passes, but the four bytes before it are too few for
    // even one seven-byte pass header.
    QTest::newRow("not a container") << QByteArray("hello") << false << Kind::IncorrectType;
    QTest::newRow("empty") << QByteArray() << false << Kind::Empty;
}

void TestDataFile::decode()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, accepted);
    const Result<MemoryImage, DataFileError> decoded = decodeDataFile(stored);
    // Compared first, since it ends the test on a mismatch: below, value() is then read only from
    // a success and error() only from a failure.
    QCOMPARE(decoded.ok(), accepted);
    if (accepted)
        QVERIFY(decoded.value() == programmedImage());
    else
        QTEST(decoded.error().kind, "kind");
}

// Containers that would restore far more than a data file holds are refused on the size a
// pass header announces, before that pass is restored; the one that stays within the bound to
// the end is refused on its length.
void TestDataFile::bombs_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("reason");
    const QList<BombContainer> bombs = bombContainers();
    // Paired by position with the list from bombContainers(), so both must keep the same order.
    // The last two sizes, 2582 and 4300, are under the 4367 bound and fail only because content
    // must be 4112 bytes.
    const QString reasons[] = {u"pass 5 of 9: pass output of 7019 bytes, more than 4367"_qs,
        u"pass 9 of 253: pass output of 8713 bytes, more than 4367"_qs,
        u"container data of 2301785 bytes, more than 4367"_qs, u"content is 2582 bytes"_qs,
        u"content is 4300 bytes"_qs};
    // Ends the function on a mismatch, before the loop could index past the end of reasons.
    QCOMPARE(bombs.size(), std::size(reasons));
    for (qsizetype i = 0; i < bombs.size(); ++i)
        QTest::addRow("%s", bombs[i].name) << bombs[i].bytes << reasons[i];
}

void TestDataFile::bombs()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, reason);
    const Result<MemoryImage, DataFileError> decoded = decodeDataFile(stored);
    QVERIFY(!decoded.ok());
    QCOMPARE(decoded.error().kind, Kind::IncorrectType);
    // The kind is the same for every row, so the text is what proves that a container was stopped
    // at the expected pass and size.
    QVERIFY2(decoded.error().message.contains(reason), qPrintable(decoded.error().message));
}

void TestDataFile::saveReplacesOldFileAndLoadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"radio.dat"_qs);
    // Longer than the new file, so a save that overwrote in place without truncating would leave a
    // tail of x bytes and fail the comparison.
    writeAll(path, QByteArray(10000, 'x'));

    QVERIFY(saveDataFile(path, programmedImage()).ok());
    QCOMPARE(readAll(path), encodeDataFile(programmedImage()).value());
    // Hidden files are listed too, so a temporary file left behind by the save would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"radio.dat"_qs});
    const Result<MemoryImage, DataFileError> loaded = loadDataFile(path);
    QVERIFY(loaded.ok());
    QVERIFY(loaded.value() == programmedImage());
}

void TestDataFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"radio.dat"_qs);
    const QByteArray old = encodeDataFile(defaultImage()).value();
    writeAll(path, old);
    {
        // Handed over unopened, as saveDataFile opens it. The block ends its life before the
        // checks below, because a QSaveFile removes its uncommitted temporary file at the latest
        // when destroyed.
        FullDiskSaveFile file(path);
        const Result<void> saved = saveDataFile(file, programmedImage());
        QVERIFY(!saved.ok());
        QCOMPARE(saved.error(), u"No space left on device"_qs);
    }
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"radio.dat"_qs});
}

// The kernel refuses the write for real, as a full disk does; the old file stays byte for byte
// and the reason is the system's.
void TestDataFile::fileSizeLimitKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"radio.dat"_qs);
    const QByteArray old = encodeDataFile(defaultImage()).value();
    writeAll(path, old);
    Result<void> saved;
    {
        // The limit object lives only for the save, so the checks run after it is gone. Sixteen
        // bytes are too few for the encoded image, so the write must fail part-way.
        const FileSizeLimit limit(16);
        saved = saveDataFile(path, programmedImage());
    }
    QVERIFY(!saved.ok());
    QCOMPARE(saved.error(), qt_error_string(EFBIG));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"radio.dat"_qs});
}

void TestDataFile::saveOntoSpecialFiles_data()
{
    QTest::addColumn<AtPath>("atPath");
    QTest::addColumn<bool>("saved");
    QTest::newRow("FIFO") << AtPath::Fifo << false;
    QTest::newRow("folder") << AtPath::Folder << false;
    QTest::newRow("link to a regular file") << AtPath::LinkToFile << true;
}

void TestDataFile::saveOntoSpecialFiles()
{
    QFETCH(AtPath, atPath);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    // The bytes matter only for the link, where they fill the target; the FIFO and the folder
    // ignore them.
    const QString path = prepare(atPath, dir.filePath(u"radio.dat"_qs), "old");
    // Taken before the save, to compare with what stands there afterwards.
    const mode_t type = fileType(path);

    const Result<void> result = saveDataFile(path, programmedImage(), 1);
    QCOMPARE(result.ok(), saved);
    if (!saved)
        QCOMPARE(result.error(), u"不是普通文件：数据文件只能替换普通文件。"_qs);
    // What stood at the path is still there: the FIFO, the folder, or the link, which now
    // leads to the new file.
    QCOMPARE(fileType(path), type);
    // Reading follows the link, so this checks the content reached through it, while the type
    // check above shows that the link itself was kept.
    if (saved)
        QCOMPARE(readAll(path), encodeDataFile(programmedImage()).value());
}

void TestDataFile::saveUnderRegularFileFails()
{
    QTemporaryDir dir;
    // A regular file is used as if it were a folder, so the system refuses the path with ENOTDIR,
    // and the file must keep its content.
    const QString notFolder = dir.filePath(u"notes.txt"_qs);
    writeAll(notFolder, "notes");
    const Result<void> saved = saveDataFile(notFolder + u"/radio.dat"_qs, defaultImage());
    QVERIFY(!saved.ok());
    QCOMPARE(saved.error(), qt_error_string(ENOTDIR));
    QCOMPARE(readAll(notFolder), QByteArray("notes"));
}

void TestDataFile::saveIntoReadOnlyFolderKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"radio.dat"_qs);
    const QByteArray old = encodeDataFile(defaultImage()).value();
    writeAll(path, old);
    // Without write permission the folder can still be entered and read, but no file can be
    // created or renamed in it, although the old file itself stays writable.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Runs on every way out, including a failed check or the skip. Declared after dir, it is
    // destroyed first, so the folder is writable again when QTemporaryDir deletes its contents.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Tries a real write instead of looking at the user, as root is not held back by permission
    // bits and the save would then succeed.
    if (QFile probe(dir.filePath(u"probe"_qs)); probe.open(QIODevice::WriteOnly))
        QSKIP("this user writes into read-only folders (root); the injected failure covers it");

    const Result<void> saved = saveDataFile(path, programmedImage());
    QVERIFY(!saved.ok());
    QCOMPARE(saved.error(), qt_error_string(EACCES));
    QCOMPARE(readAll(path), old);
}

void TestDataFile::loadFailures_data()
{
    QTest::addColumn<AtPath>("atPath");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message"); // empty: any description

    QTest::newRow("missing") << AtPath::Nothing << QByteArray() << Kind::Unreadable
                             << qt_error_string(ENOENT);
    QTest::newRow("folder") << AtPath::Folder << QByteArray() << Kind::Unreadable
                            << qt_error_string(EISDIR);
    QTest::newRow("empty") << AtPath::File << QByteArray() << Kind::Empty << QString();
    QTest::newRow("text file") << AtPath::File << QByteArray("channel list\n")
                               << Kind::IncorrectType << QString();
    // Opening a FIFO with no writer would wait for one forever.
    QTest::newRow("FIFO") << AtPath::Fifo << QByteArray() << Kind::IncorrectType << QString();
    // Reading /dev/null gives no bytes, so a loader that simply read it would report Empty.
    // IncorrectType shows that the type of file is checked first.
    QTest::newRow("device") << AtPath::Device << QByteArray() << Kind::IncorrectType << QString();
    // The longest pass is 4367 bytes and the pass count adds one, so 4368 bytes can still be a
    // data file and 4369 cannot. The exact message shows that the size was the reason.
    QTest::newRow("one byte over the longest data file")
        << AtPath::File << QByteArray(DataFileLongestPass + 2, '\0') << Kind::IncorrectType
        << u"too large to be a data file"_qs;
}

void TestDataFile::loadFailures()
{
    QFETCH(AtPath, atPath);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = prepare(atPath, dir.filePath(u"radio.dat"_qs), bytes);

    const Result<MemoryImage, DataFileError> loaded = loadDataFile(path);
    QVERIFY(!loaded.ok());
    QTEST(loaded.error().kind, "kind");
    // Every failure must carry some description, even in rows that do not fix its wording.
    QVERIFY(!loaded.error().message.isEmpty());
    QFETCH(QString, message);
    if (!message.isEmpty())
        QCOMPARE(loaded.error().message, message);
}

void TestDataFile::deviceReadFailures()
{
    const QByteArray stored = encodeDataFile(programmedImage()).value();
    // The first half of a valid file arrives, then the error. A reader that took the error for the
    // end of the file would find a broken container and report IncorrectType instead of
    // Unreadable.
    FailingReadDevice failing(stored.first(stored.size() / 2));
    const Result<MemoryImage, DataFileError> partial = readDataFile(failing);
    QVERIFY(!partial.ok());
    QCOMPARE(partial.error().kind, Kind::Unreadable);
    QCOMPARE(partial.error().message, u"Input/output error"_qs);

    // Reading stops at the largest size a data file can have.
    EndlessDevice endless;
    // A reader without a bound would never return from this call, so such a mistake shows as a
    // hang or exhausted memory rather than a failed check.
    const Result<MemoryImage, DataFileError> endlessRead = readDataFile(endless);
    QVERIFY(!endlessRead.ok());
    QCOMPARE(endlessRead.error().kind, Kind::IncorrectType);
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "test_data_file.moc"
