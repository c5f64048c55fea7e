#include "model/texts/text_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

// The compiled text table: every id has both languages, and every id the code asks for exists.
class TestTextTable : public QObject
{
    Q_OBJECT

private slots:
    void everyIdHasBothLanguages();
    void everyLineIsParsed();
    void everyLoadTextIdExists();
    void spotChecks_data();
    void spotChecks();
};

void TestTextTable::everyIdHasBothLanguages()
{
    const TextTable table;
    const QList<int> ids = table.englishIds();
    QVERIFY(ids.size() > 100);
    for (const int id : ids) {
        const QByteArray name = QByteArray::number(id);
        QVERIFY2(!ids.contains(id + 1000), name + " also stored as a Chinese id");
        QVERIFY2(table.contains(id, 0) && !table.text(id, 0).isEmpty(), name + " English");
        QVERIFY2(table.contains(id, 1) && !table.text(id, 1).isEmpty(), name + " Chinese");
    }
}

// A malformed line is skipped silently by the parser; here it fails.
void TestTextTable::everyLineIsParsed()
{
    const TextTable table; // registers the resource
    QFile file(QStringLiteral(":/zr47/texts.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int previous = 0;
    int lines = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        QVERIFY2(fields.size() == 3, line);
        bool ok = false;
        const int id = fields.at(0).toInt(&ok);
        QVERIFY2(ok && id > previous, line);
        previous = id;
        ++lines;
    }
    QCOMPARE(table.englishIds().size(), lines);
}

static void scan(const QDir &dir, bool top, const QRegularExpression &call,
    QList<std::pair<int, QString>> &found, int &files)
{
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir()) {
            const bool skip = name.startsWith(u'.') || name.startsWith(u"build")
                || (top && name == u"tests")
                || QFileInfo::exists(entry.filePath() + QStringLiteral("/CMakeCache.txt"));
            if (!skip)
                scan(QDir(entry.filePath()), false, call, found, files);
            continue;
        }
        if (!name.endsWith(u".cpp") && !name.endsWith(u".h"))
            continue;
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++files;
        const QString source = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : call.globalMatch(source)) {
            const int line = int(source.left(m.capturedStart()).count(u'\n')) + 1;
            found.append(
                {m.captured(1).toInt(), QStringLiteral("%1:%2").arg(entry.filePath()).arg(line)});
        }
    }
}

// Every named id is in the table in both languages, and no source file asks for a text by a
// bare number instead of its name.
void TestTextTable::everyLoadTextIdExists()
{
    const TextTable table;
    QFile names(QStringLiteral(ZR47_SOURCE_DIR "/model/texts/text_ids.h"));
    QVERIFY(names.open(QIODevice::ReadOnly));
    const QRegularExpression named(
        QStringLiteral(R"(^\s+(\w+) = (\d+),)"), QRegularExpression::MultilineOption);
    QStringList missing;
    int count = 0;
    for (const QRegularExpressionMatch &m : named.globalMatch(QString::fromUtf8(names.readAll()))) {
        const int id = m.captured(2).toInt();
        if (!table.contains(id, 0) || !table.contains(id, 1))
            missing.append(m.captured(1));
        ++count;
    }
    QCOMPARE(count, table.englishIds().size());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

    const QRegularExpression bare(
        QStringLiteral(R"(\b(?:loadText\s*\(\s*|textId\s*=\s*|\w*Id\s*=\s*)([1-9]\d{3,4})\b)"));
    QList<std::pair<int, QString>> found;
    int files = 0;
    scan(QDir(QStringLiteral(ZR47_SOURCE_DIR)), true, bare, found, files);
    QVERIFY(files > 0);
    QStringList numbered;
    for (const auto &[id, where] : found)
        numbered.append(QStringLiteral("%1 at %2").arg(id).arg(where));
    QVERIFY2(numbered.isEmpty(), qPrintable(numbered.join(QStringLiteral("; "))));
}

void TestTextTable::spotChecks_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("1604") << 1604 << u"Nonstandard CTS/DCS"_qs << u"非标哑音"_qs;
    QTest::newRow("1116") << 1116 << u"Read"_qs << u"读取"_qs;
    QTest::newRow("1336 trailing space in English only") << 1336 << u"Version "_qs << u"版本"_qs;
    QTest::newRow("1470 trailing space in Chinese only")
        << 1470 << u"RX-CTCSS"_qs << u"接收哑音 "_qs;
}

void TestTextTable::spotChecks()
{
    QFETCH(int, id);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    const TextTable table;
    QCOMPARE(table.text(id, 0), english);
    QCOMPARE(table.text(id, 1), chinese);
}

QTEST_GUILESS_MAIN(TestTextTable)
#include "test_text_table.moc"
