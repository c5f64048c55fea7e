#include "cli_run.h"
#include "model/formats/data_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// zr47ctl export --format yaml and apply, run as the real binary: a text edited by one line
// changes exactly what that line names, and a refused text says where, exits 2 and writes no
// file.
class TestCliText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneEditedLine_data();
    void oneEditedLine();
    void refusedTexts_data();
    void refusedTexts();
    void passwordOnlyOnRequest();
    void valuesStoredOtherwiseAreSaid();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QString read(const QString &file) const;
    void write(const QString &file, const QString &text) const;

    QTemporaryDir m_dir;
    QString m_text; // the export of base.dat
};

QString TestCliText::read(const QString &file) const
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
}

void TestCliText::write(const QString &file, const QString &text) const
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text.toUtf8());
}

// A base as the dialogs leave it: a store of the optional features, the keys and the user
// tones has been made once, so that the next store writes only what changed. (A value set to
// what it already is stores nothing, so TOT goes to 5m and back to its default 3m.)
void TestCliText::initTestCase()
{
    QVERIFY(saveDataFile(path("base.dat"), defaultImage()));
    const CliRun set = runZr47ctl(
        {u"set"_qs, path("base.dat"), u"tot=5m"_qs, u"key-p1=TDR"_qs, u"qt01=88.5"_qs});
    QCOMPARE(set.exitCode, 0);
    QCOMPARE(runZr47ctl({u"set"_qs, path("base.dat"), u"tot=3m"_qs}).exitCode, 0);
    const CliRun exported = runZr47ctl(
        {u"export"_qs, path("base.dat"), u"-o"_qs, path("base.yaml"), u"--format"_qs, u"yaml"_qs});
    QCOMPARE(exported.exitCode, 0);
    m_text = read(path("base.yaml"));
    QVERIFY(m_text.contains(u"\n  tot: 3m  # TOT\n"_qs));
}

void TestCliText::oneEditedLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("differences"); // the names zr47ctl diff gives values of
    QTest::newRow("list") << u"  tot: 3m  # TOT"_qs << u"  tot: 5m"_qs
                          << QStringList {u"TOT"_qs, u"0xEB8"_qs};
    QTest::newRow("check box") << u"  vox-inhibit: \"on\"  # VOX inhibit on Receive"_qs
                               << u"  vox-inhibit: false"_qs
                               << QStringList {u"VOX inhibit on Receive"_qs, u"0xEBA"_qs};
    QTest::newRow("VFO frequency") << u"  freq: 400.02500  # Current"_qs << u"  freq: 145.5"_qs
                                   << QStringList {u"VFO A Current"_qs};
    QTest::newRow("key") << u"  p2: TDR  # P2"_qs << u"  p2: FM Radio"_qs << QStringList {u"P2"_qs};
    QTest::newRow("user tone") << u"  qt03: \"\"  # QT003"_qs << u"  qt03: 100"_qs
                               << QStringList {u"QT003"_qs};
    QTest::newRow("message") << u"  message: \"\"  # Dis. Information"_qs << u"  message: hi"_qs
                             << QStringList {u"Dis. Information"_qs};
    QTest::newRow("a line removed") << u"  beep: \"On\"  # Beep"_qs << QString() << QStringList {};
}

void TestCliText::oneEditedLine()
{
    QFETCH(QString, line);
    QFETCH(QString, edited);
    QFETCH(QStringList, differences);
    QString text = m_text;
    const qsizetype at = text.indexOf(line + u'\n');
    QVERIFY(at >= 0);
    text.replace(at, line.size() + 1, edited.isEmpty() ? QString() : edited + u'\n');
    write(path("edited.yaml"), text);
    const CliRun applied = runZr47ctl({u"apply"_qs, path("edited.yaml"), u"--onto"_qs,
        path("base.dat"), u"-o"_qs, path("edited.dat")});
    QCOMPARE(applied.err, QString());
    QCOMPARE(applied.exitCode, 0);
    const CliRun diff = runZr47ctl({u"diff"_qs, path("base.dat"), path("edited.dat")});
    QStringList names; // each line is "NAME: OLD -> NEW"
    for (const QString &difference : diff.out.split(u'\n', Qt::SkipEmptyParts))
        names.append(difference.section(u": "_qs, 0, 0));
    QCOMPARE(names, differences);
}

void TestCliText::refusedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error"); // after "FILE:"
    QTest::newRow("unknown key") << u"model: 4\noptions:\n  tot: 3m\n  to: 3m\n"_qs
                                 << u"4:3: options.to: unknown key; allowed: battery-save, tot, "
                                    u"scan-mode, beep, voice, apo, work-mode, vox-gain, "
                                    u"vox-delay, channel-display, vox-inhibit, poweron-display, "
                                    u"message, password-on, password"_qs;
    QTest::newRow("bad value")
        << u"vfo-b:\n  step: 12.5\n"_qs
        << u"2:9: vfo-b.step: \"12.5\" is not an entry of its list; allowed: 2.5K, 5K, "
           u"6.25K, 10K, 12.5K, 25K, 37.5K, 50K"_qs;
    QTest::newRow("repeated key") << u"model: 4\nmodel: 4\n"_qs
                                  << u"2:1: model: given twice, first on line 1"_qs;
    QTest::newRow("repeated channel")
        << u"channels:\n  - number: 3\n    rx: 145.5\n  - number: 3\n    rx: 146\n"_qs
        << u"4:5: channel 3: given twice, first on line 2"_qs;
    QTest::newRow("YAML syntax") << u"keys:\n  p1: [TDR\n"_qs
                                 << u"3:1: a \"[\" is not closed by a \"]\""_qs;
    // What a text holds is shown escaped and cut: no escape sequence, bell or reordering
    // reaches the terminal, and a value of a megabyte is a short line.
    QTest::newRow("controls in a key")
        << u"options:\n  \"\\e[31mto\\a\\u202E\": 3m\n"_qs
        << u"2:3: options.\\x1B[31mto\\x07\\u202E: unknown key; allowed: battery-save, tot, "
           u"scan-mode, beep, voice, apo, work-mode, vox-gain, vox-delay, channel-display, "
           u"vox-inhibit, poweron-display, message, password-on, password"_qs;
    QTest::newRow("a huge value") << u"vfo-b:\n  step: "_qs + QString(1000000, u'9') + u'\n'
                                  << u"2:9: vfo-b.step: \""_qs + QString(40, u'9')
            + u"…\" is not an entry of its list; allowed: 2.5K, 5K, 6.25K, 10K, 12.5K, 25K, "
              u"37.5K, 50K"_qs;
}

void TestCliText::refusedTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    write(path("refused.yaml"), text);
    const CliRun applied
        = runZr47ctl({u"apply"_qs, path("refused.yaml"), u"-o"_qs, path("refused.dat")});
    QCOMPARE(applied.exitCode, 2);
    QCOMPARE(applied.err, u"zr47ctl: "_qs + path("refused.yaml") + u':' + error + u'\n');
    QVERIFY(!QFile::exists(path("refused.dat")));
}

// Without --with-password the text has no password, and applying it keeps the base's digits.
void TestCliText::passwordOnlyOnRequest()
{
    const CliRun set = runZr47ctl(
        {u"set"_qs, path("base.dat"), u"password=2468"_qs, u"-o"_qs, path("secret.dat")});
    QCOMPARE(set.exitCode, 0);
    for (const bool withPassword : {false, true}) {
        QStringList arguments = {u"export"_qs, path("secret.dat"), u"-o"_qs, path("secret.yaml"),
            u"--format"_qs, u"yaml"_qs};
        if (withPassword)
            arguments.append(u"--with-password"_qs);
        QCOMPARE(runZr47ctl(arguments).exitCode, 0);
        QCOMPARE(read(path("secret.yaml")).contains(u"\n  password: \"2468\"  # PassWord:\n"_qs),
            withPassword);
        const CliRun applied = runZr47ctl({u"apply"_qs, path("secret.yaml"), u"--onto"_qs,
            path("base.dat"), u"-o"_qs, path("applied.dat")});
        QCOMPARE(applied.exitCode, 0);
        const CliRun diff = runZr47ctl({u"diff"_qs, path("secret.dat"), path("applied.dat")});
        QCOMPARE(diff.out.contains(u"PassWord: "_qs), !withPassword);
    }
}

// A value the rules store otherwise than the text gives it is a line at its place, after the
// file is written, and the exit status is 3; an export gives back what was stored.
void TestCliText::valuesStoredOtherwiseAreSaid()
{
    write(path("otherwise.yaml"),
        u"user-tones:\n  qt01: 746.5\nchannels:\n  - number: 4\n    rx: 446.1\n"
        u"    name: abcdefgh\n"_qs);
    const CliRun applied = runZr47ctl({u"apply"_qs, path("otherwise.yaml"), u"--onto"_qs,
        path("base.dat"), u"-o"_qs, path("otherwise.dat")});
    QCOMPARE(applied.exitCode, 3);
    const QString prefix = u"zr47ctl: "_qs + path("otherwise.yaml") + u':';
    const QStringList lines = applied.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], prefix + u"2:9: qt01: \"746.5\" stored as \"260.0\""_qs);
    QVERIFY2(lines[1].startsWith(prefix + u"6:11: channel 4 name: \"abcdefgh\" stored as \""_qs),
        qPrintable(lines[1]));
    QCOMPARE(runZr47ctl({u"export"_qs, path("otherwise.dat"), u"-o"_qs, path("stored.yaml"),
                            u"--format"_qs, u"yaml"_qs})
                 .exitCode,
        0);
    QVERIFY(read(path("stored.yaml")).contains(u"\n  qt01: \"260.0\"  # QT001\n"_qs));
}

QTEST_GUILESS_MAIN(TestCliText)
#include "test_cli_text.moc"
