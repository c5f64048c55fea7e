/*
 * Reads settings from data files with zr47ctl settings, changes them with zr47ctl set, and checks
 * both the printed text and the bytes stored. init() saves a fresh default.dat for each test, and
 * settingsOf() turns printed lines into a map, so a test can compare what it gave with what the
 * program shows afterwards. set treats its assignments as one job: if one is refused, nothing is
 * saved and the exit code is 2. Values that get rounded, padded or limited are named on the error
 * stream and give exit code 3.
 */
#include "cli_run.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"
#include "model/settings/settings_script.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// zr47ctl settings and set, run as the real binary on data files.
class TestCliSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void settingsOfTheDefaultImage_data();
    void settingsOfTheDefaultImage();
    void setRoundTrips();
    void setStoresInTheDialogsOrder();
    void refusedValuesChangeNoFile_data();
    void refusedValuesChangeNoFile();
    void valuesStoredOtherwiseAreSaid();
    void choicesOfEveryKey();

private:
    using Run = CliRun;
    static Run zr47ctl(const QStringList &arguments) { return runZr47ctl(arguments); }
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }
    QMap<QString, QString> settingsOf(const QString &file, const QString &lang = u"en"_qs) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Cuts each line at its first tab into key and value; a key with nothing after the tab stays in
// the map with an empty value. The exit code is not looked at here, so a failed run shows up as a
// map that lacks keys.
QMap<QString, QString> TestCliSettings::settingsOf(const QString &file, const QString &lang) const
{
    QMap<QString, QString> values;
    const Run run = zr47ctl({u"settings"_qs, file, u"--lang"_qs, lang});
    for (const QString &line : run.out.split(u'\n', Qt::SkipEmptyParts))
        values.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));
    return values;
}

void TestCliSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(saveDataFile(path("default.dat"), defaultImage()));
}

void TestCliSettings::settingsOfTheDefaultImage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected"); // lines 1..7, vfo-a.freq..tx-tone, keys
    QTest::newRow("English") << u"en"_qs
                             << QStringList {u"battery-save\tOn"_qs, u"tot\t3m"_qs,
                                    u"scan-mode\tTime Operation"_qs, u"beep\tOn"_qs,
                                    u"voice\tOn"_qs, u"apo\tOff"_qs, u"work-mode\tChannel-No."_qs,
                                    u"vfo-a.freq\t400.02500"_qs, u"vfo-a.step\t25K"_qs,
                                    u"vfo-a.power\tHigh"_qs, u"vfo-a.rx-tone\tNone"_qs,
                                    u"key-p1\tChange A/B Freq"_qs, u"key-p3\tFM Radio"_qs};
    QTest::newRow("Chinese") << u"zh"_qs
                             << QStringList {u"battery-save\t开"_qs, u"tot\t3分"_qs,
                                    u"scan-mode\t时间扫描"_qs, u"beep\t开"_qs, u"voice\t开"_qs,
                                    u"apo\t关"_qs, u"work-mode\t信道号"_qs,
                                    u"vfo-a.freq\t400.02500"_qs, u"vfo-a.step\t25K"_qs,
                                    u"vfo-a.power\t高"_qs, u"vfo-a.rx-tone\t无"_qs,
                                    u"key-p1\tA/B 频段切换"_qs, u"key-p3\t收音机"_qs};
}

void TestCliSettings::settingsOfTheDefaultImage()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);
    const Run run = zr47ctl({u"settings"_qs, path("default.dat"), u"--lang"_qs, lang});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QStringList keys;
    for (const QString &line : lines)
        keys.append(line.section(u'\t', 0, 0));
    // The keys have to match in order as well as in name. The literal list below pins the first
    // fifteen, so a change in SettingsScript::keys() itself is noticed too.
    QCOMPARE(keys, SettingsScript::keys());
    QCOMPARE(keys.mid(0, 15).join(u' '),
        u"battery-save tot scan-mode beep voice apo work-mode vox-gain vox-delay channel-display "
        "vox-inhibit poweron-display message password-on password"_qs);
    QCOMPARE(keys.last(), u"dt16"_qs);
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line));
    // These four hold under both languages: the on and off of such keys are not translated, unlike
    // the On and Off of a list such as beep, and an empty text still prints its key and the tab.
    QVERIFY(lines.contains(u"message\t"_qs));
    QVERIFY(lines.contains(u"vox-inhibit\ton"_qs));
    QVERIFY(lines.contains(u"user-tones\ton"_qs));
    QVERIFY(lines.contains(u"qt01\t"_qs));
}

// What settings prints, set takes back in either language, and the file does not change.
void TestCliSettings::setRoundTrips()
{
    const QMap<QString, QString> chinese = settingsOf(path("default.dat"), u"zh"_qs);
    QStringList assignments {u"set"_qs, path("default.dat"), u"-o"_qs, path("same.dat")};
    // A QMap runs in the order of its keys, so the assignments arrive sorted by name and not in
    // the order settings prints them.
    for (auto it = chinese.begin(); it != chinese.end(); ++it)
        assignments.append(it.key() + u'=' + it.value());
    const Run run = zr47ctl(assignments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    // The values went in as Chinese words and are read back in English, so this compares what was
    // stored and not the words.
    QCOMPARE(settingsOf(path("same.dat")), settingsOf(path("default.dat")));

    // The three values reported are password 12, stored as 1200, frequency 145.0031, stored as
    // 145.00000, and tone 88.55, stored as 88.6. The upper-case AB-1 and the padded 007 also
    // differ from what is typed here, but are not reported.
    const QStringList changes = {u"tot=7m"_qs, u"vfo-b.freq=145.0031"_qs, u"vfo-b.step=12.5K"_qs,
        u"vfo-a.tx-tone=D023N"_qs, u"message=ab-1"_qs, u"password=12"_qs, u"password-on=on"_qs,
        u"poweron-display=Batt Voltage"_qs, u"key-p4=1750Hz"_qs, u"qt02=88.55"_qs, u"dt16=7"_qs,
        u"user-tones=off"_qs};
    // The password is padded, the frequency and the user tone rounded: each said, exit 3.
    const Run changed = zr47ctl(
        QStringList {u"set"_qs, path("default.dat"), u"-o"_qs, path("new.dat")} + changes);
    QCOMPARE(changed.exitCode, 3);
    QCOMPARE(changed.err.count(u" stored as "_qs), 3);
    const QMap<QString, QString> shown = settingsOf(path("new.dat"));
    const QList<std::pair<QString, QString>> expected = {{u"tot"_qs, u"7m"_qs},
        {u"vfo-b.freq"_qs, u"145.00000"_qs}, {u"vfo-b.step"_qs, u"12.5K"_qs},
        {u"vfo-a.tx-tone"_qs, u"D023N"_qs}, {u"message"_qs, u"AB-1"_qs},
        {u"password"_qs, u"1200"_qs}, {u"password-on"_qs, u"on"_qs},
        {u"poweron-display"_qs, u"Batt Voltage"_qs}, {u"key-p4"_qs, u"1750Hz"_qs},
        {u"qt02"_qs, u"88.6"_qs}, {u"dt16"_qs, u"007"_qs}, {u"user-tones"_qs, u"off"_qs}};
    for (const auto &[key, text] : expected)
        QCOMPARE(shown.value(key), text);
    QCOMPARE(loadDataFile(path("default.dat")).value(), defaultImage());
}

// The user tone table is stored before the optional features: a VFO may use a slot defined in
// the same command, and the copy at 0xEB5 takes the new enable flag.
void TestCliSettings::setStoresInTheDialogsOrder()
{
    // Without -o, set saves into the file it was given, which is why order.dat is both named in
    // the command and read back below.
    QFile::copy(path("default.dat"), path("order.dat"));
    // The receive tone names slot 3 before qt03 defines it on the command line. Stored in the
    // order typed, it would point to a slot that is still undefined.
    const Run run = zr47ctl({u"set"_qs, path("order.dat"), u"vfo-a.rx-tone=QT003"_qs,
        u"qt03=123.4"_qs, u"user-tones=off"_qs});
    // A receive tone takes a transmit tone with it, as the dialog stores them.
    QCOMPARE(run.err, u"zr47ctl: vfo-a.tx-tone: stored as \"67.0\" (was \"None\")\n"_qs);
    QCOMPARE(run.exitCode, 3);
    const MemoryImage image = loadDataFile(path("order.dat")).value();
    QCOMPARE(image.at(0xE97), quint8(0x4E));
    // Must equal the byte at 0xE97: if the optional features were stored before the user tones,
    // this copy would keep the old flag.
    QCOMPARE(image.at(0xEB7), quint8(0x4E));
    // Each slot takes three bytes from 0xF00 on, so slot 3 begins at 0xF00 + 2 * 3 = 0xF06. The
    // first two bytes hold the digits 1234 of 123.4 Hz and the third holds the slot number.
    QCOMPARE(image.read(0xF06, 3), QByteArray::fromHex("123403"));
    // The refusal test below stores QT001 as 50, so QT003 is 50 + 2 = 52.
    QCOMPARE(image.at(0xE1C + 6), 52);
}

void TestCliSettings::refusedValuesChangeNoFile_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown key") << u"colour=red"_qs << u"colour: unknown key"_qs;
    QTest::newRow("no value") << u"tot"_qs << u"usage"_qs;
    QTest::newRow("not an entry") << u"tot=9m"_qs
                                  << u"tot: \"9m\" is not an entry of its list; allowed: Off, 1m, "
                                     u"2m, 3m, 4m, 5m, 6m, 7m"_qs;
    // With 313 entries the list is not printed in full: the message gives the first and last ones
    // and the count.
    QTest::newRow("not a tone") << u"vfo-a.tx-tone=88"_qs
                                << u"vfo-a.tx-tone: \"88\" is not an entry of its list; allowed: "
                                   u"None, 67.0, 69.3, 71.9, 74.4, 77.0 ... DT015I, DT016I "
                                   u"(313 entries)"_qs;
    QTest::newRow("empty list text") << u"poweron-display="_qs << u"poweron-display:"_qs;
    // The digit 1 is no word for On, although valuesStoredOtherwiseAreSaid() shows that this same
    // key accepts false.
    QTest::newRow("list of On and Off") << u"beep=1"_qs << u"beep: \"1\" is not an entry"_qs;
    QTest::newRow("on or off") << u"vox-inhibit=1"_qs
                               << u"vox-inhibit: the value must be on or off"_qs;
    QTest::newRow("frequency letters")
        << u"vfo-a.freq=145MHz"_qs << u"vfo-a.freq: \"145MHz\" cannot"_qs;
    QTest::newRow("frequency too long") << u"vfo-a.freq=145.000000"_qs << u"vfo-a.freq:"_qs;
    QTest::newRow("message point") << u"message=A.B"_qs << u"message:"_qs;
    QTest::newRow("message too long")
        << u"message=ABCDEF"_qs
        << u"message: \"ABCDEF\" cannot be typed into this box; allowed: at most 5 characters of "
           u"0-9A-Z_ -"_qs;
    QTest::newRow("password letters") << u"password=12a"_qs << u"password:"_qs;
    QTest::newRow("lone point") << u"qt01=."_qs
                                << u"qt01: \".\" is not a valid value; allowed: a frequency "
                                   u"60.0-260.0 Hz, or empty"_qs;
    QTest::newRow("not octal") << u"dt01=8"_qs
                               << u"dt01: \"8\" cannot be typed into this box; allowed: up to 3 "
                                  u"octal digits (0-7), or empty"_qs;
    // The user tone slots end at 16, so this fails as an unknown key and not as a bad value.
    QTest::newRow("slot 17") << u"qt17=88.5"_qs << u"qt17: unknown key"_qs;
    // The name has the form of a list entry; it is refused because no tone is defined in that
    // slot.
    QTest::newRow("undefined user tone")
        << u"vfo-b.tx-tone=DT005I"_qs << u"vfo-b.tx-tone: Nonstandard CTS/DCS is invalid"_qs;
    // The message names vfo-a.rx-tone and not qt01: a slot may be emptied, but here VFO A would be
    // left receiving on an undefined tone.
    QTest::newRow("tone emptied in the same command")
        << u"qt01="_qs << u"vfo-a.rx-tone: Nonstandard CTS/DCS is invalid"_qs;
}

void TestCliSettings::refusedValuesChangeNoFile()
{
    QFETCH(QString, assignment);
    QFETCH(QString, message);
    MemoryImage image = defaultImage();
    // User tone 1 is set to 88.5 Hz and VFO A receives on it, in the same three-byte form as
    // above. The data row that empties qt01 needs a slot in use.
    image.write(0xF00, QByteArray::fromHex("088501"));
    image.set(0xF50, 0xFE); // slot 1 defined
    image.set(0xE1C + 6, 50); // VFO A receives on QT001
    image.set(0xE1C + 9, 0x69);
    QVERIFY(saveDataFile(path("keep.dat"), image));
    QFile file(path("keep.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // Two acceptable values come before the one under test, so a command that saved as it went
    // along would leave a changed file behind.
    const Run run = zr47ctl({u"set"_qs, path("keep.dat"), u"beep=Off"_qs, u"vfo-a.rx-tone=QT001"_qs,
        assignment, u"-o"_qs, path("out.dat")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(message) || run.err.contains(message), qPrintable(run.err));
    // A refusal prints exactly one line, even where it lists the allowed values.
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY(!QFile::exists(path("out.dat")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// A value the dialogs' rules store otherwise than given is said, and the command exits 3
// with the file saved as the dialogs would have stored it.
void TestCliSettings::valuesStoredOtherwiseAreSaid()
{
    // qt01 goes beyond the range 60.0-260.0 Hz and is held at its upper end. A transmit tone of
    // None does not stay beside a receive tone, so it becomes 67.0; tot is stored as given and not
    // mentioned.
    const Run run
        = zr47ctl({u"set"_qs, path("default.dat"), u"qt01=746.5"_qs, u"vfo-b.rx-tone=141.3"_qs,
            u"vfo-b.tx-tone=None"_qs, u"tot=5m"_qs, u"-o"_qs, path("out.dat")});
    QCOMPARE(run.exitCode, 3);
    // qt01 is typed first but reported last, so the messages do not follow the order of the
    // command line. The wording differs from the "was" message above, as here the transmit tone
    // was given in the command.
    QCOMPARE(run.err,
        u"zr47ctl: vfo-b.tx-tone: \"None\" stored as \"67.0\"\n"
        u"zr47ctl: qt01: \"746.5\" stored as \"260.0\"\n"_qs);
    const QMap<QString, QString> stored = settingsOf(path("out.dat"));
    QCOMPARE(stored.value(u"qt01"_qs), u"260.0"_qs);
    QCOMPARE(stored.value(u"tot"_qs), u"5m"_qs);
    // List entries match without regard to case, and false stands for Off. Neither counts as
    // stored otherwise, so the exit code is 0.
    QCOMPARE(zr47ctl({u"set"_qs, path("out.dat"), u"tot=5M"_qs, u"beep=false"_qs}).exitCode, 0);
}

// Every key of `settings` with what it takes, as lines and as JSON.
void TestCliSettings::choicesOfEveryKey()
{
    // No data file is named: the choices belong to the keys and not to a radio's contents.
    const Run lines = zr47ctl({u"settings"_qs, u"--choices"_qs});
    QCOMPARE(lines.exitCode, 0);
    QStringList keys;
    for (const QString &line : lines.out.split(u'\n', Qt::SkipEmptyParts))
        keys.append(line.section(u'\t', 0, 0));
    QCOMPARE(keys, SettingsScript::keys());
    // The newlines on both sides pin the text to one whole line, so a longer key ending in tot or
    // a longer list would not match.
    QVERIFY(lines.out.contains(u"\ntot\tOff, 1m, 2m, 3m, 4m, 5m, 6m, 7m\n"_qs));
    QVERIFY(lines.out.contains(u"\nvox-inhibit\ton, off\n"_qs));
    QVERIFY(lines.out.contains(u"\ndt16\tup to 3 octal digits (0-7), or empty\n"_qs));
    QVERIFY(zr47ctl({u"settings"_qs, u"--choices"_qs, u"--lang"_qs, u"zh"_qs})
                .out.contains(u"\ntot\t关, 1分"_qs));

    const Run json = zr47ctl({u"settings"_qs, u"--choices"_qs, u"--json"_qs});
    const QJsonObject choices
        = QJsonDocument::fromJson(json.out.toUtf8())[u"choices"_qs].toObject();
    // The members of a JSON object carry no order to check, so their number is compared with that
    // of the keys.
    QCOMPARE(choices.size(), SettingsScript::keys().size());
    // The same 313 entries that the message refusing vfo-a.tx-tone=88 counts.
    QCOMPARE(choices[u"vfo-a.rx-tone"_qs][u"entries"_qs].toArray().size(), 313);
    const QJsonObject frequency = choices[u"vfo-b.freq"_qs].toObject();
    QCOMPARE(frequency[u"kind"_qs].toString(), u"frequency"_qs);
    QCOMPARE(frequency[u"minimum"_qs].toDouble(), 100.0);
    QCOMPARE(frequency[u"unit"_qs].toString(), u"MHz"_qs);
    // The same limit that refuses the six letters of ABCDEF.
    QCOMPARE(choices[u"message"_qs][u"maxLength"_qs].toInt(), 5);
}

QTEST_GUILESS_MAIN(TestCliSettings)
#include "test_cli_settings.moc"
