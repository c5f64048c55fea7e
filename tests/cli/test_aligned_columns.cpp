#include "cli/aligned_columns.h"
#include "cli/display_width.h"

#include <QTest>
#include <QTextStream>

// Tables on the terminal line up by the columns characters take there, so that a table with
// Chinese texts (ports --lang zh, the fleet view) stays straight.
class TestAlignedColumns : public QObject
{
    Q_OBJECT

private slots:
    void widthOfTexts_data();
    void widthOfTexts();
    void columnsLineUpWithWideAndCombiningCharacters();
};

void TestAlignedColumns::widthOfTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("ASCII") << u"COM1"_qs << 4;
    QTest::newRow("Chinese") << u"端口"_qs << 4;
    QTest::newRow("Chinese with ASCII") << u"已写入 OK"_qs << 9;
    QTest::newRow("ideographic full stop") << u"。"_qs << 2;
    QTest::newRow("full-width letters") << u"ＡＢ"_qs << 4;
    QTest::newRow("Hangul syllable") << u"한"_qs << 2;
    QTest::newRow("combining acute accent") << u"e\u0301te\u0301"_qs << 3;
    QTest::newRow("Cyrillic") << u"Порт"_qs << 4;
    QTest::newRow("ideograph outside the basic plane") << QString::fromUcs4(U"\U00020000x") << 3;
    QTest::newRow("zero-width joiner") << u"a\u200Db"_qs << 2;
    QTest::newRow("empty") << QString() << 0;
}

void TestAlignedColumns::widthOfTexts()
{
    QFETCH(QString, text);
    QTEST(int(DisplayWidth::of(text)), "width");
}

void TestAlignedColumns::columnsLineUpWithWideAndCombiningCharacters()
{
    const QList<QStringList> rows {{u"端口"_qs, u"结果"_qs, u"校验"_qs},
        {u"/dev/ttyUSB0"_qs, u"已写入"_qs, u"一致"_qs}, {u"cafe\u0301"_qs, u"failed"_qs, u"-"_qs}};
    QString printed;
    QTextStream out(&printed);
    AlignedColumns::print(rows, out);
    out.flush();
    const QStringList lines = printed.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // The last column starts at the same terminal column on every line: after the widest port
    // (12) and the widest result (6, 已写入), two spaces each.
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QString &line = lines.at(row);
        const QString last = rows.at(row).last();
        QVERIFY(line.endsWith(last));
        QCOMPARE(DisplayWidth::of(line.left(line.size() - last.size())), 12 + 2 + 6 + 2);
    }
    QVERIFY(lines.at(0).startsWith(u"端口"_qs + QString(10, u' ') + u"结果"_qs));
}

QTEST_GUILESS_MAIN(TestAlignedColumns)
#include "test_aligned_columns.moc"
