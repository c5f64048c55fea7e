#include "channel_test_rows.h"
#include "model/channels/channel_record.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_csv.h"
#include "model/formats/channel_import.h"
#include "model/image/radio_model.h"
#include "test_images.h"

#include <QBuffer>
#include <QTest>

// Channel lists in CSV: the format's columns of a line read into a channel of a VHF radio (a
// line the radio cannot hold as it is meant refused whole), and the columns an export writes.
class TestChannelCsv : public QObject
{
    Q_OBJECT

private slots:
    void lineBecomesChannel_data();
    void lineBecomesChannel();
    void exportWritesTheCommunityColumns();
    void exportIsTheSameInEveryLanguage();
    void exportLeavesOutTheAddedEncodeTone_data();
    void exportLeavesOutTheAddedEncodeTone();
};

namespace {

const QByteArray Header = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                          "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                          "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

// A line for channel 5 from the fields after Location and before URCALL.
QByteArray line(const char *fields)
{
    return "5," + QByteArray(fields) + ",,,,\n";
}

void setVhfModel(Workspace &workspace)
{
    for (int model = 0; model < RadioModel::Count; ++model) {
        if (RadioModel::bandText(model).startsWith(u"136 - 174"))
            workspace.setModel(model);
    }
}

QByteArray recordBytes(const Workspace &workspace, int number)
{
    QByteArray bytes;
    for (int k = 0; k < ChannelRecord::Size; ++k)
        bytes.append(static_cast<char>(workspace.image().at(ChannelRecord::address(number) + k)));
    return bytes.toHex(' ');
}

} // namespace

void TestChannelCsv::lineBecomesChannel_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("problems");
    const auto row = [](const char *tx, const char *tones, const char *lists, const char *name) {
        return u"%1|%2|%3|%4|%5"_qs.arg(u"145.50000"_qs, QLatin1String(tx), QLatin1String(tones),
            QLatin1String(lists), QLatin1String(name));
    };
    const char *plain = "High|Wide|Yes|Off|Off|Off|Off";
    QTest::newRow("simplex") << line("AB1,145.500000,,0.000000,,88.5,88.5,023,NN,023,"
                                     "Tone->Tone,FM,5.00,,High,")
                             << row("145.50000", "None|None", plain, "AB1") << 0;
    QTest::newRow("duplex +") << line(",145.5,+,0.6,,88.5,88.5,023,NN,023,,FM,,,,")
                              << row("146.10000", "None|None", plain, "") << 0;
    QTest::newRow("duplex -") << line(",145.5,-,1.2,,88.5,88.5,023,NN,023,,FM,,,,")
                              << row("144.30000", "None|None", plain, "") << 0;
    QTest::newRow("split") << line(",145.5,split,170.025,,,,,,,,FM,,,,")
                           << row("170.02500", "None|None", plain, "") << 0;
    QTest::newRow("duplex off") << line(",145.5,off,0,,,,,,,,FM,,,,") << u"refused"_qs << 1;
    QTest::newRow("Tone") << line(",145.5,,0,Tone,88.5,100.0,023,NN,023,,FM,,,,")
                          << row("145.50000", "None|88.5", plain, "") << 0;
    QTest::newRow("TSQL") << line(",145.5,,0,TSQL,88.5,100,023,NN,023,,FM,,,,")
                          << row("145.50000", "100.0|100.0", plain, "") << 0;
    QTest::newRow("DTCS") << line(",145.5,,0,DTCS,88.5,88.5,23,NR,754,,FM,,,,")
                          << row("145.50000", "D023I|D023N", plain, "") << 0;
    QTest::newRow("Cross Tone->DTCS")
        << line(",145.5,,0,Cross,88.5,100.0,023,NR,754,Tone->DTCS,FM,,,,")
        << row("145.50000", "D754I|88.5", plain, "") << 0;
    QTest::newRow("Cross DTCS->Tone")
        << line(",145.5,,0,Cross,88.5,100.0,023,RN,754,DTCS->Tone,FM,,,,")
        << row("145.50000", "100.0|D023I", plain, "") << 0;
    QTest::newRow("Cross ->DTCS") << line(",145.5,,0,Cross,88.5,100.0,023,NN,754,->DTCS,FM,,,,")
                                  << row("145.50000", "D754N|67.0", plain, "")
                                  << 1; // the radio's rule, listed
    QTest::newRow("unknown tone") << line(",145.5,,0,Tone,88.6,88.5,023,NN,023,,FM,,,,")
                                  << u"refused"_qs << 1;
    // A tone is a number rounded to a tenth of a hertz; anything else is refused.
    QTest::newRow("tone rounded") << line(",145.5,,0,Tone,+88.46,88.5,023,NN,023,,FM,,,,")
                                  << row("145.50000", "None|88.5", plain, "") << 0;
    QTest::newRow("tone not a number")
        << line(",145.5,,0,Tone,88.5x,88.5,023,NN,023,,FM,,,,") << u"refused"_qs << 1;
    QTest::newRow("NFM, Low, skipped")
        << line(",145.5,,0,,,,,,,,NFM,,S,Low,")
        << row("145.50000", "None|None", "Low|Narrow|No|Off|Off|Off|Off", "") << 0;
    QTest::newRow("Mid by word") << line(",145.5,,0,,,,,,,,FM,,,mid,")
                                 << row("145.50000", "None|None", "Mid|Wide|Yes|Off|Off|Off|Off",
                                        "")
                                 << 0;
    QTest::newRow("4 W is High") << line(",145.5,,0,,,,,,,,FM,,,4.0W,")
                                 << row("145.50000", "None|None", plain, "") << 0;
    QTest::newRow("2 W is Mid") << line(",145.5,,0,,,,,,,,FM,,,2W,")
                                << row("145.50000", "None|None", "Mid|Wide|Yes|Off|Off|Off|Off", "")
                                << 0;
    QTest::newRow("0.5 W is Low") << line(",145.5,,0,,,,,,,,FM,,,0.5,")
                                  << row("145.50000", "None|None", "Low|Wide|Yes|Off|Off|Off|Off",
                                         "")
                                  << 0;
    QTest::newRow("AM is refused") << line(",145.5,,0,,,,,,,,AM,,,,") << u"refused"_qs << 1;
    QTest::newRow("radio settings in the comment")
        << line(",145.5,,0,,,,,,,,FM,,,,BCL=ON VOX=on OPTION=COMPAND keep this")
        << row("145.50000", "None|None", "High|Wide|Yes|Off|On|On|Compand", "") << 1;
    QTest::newRow("name the radio cannot show")
        << line("\"ab*c, d\",145.5,,0,,,,,,,,FM,,,,")
        << row("145.50000", "None|None", plain, "ABCD") << 1;
    QTest::newRow("raster rounding")
        << line(",145.5031,,0,,,,,,,,FM,,,,")
        << u"145.50250|145.50250|None|None|High|Wide|Yes|Off|Off|Off|Off|"_qs << 1;
    QTest::newRow("TX outside the band")
        << line(",145.5,split,900,,,,,,,,FM,,,,") << u"refused"_qs << 1;
}

void TestChannelCsv::lineBecomesChannel()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, cells);
    QFETCH(int, problems);
    Workspace workspace;
    setVhfModel(workspace);
    const auto opened = ChannelImport::open(workspace, Header + line);
    QVERIFY(opened.ok());
    const ChannelImport &import = opened.value();
    QCOMPARE(import.rows().size(), 1);
    const bool refused = import.rows().first().fate == ChannelImport::Fate::Refused;
    QCOMPARE(import.applyAll(u"Import"_qs), refused ? 0 : 1);
    QCOMPARE(refused ? u"refused"_qs : rowCells(ChannelRows(workspace), 5), cells);
    const QStringList notes = ImportNotes::summary(workspace, import.notes(), 0);
    QVERIFY2(notes.size() == problems, qPrintable(notes.join(u'\n')));
    for (const QString &note : notes)
        QVERIFY2(note.startsWith(u"Line 2, "), qPrintable(note));
    QCOMPARE(workspace.history().count(), refused ? 0 : 1);
}

void TestChannelCsv::exportWritesTheCommunityColumns()
{
    Workspace workspace;
    setRowCells(ChannelRows(workspace), 3,
        u"145.50000|146.10000|D023N|D023I|Mid|Narrow|No|Off|On|On|Compand|A-1"_qs);
    const QList<QByteArray> lines = ChannelCsv::exportChannels(workspace).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], Header.chopped(1) + '\r');
    QCOMPARE(lines[1],
        QByteArray("3,A-1,145.500000,+,0.600000,DTCS,88.5,88.5,023,RN,023,Tone->Tone,NFM,2.50,S,"
                   "Mid,BCL=ON VOX=ON OPTION=COMPAND,,,,\r"));
}

// The file holds no interface word: the same channels export to the same bytes in English and
// in Chinese.
void TestChannelCsv::exportIsTheSameInEveryLanguage()
{
    Workspace workspace;
    workspace.replaceImage(programmedImage());
    setRowCells(ChannelRows(workspace), 7,
        u"145.00625|145.60625|QT003|D754I|Low|Narrow|No|Beat Shift1|On|On|Scramble|AB"_qs);
    const QByteArray english = ChannelCsv::exportChannels(workspace);
    workspace.setLanguage(1);
    QCOMPARE(ChannelCsv::exportChannels(workspace), english);
    QBuffer device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    QCOMPARE(ChannelCsv::exportChannels(workspace, device), 128);
    QCOMPARE(device.data(), english);
}

// A decode tone set alone is stored with the encode tone "67.0", which the grid shows; the export
// leaves that tone out, so that importing the line stores the record as it was.
void TestChannelCsv::exportLeavesOutTheAddedEncodeTone_data()
{
    QTest::addColumn<QString>("tones"); // decode|encode as typed
    QTest::addColumn<QByteArray>("exported"); // Tone .. CrossMode
    QTest::newRow("decode alone") << u"88.5|None"_qs
                                  << QByteArray("Cross,88.5,88.5,023,NN,023,->Tone");
    QTest::newRow("67.0 set with it")
        << u"88.5|67.0"_qs << QByteArray("Cross,67.0,88.5,023,NN,023,Tone->Tone");
    QTest::newRow("67.0 alone") << u"None|67.0"_qs
                                << QByteArray("Tone,67.0,88.5,023,NN,023,Tone->Tone");
}

void TestChannelCsv::exportLeavesOutTheAddedEncodeTone()
{
    QFETCH(QString, tones);
    QFETCH(QByteArray, exported);
    Workspace workspace;
    setRowCells(ChannelRows(workspace), 3,
        u"145.50000|145.50000|"_qs + tones + u"|High|Wide|Yes|Off|Off|Off|Off|"_qs);
    const QByteArray csv = ChannelCsv::exportChannels(workspace);
    QCOMPARE(
        csv.split('\n').value(1), "3,,145.500000,,0.000000," + exported + ",FM,2.50,,High,,,,,\r");

    Workspace imported;
    setVhfModel(imported);
    const auto opened = ChannelImport::open(imported, csv);
    QVERIFY(opened.ok());
    QCOMPARE(opened.value().applyAll(u"Import"_qs), 1);
    QCOMPARE(recordBytes(imported, 3), recordBytes(workspace, 3));

    // The channel as the grid shows it, its "67.0" set like any tone, is the channel it is:
    // storing it changes no byte.
    Channel shown = workspace.channels()[2];
    shown.encodeToneAdded = false;
    QVERIFY(!ChannelEdits(workspace).setChannel(3, shown));
}

QTEST_GUILESS_MAIN(TestChannelCsv)
#include "test_channel_csv.moc"
