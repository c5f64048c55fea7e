#include "model/texts/outside_text.h"

#include <QTest>

// Text from files, radio texts and arguments as messages and the terminal show it: nothing it
// holds acts on the terminal or the line, and a field is short.
class TestOutsideText : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreCutAndEscaped_data();
    void fieldsAreCutAndEscaped();
    void namesAreEscapedWhole();
};

void TestOutsideText::fieldsAreCutAndEscaped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << u"CALLING"_qs << u"CALLING"_qs;
    QTest::newRow("control characters")
        << u"a\tb\nc\rd\x1b[31me\a"_qs << u"a\\tb\\nc\\rd\\x1B[31me\\x07"_qs;
    QTest::newRow("bidirectional controls")
        << u"\u202eexe.txt\u2066x\u2069\u200f"_qs << u"\\u202Eexe.txt\\u2066x\\u2069\\u200F"_qs;
    QTest::newRow("line separators and C1 controls")
        << u"a\u2028b\u2029c\u009bd"_qs << u"a\\u2028b\\u2029c\\x9Bd"_qs;
    QTest::newRow("a format character beyond the first plane")
        << QString::fromUcs4(U"tag\U000E0041", 4) << u"tag\\U000E0041"_qs;
    QTest::newRow("Chinese and accents stay") << u"信道 é"_qs << u"信道 é"_qs;
    QTest::newRow("cut at 40") << QString(50, u'N') << QString(40, u'N') + u'…';
    QTest::newRow("exactly 40") << QString(40, u'N') << QString(40, u'N');
    QTest::newRow("cut by characters, not halves of one")
        << QString(39, u'N') + QString::fromUcs4(U"\U0001F4FB\U0001F4FB", 2)
        << QString(39, u'N') + QString::fromUcs4(U"\U0001F4FB", 1) + u'…';
}

void TestOutsideText::fieldsAreCutAndEscaped()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);
    QCOMPARE(OutsideText::field(field), shown);
}

// A file name is shown whole, however long, and a newline in it cannot start a line of its
// own.
void TestOutsideText::namesAreEscapedWhole()
{
    const QString folder = QString(60, u'd');
    QCOMPARE(OutsideText::name(u"/tmp/"_qs + folder + u"/a\nzr47ctl: b.dat"_qs),
        u"/tmp/"_qs + folder + u"/a\\nzr47ctl: b.dat"_qs);
}

QTEST_GUILESS_MAIN(TestOutsideText)
#include "test_outside_text.moc"
