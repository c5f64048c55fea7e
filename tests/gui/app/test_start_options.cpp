/*
 * Runs whole command lines through StartOptions::parse() and checks what comes back: the outcome,
 * the data file, the language and the printed text. parse_data() builds one row per command line,
 * and Qt Test calls parse() once for each. A row hands over nothing but its argument list, so rows
 * can be added or moved freely.
 */
#include "gui/app/start_options.h"
#include "model/common/build_info.h"

#include <QTest>

// zr47's command line, parsed as main() parses it before any window exists.
class TestStartOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

using Outcome = StartOptions::Outcome;
// Lets a QVariant hold an Outcome, which the "outcome" column needs to store the value and compare
// it later.
Q_DECLARE_METATYPE(Outcome)

void TestStartOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("language"); // -1: none given
    QTest::addColumn<QString>("text"); // contained in the printed text

    // Puts the program name in front, as in argv, so a row lists just what a user types after it.
    const auto row = [](const char *name, const QStringList &arguments, Outcome outcome,
                         const QString &file, int language, const QString &text) {
        QTest::newRow(name) << (QStringList {u"zr47"_qs} + arguments) << outcome << file << language
                            << text;
    };
    row("nothing", {}, Outcome::Start, {}, -1, {});
    row("a data file", {u"radio.dat"_qs}, Outcome::Start, u"radio.dat"_qs, -1, {});
    row("English", {u"--lang"_qs, u"en"_qs}, Outcome::Start, {}, 0, {});
    row("Chinese after the file", {u"radio.dat"_qs, u"--lang=zh"_qs}, Outcome::Start,
        u"radio.dat"_qs, 1, {});
    row("help", {u"--help"_qs}, Outcome::Answer, {}, -1, u"Usage: zr47 [options] [file]\n"_qs);
    row("help lists --lang", {u"-h"_qs}, Outcome::Answer, {}, -1, u"--lang <CODE>"_qs);
    row("help names the languages", {u"-h"_qs}, Outcome::Answer, {}, -1,
        u"en (English), zh (中文)"_qs);
    row("version", {u"--version"_qs}, Outcome::Answer, {}, -1,
        u"zr47 "_qs + ProgramVersion + u'\n');
    row("unknown language", {u"--lang"_qs, u"fr"_qs}, Outcome::UsageError, {}, -1,
        u"--lang takes en, zh, de, es, ru, not \"fr\""_qs);
    row("upper-case language", {u"--lang"_qs, u"ZH"_qs}, Outcome::UsageError, {}, -1,
        u"not \"ZH\""_qs);
    row("language missing", {u"--lang"_qs}, Outcome::UsageError, {}, -1, u"--lang"_qs);
    row("two files", {u"a.dat"_qs, u"b.dat"_qs}, Outcome::UsageError, {}, -1,
        u"only one data file"_qs);
    // The toolkit's own options are left to the application object, with their values.
    row("toolkit options",
        {u"-platform"_qs, u"offscreen"_qs, u"--style=Fusion"_qs, u"-reverse"_qs, u"radio.dat"_qs},
        Outcome::Start, u"radio.dat"_qs, -1, {});
    // Any other unknown option is a usage error at once, before a display is needed.
    row("unknown option", {u"--bogus"_qs}, Outcome::UsageError, {}, -1,
        u"zr47: Unknown option 'bogus'."_qs);
}

void TestStartOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, language);
    QFETCH(QString, text);
    const StartOptions options = StartOptions::parse(arguments);
    QTEST(options.outcome, "outcome");
    QTEST(options.file, "file");
    // A missing language is turned into -1 to match the column, so a parser that fell back to 0
    // (English) without being asked would fail the rows without --lang.
    QCOMPARE(options.language.value_or(-1), language);
    // An empty `text` is contained in any string, so those rows do not check what is printed.
    QVERIFY2(options.text.contains(text), qPrintable(options.text));
}

// Runs on a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestStartOptions)
#include "test_start_options.moc"
