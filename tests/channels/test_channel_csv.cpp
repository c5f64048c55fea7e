/*
 * Checks ChannelCsv in both directions against a Workspace in memory. The import tests join a
 * header and a few lines into one byte array, import it into the workspace's channel table, then
 * read back the grid texts, the problems, the image bytes or the edit history. Expected rows use
 * the form of rowCells(): columns 1 to 12 joined by bars. The export tests start from rows written
 * into the grid; one sends 125 channels out and back and compares the records, the other pins one
 * exported line.
 */
#include "channel_test_rows.h"
#include "model/channels/channel_record.h"
#include "model/channels/channel_table.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_csv.h"
#include "test_images.h"

#include <QTest>

// Channel lists in CSV: each field of a line lands in the grid as typing it would, every
// field that cannot be taken is reported with its line, a bad file changes nothing, and an
// export imports to the same channel bytes.
class TestChannelCsv : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first to fill a table, then the plain slot once
    // per row.
    void lineBecomesChannel_data();
    void lineBecomesChannel();
    void linesThatGoNowhere_data();
    void linesThatGoNowhere();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void exportThenImportGivesTheSameChannelBytes();
    void exportWritesTheCommunityColumns();
};

namespace {

const QByteArray Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                          "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                          "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

// A line for channel 5 from the fields after Location and before URCALL.
QByteArray line(const char *fields)
{
    // `fields` must hold 16 fields, Name to Comment, so 15 separators. With the 5 in front and the
    // four empty fields after it, the line has 1 + 16 + 4 = 21.
    return "5," + QByteArray(fields) + ",,,,\n";
}

} // namespace

void TestChannelCsv::lineBecomesChannel_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("problems");
    // RX is fixed at 145.50000. `tones` holds two cells, receive then transmit, and `lists` seven,
    // which makes 1 + 1 + 2 + 7 + 1 = 12 columns.
    const auto row = [](const char *tx, const char *tones, const char *lists, const char *name) {
        return u"%1|%2|%3|%4|%5"_qs.arg(u"145.50000"_qs, QLatin1String(tx), QLatin1String(tones),
            QLatin1String(lists), QLatin1String(name));
    };
    // What the seven list columns read when the line leaves them open: an empty Power gives High,
    // an empty Skip keeps the channel in the scan (Yes).
    const char *plain = "High|Wide|Yes|Off|Off|Off|Off";
    // The Tone column is empty, so the 88.5 and 023 in the tone columns must not reach the grid.
    QTest::newRow("simplex") << line("AB1,145.500000,,0.000000,,88.5,88.5,023,NN,023,"
                                     "Tone->Tone,FM,5.00,,High,")
                             << row("145.50000", "None|None", plain, "AB1") << 0;
    // Offset is added to RX: 145.5 + 0.6 = 146.1.
    QTest::newRow("duplex +") << line(",145.5,+,0.6,,88.5,88.5,023,NN,023,,FM,,,,")
                              << row("146.10000", "None|None", plain, "") << 0;
    // Offset is taken from RX: 145.5 - 1.2 = 144.3.
    QTest::newRow("duplex -") << line(",145.5,-,1.2,,88.5,88.5,023,NN,023,,FM,,,,")
                              << row("144.30000", "None|None", plain, "") << 0;
    // With split, Offset holds the TX frequency itself and not a difference.
    QTest::newRow("split") << line(",145.5,split,435.025,,,,,,,,FM,,,,")
                           << row("435.02500", "None|None", plain, "") << 0;
    // The channel is still taken, with TX equal to RX, but the value is reported as one problem.
    QTest::newRow("duplex off") << line(",145.5,off,0,,,,,,,,FM,,,,")
                                << row("145.50000", "None|None", plain, "") << 1;
    // Tone sets the transmit tone alone, from rToneFreq; the 100.0 in cToneFreq is left out.
    QTest::newRow("Tone") << line(",145.5,,0,Tone,88.5,100.0,023,NN,023,,FM,,,,")
                          << row("145.50000", "None|88.5", plain, "") << 0;
    // TSQL takes both tones from cToneFreq, so the 88.5 in rToneFreq appears nowhere.
    QTest::newRow("TSQL") << line(",145.5,,0,TSQL,88.5,100,023,NN,023,,FM,,,,")
                          << row("145.50000", "100.0|100.0", plain, "") << 0;
    // The first polarity letter belongs to transmit, the second to receive: NR gives D023N on TX
    // and D023I on RX. Code 23 is padded to 023, and the 754 in RxDtcsCode is not used.
    QTest::newRow("DTCS") << line(",145.5,,0,DTCS,88.5,88.5,23,NR,754,,FM,,,,")
                          << row("145.50000", "D023I|D023N", plain, "") << 0;
    // Cross names transmit before the arrow and receive after it. TX takes 88.5 from rToneFreq; RX
    // takes 754 from RxDtcsCode, inverted by the R in second place.
    QTest::newRow("Cross Tone->DTCS")
        << line(",145.5,,0,Cross,88.5,100.0,023,NR,754,Tone->DTCS,FM,,,,")
        << row("145.50000", "D754I|88.5", plain, "") << 0;
    // The reverse case: TX takes 023 from DtcsCode with the first letter R, RX takes 100.0 from
    // cToneFreq.
    QTest::newRow("Cross DTCS->Tone")
        << line(",145.5,,0,Cross,88.5,100.0,023,RN,754,DTCS->Tone,FM,,,,")
        << row("145.50000", "100.0|D023I", plain, "") << 0;
    // Nothing stands before the arrow, yet the transmit cell reads 67.0 and no problem is
    // reported.
    QTest::newRow("Cross ->DTCS") << line(",145.5,,0,Cross,88.5,100.0,023,NN,754,->DTCS,FM,,,,")
                                  << row("145.50000", "D754N|67.0", plain, "")
                                  << 0; // the radio's rule
    // 88.6 is refused and not moved to the nearby 88.5; the channel arrives without tones.
    QTest::newRow("unknown tone") << line(",145.5,,0,Tone,88.6,88.5,023,NN,023,,FM,,,,")
                                  << row("145.50000", "None|None", plain, "") << 1;
    // A tone is a number rounded to a tenth of a hertz; anything else is refused.
    QTest::newRow("tone rounded") << line(",145.5,,0,Tone,+88.46,88.5,023,NN,023,,FM,,,,")
                                  << row("145.50000", "None|88.5", plain, "") << 0;
    // The field is refused as a whole, not read as 88.5 up to the letter.
    QTest::newRow("tone not a number") << line(",145.5,,0,Tone,88.5x,88.5,023,NN,023,,FM,,,,")
                                       << row("145.50000", "None|None", plain, "") << 1;
    QTest::newRow("NFM, Low, skipped")
        << line(",145.5,,0,,,,,,,,NFM,,S,Low,")
        << row("145.50000", "None|None", "Low|Narrow|No|Off|Off|Off|Off", "") << 0;
    QTest::newRow("Mid by word") << line(",145.5,,0,,,,,,,,FM,,,mid,")
                                 << row("145.50000", "None|None", "Mid|Wide|Yes|Off|Off|Off|Off",
                                        "")
                                 << 0;
    // This row and the next two give Power as a number, with or without the W: 4.0W is High, 2W is
    // Mid, 0.5 is Low.
    QTest::newRow("4 W is High") << line(",145.5,,0,,,,,,,,FM,,,4.0W,")
                                 << row("145.50000", "None|None", plain, "") << 0;
    QTest::newRow("2 W is Mid") << line(",145.5,,0,,,,,,,,FM,,,2W,")
                                << row("145.50000", "None|None", "Mid|Wide|Yes|Off|Off|Off|Off", "")
                                << 0;
    QTest::newRow("0.5 W is Low") << line(",145.5,,0,,,,,,,,FM,,,0.5,")
                                  << row("145.50000", "None|None", "Low|Wide|Yes|Off|Off|Off|Off",
                                         "")
                                  << 0;
    // A mode that cannot be taken costs one problem but not the channel, which stays Wide.
    QTest::newRow("AM is refused")
        << line(",145.5,,0,,,,,,,,AM,,,,") << row("145.50000", "None|None", plain, "") << 1;
    // Keys and values count in either case, and the remaining words pass without a problem.
    QTest::newRow("radio settings in the comment")
        << line(",145.5,,0,,,,,,,,FM,,,,BCL=ON VOX=on OPTION=COMPAND keep this")
        << row("145.50000", "None|None", "High|Wide|Yes|Off|On|On|Compand", "") << 0;
    // The quotes make the comma part of the name. Letters become capitals; the star, comma and
    // space drop out, and the whole name counts as one problem.
    QTest::newRow("name the radio cannot show")
        << line("\"ab*c, d\",145.5,,0,,,,,,,,FM,,,,")
        << row("145.50000", "None|None", plain, "ABCD") << 1;
    // 145.5031 moves down 0.6 kHz to 145.50250 without a problem, and TX follows the rounded RX.
    QTest::newRow("raster rounding")
        << line(",145.5031,,0,,,,,,,,FM,,,,")
        << u"145.50250|145.50250|None|None|High|Wide|Yes|Off|Off|Off|Off|"_qs << 0;
    // A TX that cannot be taken falls back to RX, with one problem; compare linesThatGoNowhere,
    // where a bad RX loses the line.
    QTest::newRow("TX outside the band")
        << line(",145.5,split,900,,,,,,,,FM,,,,") << row("145.50000", "None|None", plain, "") << 1;
}

void TestChannelCsv::lineBecomesChannel()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, cells);
    QFETCH(int, problems);
    Workspace ws;
    const auto imported
        = ChannelCsv::importChannels(ws.channelTable(), Header + line, u"Import"_qs);
    QVERIFY(imported.ok());
    // The line counts as a channel even when some of its fields were refused.
    QCOMPARE(imported.value().channels, 1);
    QCOMPARE(rowCells(ws.channelTable(), 5), cells);
    QVERIFY2(imported.value().problems.size() == problems,
        qPrintable(imported.value().problems.join(u'\n')));
    for (const QString &problem : imported.value().problems)
        QVERIFY2(problem.startsWith(u"Line 2, "), qPrintable(problem));
    // The whole import is one entry in the history, however many cells it wrote.
    QCOMPARE(ws.history().count(), 1);
}

void TestChannelCsv::linesThatGoNowhere_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("problem");
    const QByteArray rest = ",,145.5,,0,,,,,,,,FM,,,,,,,,\n";
    QTest::newRow("location 0") << "0" + rest << u"Line 2, Location \"0\": not a channel 1..128"_qs;
    QTest::newRow("location 129") << "129" + rest
                                  << u"Line 2, Location \"129\": not a channel 1..128"_qs;
    QTest::newRow("location text")
        << "x" + rest << u"Line 2, Location \"x\": not a channel 1..128"_qs;
    QTest::newRow("frequency outside the band") << QByteArray(
        "7,,950,,0,,,,,,,,FM,,,,,,,,\n") << u"Line 2, Frequency \"950\": outside the band"_qs;
    QTest::newRow("frequency text") << QByteArray("7,,abc,,0,,,,,,,,FM,,,,,,,,\n")
                                    << u"Line 2, Frequency \"abc\": not a frequency"_qs;
    // The message names both lines: the refused one in front, the one that already has the channel
    // at the end.
    QTest::newRow("channel twice") << "3" + rest + "3"
            + rest << u"Line 3, Location \"3\": the channel is already on line 2"_qs;
}

// A line that names no channel, or whose RX cannot be taken, leaves every channel as it was.
void TestChannelCsv::linesThatGoNowhere()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, problem);
    Workspace ws;
    ws.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    const auto imported
        = ChannelCsv::importChannels(ws.channelTable(), Header + lines, u"Import"_qs);
    QVERIFY(imported.ok());
    // The last problem is compared. On an empty list value() gets index -1 and returns an empty
    // string, so the comparison fails instead of reading past the list.
    QCOMPARE(imported.value().problems.value(imported.value().problems.size() - 1), problem);
    // Channel 7 is the one the bad frequencies name; 128 is the last channel, where a Location of
    // 129 would land if it were clamped.
    for (int channel : {7, 128})
        QCOMPARE(ws.image().read(ChannelRecord::address(channel), ChannelRecord::Size),
            programmedImage().read(ChannelRecord::address(channel), ChannelRecord::Size));
}

void TestChannelCsv::badFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    const QByteArray good = "1,,145.5,,0,,,,,,,,FM,,,,,,,,\n";
    QTest::newRow("empty") << QByteArray() << u"The file has no header line of a channel list."_qs;
    QTest::newRow("no header") << good << u"The file has no header line of a channel list."_qs;
    // Tone is the first column missing after Offset, and the message names it alone.
    QTest::newRow("missing column")
        << QByteArray("Location,Name,Frequency,Duplex,Offset\n1,,145.5,,0\n")
        << u"The header has no Tone column."_qs;
    // Other columns are missing here too, so this also pins that a repeated name is reported
    // first.
    QTest::newRow("repeated column") << QByteArray("Location,Frequency,Location\n")
                                     << u"The header names the Location column twice."_qs;
    // The good line stands ahead of the bad one, so the test would notice lines applied before the
    // whole file was checked.
    QTest::newRow("short line") << Header + good + "2,,145.5\n"
                                << u"Line 3 has 3 fields; the header has 21."_qs;
    // The quote runs on to the end of the file; the message gives the line where it opened.
    QTest::newRow("open quote")
        << Header + "1,\"AB,145.5,,0,,,,,,,,FM,,,,,,,,\n"
        << u"Line 2: a quoted field is not closed or is followed by text."_qs;
    QTest::newRow("text after quote")
        << Header + good + "2,\"AB\"C,145.5,,0,,,,,,,,FM,,,,,,,,\n"
        << u"Line 3: a quoted field is not closed or is followed by text."_qs;
    // C4 opens a two-byte sequence, but E3 is no continuation byte (80 to BF).
    QTest::newRow("not UTF-8") << Header + "1,\xC4\xE3,145.5,,0,,,,,,,,FM,,,,,,,,\n"
                               << u"The file is not UTF-8 text."_qs;
}

void TestChannelCsv::badFilesAreRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    Workspace ws;
    ws.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    const auto imported = ChannelCsv::importChannels(ws.channelTable(), file, u"Import"_qs);
    QVERIFY(!imported.ok());
    QCOMPARE(imported.error(), reason);
    // Refusal is all or nothing: the image is unchanged and no edit was recorded.
    QCOMPARE(ws.image(), programmedImage());
    QCOMPARE(ws.history().count(), 0);
}

// Channels made in this program, of every kind the grid can hold (offsets both ways, split,
// every tone kind, user tones, the three power levels, narrow, out of the scan, BCL, VOX,
// OPTION), exported and imported into a new image.
void TestChannelCsv::exportThenImportGivesTheSameChannelBytes()
{
    MemoryImage image = defaultImage();
    // Both workspaces start from this image, so QT003 and DT002N in the variants mean the same on
    // export and on import.
    image.set(0xE97, image.at(0xE97) | 0x80); // user tones on, every slot set
    image.write(0xF50, QByteArray(4, '\0'));
    Workspace ws;
    ws.replaceImage(image, Workspace::Replacement::Clean);
    ChannelTable &table = ws.channelTable();
    Workspace dealer;
    dealer.replaceImage(programmedImage());
    // The channels are copied as grid rows, not as bytes, so that this program writes their
    // records itself.
    table.writeRows(1, dealer.channelTable().rows(1, 128));
    // The pairs cover +0.6 MHz, -7.4 MHz, a split to another band, and TX equal to RX.
    const QStringList variants = {
        u"145.50000|146.10000|D023N|D023I|Mid|Narrow|No|Off|On|On|Compand|A-1"_qs,
        u"438.50000|431.10000|88.5|D754N|Low|Wide|Yes|Off|Off|Off|Scramble|Z"_qs,
        u"145.50000|435.02500|QT003|DT002N|High|Wide|Yes|Off|Off|Off|Off|USR"_qs,
        u"145.50625|145.50625|None|D125I|High|Wide|Yes|Off|Off|Off|Off|"_qs,
        u"145.50000|145.50000|100.0|100.0|High|Wide|Yes|Off|Off|Off|Off|"_qs,
    };
    // Bit 3 of +9 keeps what the record held; a new image holds empty records.
    table.clearRows(20, static_cast<int>(variants.size()));
    for (int i = 0; i < variants.size(); ++i)
        setRowCells(table, 20 + i, variants[i]);
    // Three of the 128 rows are emptied, which leaves the 125 expected below. Rows 20 to 24 were
    // filled again.
    table.clearRows(40, 3);
    const MemoryImage exported = ws.image();
    int count = 0;
    const QByteArray csv = ChannelCsv::exportChannels(table, &count);
    QCOMPARE(count, 125);

    Workspace fresh;
    fresh.replaceImage(image, Workspace::Replacement::Clean);
    const auto imported = ChannelCsv::importChannels(fresh.channelTable(), csv, u"Import"_qs);
    QVERIFY(imported.ok());
    QVERIFY2(
        imported.value().problems.isEmpty(), qPrintable(imported.value().problems.join(u'\n')));
    QCOMPARE(imported.value().channels, 125);
    // The loop includes the three emptied channels: left out of the CSV, their records must equal
    // those of the new image.
    for (int channel = 1; channel <= ChannelRecord::Count; ++channel) {
        const int record = ChannelRecord::address(channel);
        QVERIFY2(fresh.image().read(record, ChannelRecord::Size)
                == exported.read(record, ChannelRecord::Size),
            qPrintable(QString::number(channel) + u' '
                + QLatin1String(fresh.image().read(record, ChannelRecord::Size).toHex()) + u' '
                + QLatin1String(exported.read(record, ChannelRecord::Size).toHex()) + u' '
                + rowCells(table, channel) + u' ' + rowCells(fresh.channelTable(), channel)));
    }
}

void TestChannelCsv::exportWritesTheCommunityColumns()
{
    Workspace ws;
    setRowCells(ws.channelTable(), 3,
        u"145.50000|146.10000|D023N|D023I|Mid|Narrow|No|Off|On|On|Compand|A-1"_qs);
    const QList<QByteArray> lines = ChannelCsv::exportChannels(ws.channelTable()).split('\n');
    // The header, the one channel, and the empty piece after the last newline.
    QCOMPARE(lines.size(), 3);
    // Splitting at \n leaves the \r on each line, so lines end in CR LF. chopped(1) takes the \n
    // off Header.
    QCOMPARE(lines[0], Header.chopped(1) + '\r');
    // RX D023N with TX D023I comes out as RN, transmit first, and 146.1 - 145.5 as 0.600000. The
    // unused tone columns carry 88.5.
    QCOMPARE(lines[1],
        QByteArray("3,A-1,145.500000,+,0.600000,DTCS,88.5,88.5,023,RN,023,Tone->Tone,NFM,2.50,S,"
                   "Mid,BCL=ON VOX=ON OPTION=COMPAND,,,,\r"));
}

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestChannelCsv)
#include "test_channel_csv.moc"
