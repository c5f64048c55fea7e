/*
 * Runs the command-line tool on a fresh data file for each test and checks exit code, error text
 * and stored channels. The init step creates the file, a test changes it with one or more
 * commands, and the rows helper lists the channels again through the tool, so expectations are
 * compared with what was stored. Accepted commands exit with 0, or with 3 when a value was stored
 * in altered form. The refusal test is driven by a table and compares the file's bytes before and
 * after a command that must exit with 2.
 */
#include "cli_run.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// zr47ctl sort, batch and edit on a data file of a VHF radio (136-174 MHz): what they store,
// read back through `channels`, and the values they refuse without touching the file.
class TestCliChannelTools : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void batchThenSort();
    void batchTakesChineseEntries();
    void editChangesOnlyTheFieldsNamed();
    void refused_data();
    void refused();

private:
    // Rows 1..count of `zr47ctl channels` without the channel number.
    QStringList rows(int count) const;
    // The file that rows() reads; a test may point it at another file for a while, as init() sets
    // it again before the next test.
    QString m_file;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before every test function and every data row, so no test sees channels
// stored by another. If the comparison here fails, the test function is not run.
void TestCliChannelTools::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its directory and
    // files.
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(u"radio.dat"_qs);
    QCOMPARE(runZr47ctl({u"new"_qs, u"-o"_qs, m_file, u"--model"_qs, u"2"_qs}).exitCode, 0);
}

QStringList TestCliChannelTools::rows(int count) const
{
    const QStringList lines = runZr47ctl({u"channels"_qs, m_file}).out.split(u'\n');
    QStringList result;
    for (int row = 1; row <= count; ++row)
        result.append(lines.value(row).section(u',', 1));
    return result;
}

void TestCliChannelTools::batchThenSort()
{
    // Counting down from 146 in steps of 500 gives 146.0, 145.5 and 145.0 for channels 2 to 4; the
    // offset of -0.6 then makes the transmit side 145.4, 144.9 and 144.4. Only decode is given,
    // yet both tone columns read 88.5.
    const CliRun batch = runZr47ctl({u"batch"_qs, m_file, u"--channels"_qs, u"2-4"_qs, u"rx=146"_qs,
        u"rx-step=500"_qs, u"rx-order=down"_qs, u"tx=offset"_qs, u"offset=-0.6"_qs,
        u"decode=88.5"_qs, u"power=low"_qs, u"name=rpt"_qs});
    QCOMPARE(batch.exitCode, 0);
    QCOMPARE(batch.err, QString());
    const QString tail = u",88.5,88.5,Low,Wide,Yes,Off,Off,Off,Off,RPT"_qs;
    QCOMPARE(rows(4),
        (QStringList {u",,,,,,,,,,,"_qs, u"146.00000,145.40000"_qs + tail,
            u"145.50000,144.90000"_qs + tail, u"145.00000,144.40000"_qs + tail}));

    // Channel 1 is still empty here; the sort must move it behind the programmed channels, not
    // treat it as the lowest frequency.
    QCOMPARE(runZr47ctl({u"sort"_qs, m_file, u"--by"_qs, u"rx"_qs}).exitCode, 0);
    QCOMPARE(rows(4),
        (QStringList {u"145.00000,144.40000"_qs + tail, u"145.50000,144.90000"_qs + tail,
            u"146.00000,145.40000"_qs + tail, u",,,,,,,,,,,"_qs}));
    const QString sorted = m_dir->filePath(u"sorted.dat"_qs);
    // Only channels 1 and 2 take part: transmit 144.4 and 144.9 swap places, so 145.5 comes first
    // in the output file.
    QCOMPARE(runZr47ctl({u"sort"_qs, m_file, u"--by"_qs, u"tx"_qs, u"--descending"_qs,
                            u"--channels"_qs, u"1-2"_qs, u"-o"_qs, sorted})
                 .exitCode,
        0);
    const QString before = m_file;
    // rows() has no file parameter, so the member is switched to read the sorted copy.
    m_file = sorted;
    QCOMPARE(rows(3).first(), u"145.50000,144.90000"_qs + tail);
    m_file = before;
}

void TestCliChannelTools::batchTakesChineseEntries()
{
    const TextTable texts;
    const QString low = texts.text(TextId::Low, 1);
    const QString narrow = texts.text(TextId::Narrow, 1);
    const CliRun batch = runZr47ctl({u"batch"_qs, m_file, u"--channels"_qs, u"1"_qs, u"rx=145.5"_qs,
        u"power="_qs + low, u"bandwidth="_qs + narrow, u"encode=88.5"_qs, u"decode=无"_qs});
    QCOMPARE(batch.exitCode, 0);
    QCOMPARE(batch.err, QString());
    // With the channel number gone, fields 2 to 5 are decode, encode, power and bandwidth. Entries
    // typed in Chinese are listed in English, and an explicit encode stays apart from decode.
    QCOMPARE(rows(1).first().section(u',', 2, 5), u"None,88.5,Low,Narrow"_qs);
}

void TestCliChannelTools::editChangesOnlyTheFieldsNamed()
{
    QCOMPARE(runZr47ctl({u"batch"_qs, m_file, u"--channels"_qs, u"2-4"_qs, u"rx=146"_qs,
                            u"rx-step=500"_qs, u"name=rpt"_qs})
                 .exitCode,
        0);
    // Channel 3 lies between the two edited channels and must keep High power and equal
    // frequencies. The offset applies to each channel's own receive frequency: 146 gives 145.4,
    // 147 gives 146.4.
    QCOMPARE(runZr47ctl({u"edit"_qs, m_file, u"--channels"_qs, u"2,4"_qs, u"power=low"_qs,
                            u"offset=-0.6"_qs})
                 .exitCode,
        0);
    const QString tail = u",None,None,High,Wide,Yes,Off,Off,Off,Off,RPT"_qs;
    QCOMPARE(rows(4),
        (QStringList {u",,,,,,,,,,,"_qs,
            u"146.00000,145.40000,None,None,Low,Wide,Yes,Off,Off,Off,Off,RPT"_qs,
            u"146.50000,146.50000"_qs + tail,
            u"147.00000,146.40000,None,None,Low,Wide,Yes,Off,Off,Off,Off,RPT"_qs}));

    // A name shortened is said, the change stored, and the exit status is 3.
    const CliRun named
        = runZr47ctl({u"edit"_qs, m_file, u"--channels"_qs, u"3"_qs, u"name=MARINE16"_qs});
    QCOMPARE(named.exitCode, 3);
    QVERIFY2(
        named.err.contains(u"Channel 3, Name \"MARINE16\": shortened to 5 characters: MRN16"_qs),
        qPrintable(named.err));
    QCOMPARE(rows(3).last().section(u',', -1), u"MRN16"_qs);
}

void TestCliChannelTools::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // empty: the usage line

    // The file path is left out because it differs per run; refused() inserts it after the command
    // word.
    const QStringList batch = {u"batch"_qs, u"--channels"_qs, u"1-2"_qs};
    QTest::newRow("out of range") << batch + QStringList {u"rx=600"_qs}
                                  << u"rx: Frequency is out of range."_qs;
    QTest::newRow("offset of 100 MHz") << batch + QStringList {u"tx=offset"_qs, u"offset=100"_qs}
                                       << u"offset: Frequency is out of range."_qs;
    QTest::newRow("not typed into a box") << batch + QStringList {u"rx-step=abc"_qs}
                                          << u"rx-step: \"abc\" cannot be typed into this box"_qs;
    QTest::newRow("name with a sign the radio lacks") << batch
            + QStringList {u"name=a!b"_qs} << u"name: \"a!b\" cannot be typed into this box"_qs;
    QTest::newRow("not a list entry") << batch + QStringList {u"power=medium"_qs}
                                      << u"power: \"medium\" is not an entry of its list"_qs;
    QTest::newRow("not a tone") << batch + QStringList {u"decode=12.3"_qs}
                                << u"decode: \"12.3\" is not an entry of its list"_qs;
    QTest::newRow("unknown key") << batch + QStringList {u"foo=1"_qs} << u"foo: unknown key"_qs;
    QTest::newRow("range backwards")
        << QStringList {u"batch"_qs, u"--channels"_qs, u"5-2"_qs, u"rx=145"_qs} << QString();
    QTest::newRow("range past 128")
        << QStringList {u"batch"_qs, u"--channels"_qs, u"1-129"_qs, u"rx=145"_qs} << QString();
    // Unlike 600 above, 440 gets past the general frequency check and is refused only against the
    // band of this file's model.
    QTest::newRow("a fill outside the file's band")
        << batch + QStringList {u"rx=440"_qs}
        << u"Channel 1, Rx Freq \"440.00000\": outside the radio's band 136-174 MHz"_qs;
    QTest::newRow("sort key") << QStringList {u"sort"_qs, u"--by"_qs, u"freq"_qs} << QString();
    const QStringList edit = {u"edit"_qs, u"--channels"_qs, u"1,3-4"_qs};
    QTest::newRow("edit of a channel not programmed")
        << edit + QStringList {u"power=low"_qs}
        << u"Channel 1: not programmed: give it an Rx Freq to change it"_qs;
    QTest::newRow("edit outside the band")
        << edit + QStringList {u"rx=440"_qs}
        << u"Channel 1, Rx Freq \"440.00000\": outside the radio's band 136-174 MHz"_qs;
    // Giving rx avoids the "not programmed" refusal, so the bad word is what gets reported, here
    // for the last channel of 1,3-4.
    QTest::newRow("edit with a word of no list")
        << edit + QStringList {u"rx=145"_qs, u"bcl=maybe"_qs}
        << u"Channel 4, BCL \"maybe\": not one of the choices"_qs;
    QTest::newRow("edit of an unknown key")
        << edit + QStringList {u"colour=red"_qs} << u"colour: unknown key"_qs;
    QTest::newRow("edit of a channel list that is none")
        << QStringList {u"edit"_qs, u"--channels"_qs, u"1,,3"_qs, u"rx=145"_qs} << QString();
}

void TestCliChannelTools::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // QFETCH made a local copy, so the data table is not altered. Index 1 puts the path right
    // behind the command word.
    arguments.insert(1, m_file);
    const CliRun run = runZr47ctl(arguments);
    QCOMPARE(run.exitCode, 2);
    if (message.isEmpty())
        QVERIFY2(run.err.contains(u"usage"_qs, Qt::CaseInsensitive), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Reopening starts again at the beginning, so the whole file is compared, byte for byte.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

QTEST_GUILESS_MAIN(TestCliChannelTools)
#include "test_cli_channel_tools.moc"
