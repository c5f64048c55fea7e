#include "model/texts/text_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The compiled texts: every text kept as the table before the translation files held it, every
// language with a message for every id, and every id the code asks for present.
class TestTextTable : public QObject
{
    Q_OBJECT

private slots:
    void textsAsBeforeTranslationFiles();
    void everyLanguageHasEveryText();
    void everyLoadTextIdExists();
    void missingTextFallsBackToEnglish();
    void chineseSaysEachThingOneWay_data();
    void chineseSaysEachThingOneWay();
    void spotChecks_data();
    void spotChecks();
    void joinedCaptionsReadAsTheirParts_data();
    void joinedCaptionsReadAsTheirParts();
};

static const QString translationsFolder = QStringLiteral(ZR47_SOURCE_DIR "/resources/translations");

struct Message
{
    QString source;
    QString translation;
    bool finished = true;
};

// The messages of one Linguist file by id; `problem` names what is malformed.
static QMap<int, Message> readMessages(const QString &path, QString &problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = path + QStringLiteral(": cannot be read");
        return {};
    }
    QMap<int, Message> messages;
    QXmlStreamReader xml(&file);
    int id = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"message") {
            bool ok = false;
            id = xml.attributes().value(QStringLiteral("id")).toInt(&ok);
            if (!ok || messages.contains(id))
                problem = QStringLiteral("%1: message id %2 missing or repeated").arg(path).arg(id);
            messages[id];
        } else if (name == u"source") {
            messages[id].source = xml.readElementText();
        } else if (name == u"translation") {
            messages[id].finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            messages[id].translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        problem = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return messages;
}

// The table of English and Chinese texts as the program had it before its texts moved into the
// translation files: every text reads the same, character for character.
void TestTextTable::textsAsBeforeTranslationFiles()
{
    QFile file(QStringLiteral(
        ZR47_SOURCE_DIR "/tests/model/texts/data/texts_before_translation_files.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const TextTable table;
    int compared = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        QVERIFY2(fields.size() == 3, line);
        const int id = fields.at(0).toInt();
        for (int language : {0, 1}) {
            const QString expected
                = QString::fromUtf8(fields.at(1 + language)).replace(u"\\n"_qs, u"\n"_qs);
            QVERIFY2(table.contains(id, language), line);
            QCOMPARE(table.text(id, language).toUtf8(), expected.toUtf8());
        }
        ++compared;
    }
    QVERIFY(compared > 300);
}

// English is the source: every other language has a finished message for each English id,
// made from today's English text, and the program shows each as its file holds it.
void TestTextTable::everyLanguageHasEveryText()
{
    QString problem;
    const QMap<int, Message> english
        = readMessages(translationsFolder + QStringLiteral("/zr47_en.ts"), problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(english.size() > 100);
    const TextTable table;
    const QStringList codes = table.languageCodes();
    QCOMPARE(codes.value(0), u"en"_qs);
    QCOMPARE(codes.value(1), u"zh"_qs);
    const QStringList files = QDir(translationsFolder).entryList({u"zr47_*.ts"_qs}, QDir::Files);
    QCOMPARE(files.size(), codes.size());
    for (int language = 0; language < codes.size(); ++language) {
        const QString path
            = QStringLiteral("%1/zr47_%2.ts").arg(translationsFolder, codes[language]);
        const QMap<int, Message> messages = readMessages(path, problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QStringList wrong;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const int id = it.key();
            const auto own = messages.constFind(id);
            if (own == messages.cend())
                wrong.append(QStringLiteral("%1 missing").arg(id));
            else if (own->source != it->source)
                wrong.append(QStringLiteral("%1 made from other English text").arg(id));
            else if (language > 0 && (!own->finished || own->translation.isEmpty()))
                wrong.append(QStringLiteral("%1 not translated").arg(id));
            else if (table.text(id, language) != (language > 0 ? own->translation : it->source))
                wrong.append(QStringLiteral("%1 compiled otherwise").arg(id));
        }
        for (const int id : messages.keys())
            if (!english.contains(id))
                wrong.append(QStringLiteral("%1 not an English text").arg(id));
        QVERIFY2(wrong.isEmpty(), qPrintable(path + u": "_qs + wrong.join(u", "_qs)));
    }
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

// Every named id, in whichever part's file it is named, has an English text and no other name,
// every English text has a name, and no source file asks for a text by a bare number.
void TestTextTable::everyLoadTextIdExists()
{
    QString problem;
    const QMap<int, Message> english
        = readMessages(translationsFolder + QStringLiteral("/zr47_en.ts"), problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QRegularExpression named(
        QStringLiteral(R"(^constexpr int (\w+) = (\d+);)"), QRegularExpression::MultilineOption);
    const QDir names(QStringLiteral(ZR47_SOURCE_DIR "/model/texts"));
    QStringList missing;
    QSet<int> ids;
    for (const QString &header : names.entryList({u"*text_ids.h"_qs}, QDir::Files)) {
        QFile file(names.filePath(header));
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch &m :
            named.globalMatch(QString::fromUtf8(file.readAll()))) {
            const int id = m.captured(2).toInt();
            if (!english.contains(id) || ids.contains(id))
                missing.append(QStringLiteral("%1 (%2)").arg(m.captured(1), header));
            ids.insert(id);
        }
    }
    QCOMPARE(ids.size(), english.size());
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

// A language without a finished text of its own for an id shows the English text, never an
// empty text or the id; a number past the languages present reads as English too.
void TestTextTable::missingTextFallsBackToEnglish()
{
    Q_INIT_RESOURCE(zr47fallbacktexts);
    const TextTable table(u":/fallback"_qs);
    QCOMPARE(table.languageCodes(), QStringList({u"en"_qs, u"xx"_qs}));
    QCOMPARE(table.text(1116, 1), u"Lesen"_qs);
    QCOMPARE(table.text(1117, 1), u"Write"_qs); // unfinished
    QCOMPARE(table.text(1118, 1), u"About"_qs); // empty
    QCOMPARE(table.text(1001, 1), u"&File"_qs); // no message
    QVERIFY(!table.contains(1001, 1));
    QCOMPARE(table.text(1001, 2), u"&File"_qs);
}

// The Chinese texts call the radio 对讲机 and a tone 哑音 throughout, as the windows' own
// captions do: no text uses the other word for either.
void TestTextTable::chineseSaysEachThingOneWay_data()
{
    QTest::addColumn<QString>("avoided");
    QTest::addColumn<QString>("used");
    QTest::newRow("the radio") << u"电台"_qs << u"对讲机"_qs;
    QTest::newRow("a tone") << u"亚音"_qs << u"哑音"_qs;
}

void TestTextTable::chineseSaysEachThingOneWay()
{
    QFETCH(QString, avoided);
    QFETCH(QString, used);
    QString problem;
    const QMap<int, Message> chinese
        = readMessages(translationsFolder + QStringLiteral("/zr47_zh.ts"), problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QStringList found;
    int uses = 0;
    for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
        if (it->translation.contains(avoided))
            found.append(QString::number(it.key()));
        uses += it->translation.contains(used) ? 1 : 0;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u", "_qs)));
    QVERIFY(uses > 0);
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

// The block edit window's captions are whole phrases, so that a language can word them as its
// own; in English and Chinese each still reads as its parts joined without a space.
void TestTextTable::joinedCaptionsReadAsTheirParts_data()
{
    QTest::addColumn<int>("caption");
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QString>("unit");
    QTest::newRow("all channels") << 8651 << QList<int> {1244, 1352} << QString();
    QTest::newRow("from channel") << 8652 << QList<int> {1353, 1352} << QString();
    QTest::newRow("to channel") << 8653 << QList<int> {1354, 1352} << QString();
    QTest::newRow("start frequency") << 8654 << QList<int> {1356, 1355} << u"(Mhz)"_qs;
    QTest::newRow("RX step") << 8655 << QList<int> {1262, 1357} << u"(KHz)"_qs;
    QTest::newRow("TX step") << 8656 << QList<int> {1263, 1357} << u"(KHz)"_qs;
    QTest::newRow("offset") << 8657 << QList<int> {1361} << u"(Mhz)"_qs;
}

void TestTextTable::joinedCaptionsReadAsTheirParts()
{
    QFETCH(int, caption);
    QFETCH(QList<int>, parts);
    QFETCH(QString, unit);
    const TextTable table;
    for (int language : {0, 1}) {
        QString joined;
        for (int part : parts)
            joined += table.text(part, language);
        QCOMPARE(table.text(caption, language), joined + unit);
    }
}

QTEST_GUILESS_MAIN(TestTextTable)
#include "test_text_table.moc"
