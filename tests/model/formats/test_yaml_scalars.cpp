/*
 * Feeds sample texts to the two YamlScalars predicates and compares the answers with a table. Qt
 * Test runs the _data slot first and then the test slot once per row, handing over the columns by
 * name. The two flags are separate answers: a row may count as a non-string without being a plain
 * decimal, but no row has the reverse.
 */
#include "model/formats/yaml_scalars.h"

#include <QTest>

// Which values the radio text quotes: every plain scalar a YAML 1.1 or 1.2 reader would take
// as a boolean, null, number or date, and no other; and which figures stay plain numbers.
class TestYamlScalars : public QObject
{
    Q_OBJECT

private slots:
    void scalarsAsReadersTakeThem_data();
    void scalarsAsReadersTakeThem();
};

void TestYamlScalars::scalarsAsReadersTakeThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nonString");
    QTest::addColumn<bool>("plainDecimal");
    const auto row = [](const char *name, const char16_t *text, bool nonString, bool decimal) {
        QTest::newRow(name) << QString::fromUtf16(text) << nonString << decimal;
    };
    row("empty", u"", true, false);
    row("boolean word", u"On", true, false);
    row("null word", u"~", true, false);
    row("word", u"Wide", false, false);
    row("name beginning with a digit", u"4 Low", false, false);
    row("frequency", u"145.50000", true, true);
    row("whole number", u"9", true, true);
    row("zero", u"0", true, true);
    // A leading zero or a missing digit after the point costs only the plain-decimal flag: 047 and
    // 145. are still taken as non-strings, while 0 itself stays plain.
    row("leading zero", u"047", true, false);
    row("point without digits after it", u"145.", true, false);
    row("point alone", u".", true, false);
    row("signed", u"-5", true, false);
    row("signed point", u"+.5", true, false);
    row("sign alone", u"-", false, false);
    row("sign before a letter", u"-x1", false, false);
    row("hexadecimal", u"0x1F", true, false);
    row("base 60", u"1:30", true, false);
    row("underscores", u"1_000", true, false);
    row("exponent", u"1.5e+3", true, false);
    row("letter outside numbers", u"12g", false, false);
    row("date", u"2024-1-31", true, false);
    row("date and time", u"2024-01-31 10:00", true, false);
    // The day decides between this row and the next: 2024-1-3 makes a non-string even with am
    // after it, while 2024-1 am is text.
    row("date of one-digit month and day", u"2024-1-3 am", true, false);
    row("year and month only", u"2024-1 am", false, false);
    row("digits of another script", u"\u0663", false, false);
    // One final line break leaves 12 a figure; a second one makes it text under both checks.
    row("figure before a line break", u"12\n", true, true);
    row("figure between line breaks", u"12\n\n", false, false);
}

void TestYamlScalars::scalarsAsReadersTakeThem()
{
    QFETCH(QString, text);
    QFETCH(bool, nonString);
    QFETCH(bool, plainDecimal);
    QCOMPARE(YamlScalars::isTakenAsNonString(text), nonString);
    QCOMPARE(YamlScalars::isPlainDecimal(text), plainDecimal);
}

QTEST_GUILESS_MAIN(TestYamlScalars)
#include "test_yaml_scalars.moc"
