/*
 * Checks how channel list files are turned from raw bytes into rows, matched columns and import
 * messages. The table-driven test sends bytes through CsvTable::read and compares a compact text
 * of the rows with the detected separator and encoding. The other tests cover refused input, pass
 * a parsed header row to CsvHeader::match, and give hand-built notes to ImportNotes::summary. Each
 * test builds its own data, so none depends on the order they run in.
 */
#include "model/edits/workspace.h"
#include "model/formats/csv_header.h"
#include "model/formats/csv_table.h"
#include "model/formats/import_notes.h"

#include <QBuffer>
#include <QTest>

// Channel list files as they come, read into rows of fields: every encoding, separator and
// line end spreadsheets write, quoted fields, header names in any order, and the bounds on
// size and on what a message repeats of a file.
class TestCsvTable : public QObject
{
    Q_OBJECT

private slots:
    void filesAsTheyCome_data();
    void filesAsTheyCome();
    void oversizedFilesAreRefusedUnread();
    void unclosedQuoteNamesItsLine();
    void headerMatchesByName();
    void notesAreGroupedAndBounded();
};

namespace {

// The rows as "line:field|field" joined by " / ".
QString rowsOf(const CsvTable &table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < table.fieldCount(row); ++column)
            fields.append(table.field(row, column).toString());
        // The number is the file line where the row starts, not the row index. A trailing "!"
        // flags text after a closing quote, so the bytes "ab"cd,e come out as 1:abcd|e!.
        rows.append(QString::number(table.line(row)) + u':' + fields.join(u'|')
            + (table.hasTextAfterQuote(row) ? u"!"_qs : QString()));
    }
    return rows.join(u" / "_qs);
}

} // namespace

void TestCsvTable::filesAsTheyCome_data()
{
    using Encoding = CsvDialect::Encoding;
    // Each row below must stream its values in this column order and with these types; the test
    // fetches them by these names.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<Encoding>("encoding");
    QTest::newRow("LF") << QByteArray("a,b\n1,2\n") << u"1:a|b / 2:1|2"_qs << QChar(u',')
                        << Encoding::Utf8;
    QTest::newRow("CRLF, no last line end")
        << QByteArray("a,b\r\n1,2") << u"1:a|b / 2:1|2"_qs << QChar(u',') << Encoding::Utf8;
    QTest::newRow("CR alone") << QByteArray("a,b\r1,2\r") << u"1:a|b / 2:1|2"_qs << QChar(u',')
                              << Encoding::Utf8;
    QTest::newRow("empty lines skipped, lines still counted")
        << QByteArray("a,b\n\n\r\n1,2\n") << u"1:a|b / 4:1|2"_qs << QChar(u',') << Encoding::Utf8;
    QTest::newRow("semicolon with decimal commas")
        << QByteArray("Name;Frequency\nA;145,500\n") << u"1:Name|Frequency / 2:A|145,500"_qs
        << QChar(u';') << Encoding::Utf8;
    QTest::newRow("tab") << QByteArray("Name\tFrequency\nA, B\t145.5\n")
                         << u"1:Name|Frequency / 2:A, B|145.5"_qs << QChar(u'\t') << Encoding::Utf8;
    // Counting inside the quotes too would find two semicolons against one comma and pick the
    // wrong separator.
    QTest::newRow("separator counted outside quotes")
        << QByteArray("\"a;b;c\",d\n") << u"1:a;b;c|d"_qs << QChar(u',') << Encoding::Utf8;
    // The BOM must not stay glued to the first field, or a header name would never match. With no
    // separator in the bytes, comma is the result.
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xEF\xBB\xBFName\nR\xC3\xA9seau\n") << u"1:Name / 2:Réseau"_qs << QChar(u',')
        << Encoding::Utf8WithBom;
    // 0xE9 followed by a plain letter is not a valid UTF-8 sequence, so the bytes are read as
    // Latin-1, where 0xE9 is é.
    QTest::newRow("Latin-1 when not UTF-8")
        << QByteArray("Name\nR\xE9seau\n") << u"1:Name / 2:Réseau"_qs << QChar(u',')
        << Encoding::Latin1;
    // The length is given because the text holds zero bytes; without it QByteArray would stop at
    // the first one.
    QTest::newRow("UTF-16 LE with BOM") << QByteArray("\xFF\xFEN\0a\0\t\0b\0\n\0", 12)
                                        << u"1:Na|b"_qs << QChar(u'\t') << Encoding::Utf16;
    QTest::newRow("UTF-16 BE with BOM") << QByteArray("\xFE\xFF\0N\0\xE9\0\t\0b\0\n", 12)
                                        << u"1:Né|b"_qs << QChar(u'\t') << Encoding::Utf16;
    QTest::newRow("quoted separators, quotes and line breaks")
        << QByteArray("a,b\n\"x, y\",\"say \"\"hi\"\"\"\n\"two\nlines\",z\n3,4\n")
        << u"1:a|b / 2:x, y|say \"hi\" / 3:two\nlines|z / 5:3|4"_qs << QChar(u',')
        << Encoding::Utf8;
    QTest::newRow("text after a closing quote marks the row")
        << QByteArray("\"ab\"cd,e\n") << u"1:abcd|e!"_qs << QChar(u',') << Encoding::Utf8;
    QTest::newRow("a quote inside a plain field is a character")
        << QByteArray("5\" dish,x\n") << u"1:5\" dish|x"_qs << QChar(u',') << Encoding::Utf8;
    // Rows are not padded to the header's width: "1" keeps one field. A row of separators alone is
    // not an empty line and keeps its three empty fields.
    QTest::newRow("short and blank rows kept as they are")
        << QByteArray("a,b,c\n1\n,,\n") << u"1:a|b|c / 2:1 / 3:||"_qs << QChar(u',')
        << Encoding::Utf8;
}

void TestCsvTable::filesAsTheyCome()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, rows);
    QFETCH(QChar, separator);
    QFETCH(CsvDialect::Encoding, encoding);
    // The buffer reads from the array it points to, so bytes must outlive it.
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const auto table = CsvTable::read(device);
    QVERIFY(table.ok());
    QCOMPARE(rowsOf(table.value()), rows);
    QCOMPARE(table.value().separator(), separator);
    QCOMPARE(table.value().encoding(), encoding);
}

void TestCsvTable::oversizedFilesAreRefusedUnread()
{
    QByteArray bytes(CsvDialect::MaxFileBytes + 1, 'x');
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const auto table = CsvTable::read(device);
    QVERIFY(!table.ok());
    QCOMPARE(table.error().kind, CsvTable::Error::Kind::TooLarge);
    QCOMPARE(table.error().size, CsvDialect::MaxFileBytes + 1);
    QCOMPARE(device.pos(), 0); // refused by its size, not read

    // Exactly MaxFileBytes is still accepted, so the bound is inclusive.
    bytes.chop(1);
    QVERIFY(CsvTable::parse(bytes).ok());
}

void TestCsvTable::unclosedQuoteNamesItsLine()
{
    const auto table = CsvTable::parse("a,b\n1,2\n3,\"open\n4,5\n");
    QVERIFY(!table.ok());
    QCOMPARE(table.error().kind, CsvTable::Error::Kind::UnclosedQuote);
    QCOMPARE(table.error().line, 3);
}

void TestCsvTable::headerMatchesByName()
{
    const auto table = CsvTable::parse(" frequency ;Extra;NAME;Name\n");
    QVERIFY(table.ok());
    // Each inner list holds the spellings accepted for one wanted column, and its index is what
    // column() and name() take.
    const QList<QStringList> names
        = {{u"Location"_qs}, {u"Name"_qs}, {u"Frequency"_qs, u"Rx Freq"_qs}};
    const CsvHeader header = CsvHeader::match(table.value(), 0, names);
    QCOMPARE(header.column(0), -1);
    // Case and surrounding spaces are ignored. Of NAME and Name the first one wins, and repeated()
    // reports the later one.
    QCOMPARE(header.column(1), 2);
    QCOMPARE(header.column(2), 0);
    QCOMPARE(header.name(1), u"NAME"_qs);
    QCOMPARE(header.matched(), 2);
    QCOMPARE(header.repeated(), u"Name"_qs);
    QCOMPARE(header.columnCount(), 4);
}

void TestCsvTable::notesAreGroupedAndBounded()
{
    Workspace workspace;
    using Kind = ImportNote::Kind;
    QList<ImportNote> notes;
    notes.append({Kind::Changed, 1, 2, u"Name"_qs, u"CALLING"_qs, u"shortened"_qs});
    // These 71 notes differ only in row, line and value, so they collapse into one range of lines
    // without the values.
    for (int row = 130; row <= 200; ++row)
        notes.append({Kind::Refused, row, row + 1, u"Location"_qs, QString::number(row),
            u"not a channel"_qs});
    notes.append({Kind::Refused, 202, 203, {}, {}, u"short"_qs});
    notes.append({Kind::Refused, 204, 205, {}, {}, u"short"_qs});
    const QStringList expected = {u"Lines 131-201, Location: not a channel"_qs,
        u"2 rows, short: lines 203, 205"_qs, u"Line 2, Name \"CALLING\": shortened"_qs};
    QCOMPARE(ImportNotes::summary(workspace, notes, 0), expected);
    QCOMPARE(ImportNotes::summary(workspace, notes, 3), expected);
    // The closing line counts towards the limit: of two lines allowed, one shows a group and the
    // other stands for the remaining two. A limit of 0 means no limit.
    QCOMPARE(ImportNotes::summary(workspace, notes, 2),
        QStringList({expected[0], u"... and 2 more lines"_qs}));
}

QTEST_GUILESS_MAIN(TestCsvTable)
#include "test_csv_table.moc"
