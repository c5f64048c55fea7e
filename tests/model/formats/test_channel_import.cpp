/*
 * Runs whole channel lists through ChannelImport::open on a Workspace and compares the outcome as
 * text: one string for each row, and the summary lines built from the plan's notes. Opening a list
 * only works out a plan; place() works it out again with other settings, and apply() or applyAll()
 * writes it to the workspace. The slots ending in _data supply the cases of the slot named before
 * the suffix, which runs once for each case. Every test builds its own Workspace, so no state
 * passes between them. The last test closes the circle: it exports generated channels, imports
 * them elsewhere and compares the record bytes.
 */
#include "channel_test_rows.h"
#include "import_rows.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_record.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_csv.h"
#include "model/formats/channel_import.h"
#include "test_images.h"

#include <QFile>
#include <QTest>

// Channel lists in the shapes real files take, read into the channels they go to: for every
// row the channel, what becomes of it and why, and the grouped lines a summary shows.
class TestChannelImport : public QObject
{
    Q_OBJECT

private slots:
    void fixtures_data();
    void fixtures();
    void refusedFiles_data();
    void refusedFiles();
    void manyRowsOneReasonOneLine();
    void oneReasonAcrossTheFileOneLine();
    void namesStayDistinct();
    void chosenRowsAreOneUndoStep();
    void exportThenImportGivesTheSameRecords();
};

namespace {

// A fixture that cannot be opened gives empty bytes, not an error of its own. The import refuses
// an empty list, so a wrong file name shows up as a failed check on ok() with the message about
// the header line.
QByteArray fixture(const QString &name)
{
    // ZR47_SOURCE_DIR must expand to a string literal, since it is joined to the rest of the path
    // at compile time.
    QFile file(QStringLiteral(ZR47_SOURCE_DIR "/tests/data/csv/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "line>channel fate RX|TX|Dec|Enc|Power|Band|Scan|BCL|VOX|OPTION|Name" for each row.
QStringList rowsOf(const Workspace &workspace, const ChannelImport &import)
{
    // Language 0 gives the English words, such as High and Narrow, that the expected strings are
    // written in.
    const ChannelFormat format(workspace.texts(), 0);
    QStringList rows;
    for (const ChannelImport::Row &row : import.rows())
        rows.append(u"%1>%2 "_qs.arg(row.line).arg(row.number) + ImportRows::outcome(format, row));
    return rows;
}

} // namespace

// Each case streams its values in the order of the addColumn calls: file, first channel, expected
// rows, expected summary. A summary is empty only where every row is taken as it stands.
void TestChannelImport::fixtures_data()
{
    QTest::addColumn<QString>("file");
    // With 0 the test leaves the plan as open() made it; a number above 0 makes it call place() to
    // fill the channels in file order from that one.
    QTest::addColumn<int>("fromChannel"); // 0: by location
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("summary");
    // The cells from power to option of a row whose list says nothing about them. The text ends in
    // a bar so that a name can be added directly; with no name added the bar stays last, which is
    // how an empty name is shown.
    const QString plain = u"High|Wide|Yes|Off|Off|Off|"_qs;
    // The first row goes to channel 1 although the list counts from 0. Tones may differ by
    // direction: the last row decodes D754N and encodes D754I, and both polarities have to
    // survive.
    QTest::newRow("numbered from 0, CRLF, cross-band tones, DCS polarity, watts")
        << u"zero_based_crlf.csv"_qs << 0
        << QStringList {u"2>1 taken 442.10000|447.10000|None|100.0|High|Wide|Yes|Off|Off|Off|RPT1"_qs,
               u"3>2 taken 446.00000|446.00000|123.0|123.0|Low|Narrow|No|Off|Off|Off|SIMP"_qs,
               u"4>3 taken 445.50000|440.50000|D754N|D754I|Mid|Wide|Yes|Off|Off|Off|DCS"_qs}
        << QStringList();
    // Three rows from channel 127 find only two channels, 127 and 128. The third gets number 0 and
    // is refused, and the note gives its line because there is no channel to name.
    QTest::newRow("in file order from 127: past 128 refused")
        << u"zero_based_crlf.csv"_qs << 127
        << QStringList {u"2>127 taken 442.10000|447.10000|None|100.0|High|Wide|Yes|Off|Off|Off|RPT1"_qs,
               u"3>128 taken 446.00000|446.00000|123.0|123.0|Low|Narrow|No|Off|Off|Off|SIMP"_qs,
               u"4>0 refused"_qs}
        << QStringList {u"Line 4: no channel left after channel 128"_qs};
    // The comma inside the quotes belongs to the name and does not split the row, but it is
    // dropped when the name is stored. One altered cell is enough to turn the fate of the whole
    // row from taken to changed.
    QTest::newRow("older 14 columns, quoted comma, settings in the Comment")
        << u"older_14_columns.csv"_qs << 0
        << QStringList {u"2>5 taken 440.02500|445.02500|None|88.5|High|Wide|Yes|On|On|Off|OLD"_qs,
               u"3>6 changed 441.00000|441.00000|None|None|High|Wide|No|Off|Off|Off|AB"_qs}
        << QStringList {u"Line 3, Name \"A,B\": stored as AB"_qs};
    // The note quotes the name as it was typed, accent included, so the Latin-1 bytes must be
    // decoded properly even though the stored name loses that letter.
    QTest::newRow("semicolons, decimal commas, Latin-1, columns in another order")
        << u"semicolon_latin1.csv"_qs << 0
        << QStringList {u"2>3 changed 446.00625|446.00625|None|None|Mid|Narrow|Yes|Off|Off|Off|RSEAU"_qs,
               u"3>4 taken 446.01250|446.61250|None|None|Low|Wide|Yes|Off|Off|Off|TWO"_qs}
        << QStringList {u"Line 2, Name \"Réseau\": stored as RSEAU"_qs};
    // The last row stands on the upper edge of the radio's band, which is taken as typed.
    QTest::newRow("tabs, BOM, CR line ends, optional columns missing, the band's edge")
        << u"tab_bom_cr.csv"_qs << 0
        << QStringList {u"2>7 taken 446.10000|446.10000|None|None|"_qs + plain + u"TABS"_qs,
               u"3>8 taken 446.20000|446.20000|None|None|"_qs + plain + u"MORE"_qs,
               u"4>9 taken 470.00000|470.00000|None|None|"_qs + plain + u"EDGE"_qs}
        << QStringList();
    const QStringList notAsTheyAre
        = QStringList {u"Lines 2-4, Mode: the radio has only FM and NFM"_qs,
            u"Line 5, Duplex \"off\": receive only: the radio would transmit on it"_qs,
            u"Line 6, Duplex \"x\": not a Duplex of the format (+, -, split, off or empty)"_qs,
            u"Line 7, Offset \"146.0\": TX outside the radio's band 400-470 MHz"_qs,
            u"Line 8, Frequency \"146.52\": outside the radio's band 400-470 MHz"_qs,
            u"Line 9: the row has 3 fields; the header has 11"_qs,
            u"Line 13, Frequency \"\": the row has no frequency"_qs,
            u"Line 14, rToneFreq \"88.6\": not a tone of the radio"_qs,
            u"Line 15, Comment \"DEC=QT003\": user tone not set"_qs,
            u"Line 10, Frequency \"446.00313\": rounded to 446.00250"_qs,
            u"Line 10, Name \"CALLING\": shortened to 5 characters: CLLNG"_qs,
            u"Line 11, Enc. \"None\": the radio adds the encode tone 67.0 to a decode tone"_qs,
            u"Line 11, Comment \"keep this note\": comment text the radio cannot keep; not read"_qs,
            u"Line 11, Comment \"OPTION=BOGUS\": not a setting of the radio; not read"_qs};
    QTest::newRow("rows the radio cannot hold as they are")
        << u"not_as_they_are.csv"_qs << 0
        << QStringList {u"2>1 refused"_qs, u"3>2 refused"_qs, u"4>3 refused"_qs, u"5>4 refused"_qs,
               u"6>5 refused"_qs, u"7>6 refused"_qs, u"8>7 refused"_qs, u"9>8 refused"_qs,
               u"10>9 changed 446.00250|446.00250|None|None|"_qs + plain + u"CLLNG"_qs,
               u"11>10 changed 446.70000|446.70000|100.0|67.0|"_qs + plain + u"BOGUS"_qs,
               u"13>11 refused"_qs, u"14>12 refused"_qs, u"15>13 refused"_qs}
        << notAsTheyAre;
    // In file order the refused rows take no channel: the rows taken stand one after another.
    QTest::newRow("in file order from 20: refused rows take no channel")
        << u"not_as_they_are.csv"_qs << 20
        << QStringList {u"2>0 refused"_qs, u"3>0 refused"_qs, u"4>0 refused"_qs, u"5>0 refused"_qs,
               u"6>0 refused"_qs, u"7>0 refused"_qs, u"8>0 refused"_qs, u"9>0 refused"_qs,
               u"10>20 changed 446.00250|446.00250|None|None|"_qs + plain + u"CLLNG"_qs,
               u"11>21 changed 446.70000|446.70000|100.0|67.0|"_qs + plain + u"BOGUS"_qs,
               u"13>0 refused"_qs, u"14>0 refused"_qs, u"15>0 refused"_qs}
        << notAsTheyAre;
    QTest::newRow("past the last channel, a channel twice")
        << u"past_the_last_channel.csv"_qs << 0
        << QStringList {u"2>127 taken 446.00000|446.00000|None|None|"_qs + plain,
               u"3>128 taken 446.10000|446.10000|None|None|"_qs + plain, u"4>0 refused"_qs,
               u"5>0 refused"_qs, u"6>0 refused"_qs, u"7>128 refused"_qs}
        << QStringList {u"Lines 4-6, Location: not a channel 1..128"_qs,
               u"Line 7, Location \"128\": the channel is already on line 3"_qs};
}

// Takes one case from file to plan, then compares the rows, the summary and the guess about the
// numbering. The comparisons stop at the first that fails.
void TestChannelImport::fixtures()
{
    QFETCH(QString, file);
    QFETCH(int, fromChannel);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, summary);
    Workspace workspace;
    auto import = ChannelImport::open(workspace, fixture(file));
    // The message may be built even when the check passes, so error() is read only when the import
    // has failed.
    QVERIFY2(import.ok(), qPrintable(import.ok() ? QString() : import.error()));
    // The plan is moved out of the result because place() needs one it can change. This must come
    // after the check above, since a failed import has no value to move.
    ChannelImport plan = std::move(import).value();
    if (fromChannel > 0)
        plan.place({ChannelImport::Placement::Kind::FileOrder, fromChannel});
    const QStringList actualRows = rowsOf(workspace, plan);
    // With 0 as the last argument the longest case still returns all of its 14 lines.
    const QStringList actualSummary = ImportNotes::summary(workspace, plan.notes(), 0);
    QCOMPARE(actualRows, rows);
    QCOMPARE(actualSummary, summary);
    // The expected value comes from the file name. A new fixture that counts its locations from 0
    // must be named zero_based..., and no other fixture may be. The value holds in file order too,
    // where the locations do not choose the channels.
    QCOMPARE(plan.zeroBased(), file.startsWith(u"zero_based"));
}

// Each case is refused as a whole, so only the bytes and the exact message are given.
void TestChannelImport::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // One byte over the limit. A file of commas has no header either, so the expected message also
    // shows that the size is judged before the content.
    QTest::newRow("over 1 MB") << QByteArray(1024 * 1024 + 1,
        ',') << u"The file is 1048577 bytes; a channel list is at most 1048576 bytes."_qs;
    QTest::newRow("no Frequency column") << QByteArray("Location,Name\n1,A\n")
                                         << u"The file has no header line of a channel list."_qs;
    QTest::newRow("empty") << QByteArray() << u"The file has no header line of a channel list."_qs;
    // Column names are matched without regard to case, so Name and name are the same column. The
    // message repeats the second spelling.
    QTest::newRow("a column twice") << QByteArray("Frequency,Name,name\n446,A,B\n")
                                    << u"The header names the name column twice."_qs;
    QByteArray manyRows = "Frequency\n";
    // The loop includes MaxRows itself and so adds one row too many: 20001. At four bytes each
    // they make about 80 KB, far below the size limit, so it is the row limit that refuses the
    // file.
    for (int row = 0; row <= ChannelImport::MaxRows; ++row)
        manyRows += "446\n";
    QTest::newRow("more rows than a list has")
        << manyRows << u"The file has 20001 rows; a channel list has at most 20000."_qs;
    QTest::newRow("open quote") << QByteArray("Frequency,Name\n446,\"A\n447,B\n")
                                << u"Line 2: a quoted field is not closed."_qs;
}

void TestChannelImport::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    Workspace workspace;
    const auto import = ChannelImport::open(workspace, bytes);
    QVERIFY(!import.ok());
    QCOMPARE(import.error(), error);
}

// A list of 200 rows for a radio of 128 channels says so in one line, not in 72.
void TestChannelImport::manyRowsOneReasonOneLine()
{
    QByteArray bytes = "Location,Frequency\n";
    for (int location = 1; location <= 200; ++location)
        bytes += QByteArray::number(location) + ",446.0\n";
    Workspace workspace;
    const auto import = ChannelImport::open(workspace, bytes);
    QVERIFY(import.ok());
    QCOMPARE(import.value().counts().taken, 128);
    QCOMPARE(import.value().counts().refused, 72);
    QCOMPARE(ImportNotes::summary(workspace, import.value().notes(), 20),
        QStringList {u"Lines 130-201, Location: not a channel 1..128"_qs});
}

// Rows of one reason far apart are one line too, across the whole file: every other row of a
// list out of band, and two runs of short names between them, the places listed up to twelve.
void TestChannelImport::oneReasonAcrossTheFileOneLine()
{
    QByteArray bytes = "Frequency,Name\n";
    for (int row = 1; row <= 100; ++row) {
        // Rows 1, 2, 3, 60 and 61 carry the long name. The even ones, 2 and 60, are also out of
        // band and refused, which leaves rows 1, 3 and 61 for the 3 shortened names in the
        // summary. All 100 rows fit in 128 channels, so a lack of channels adds no further reason.
        const bool shortened = row <= 3 || (row >= 60 && row <= 61);
        bytes += (row % 2 == 0 ? "900.0" : "446.0") + QByteArray(shortened ? ",TOOLONG\n" : ",\n");
    }
    Workspace workspace;
    const auto import = ChannelImport::open(workspace, bytes);
    QVERIFY(import.ok());
    const QStringList summary = ImportNotes::summary(workspace, import.value().notes(), 20);
    QCOMPARE(summary.size(), 2);
    // Only the start and the end are compared, which leaves the limits of the band out of this
    // test. Even row r stands on line r + 1, so the listed lines run 3, 5, 7 and on; the twelfth
    // is 25.
    QVERIFY2(summary[0].startsWith(u"50 rows, Frequency: outside the radio's band "_qs),
        qPrintable(summary[0]));
    QVERIFY2(summary[0].endsWith(u": lines 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25 ... "
                                 u"(first 12)"_qs),
        qPrintable(summary[0]));
    // Rows 2 and 60 are refused whole, so their names are not said; the names shortened are one
    // line, each name once.
    QCOMPARE(summary[1], u"3 names shortened to five characters: TOOLONG -> TOLNG"_qs);
}

// Names that differ only past the fifth character keep telling channels apart: the rule
// shortens them, and where two would still be alike (among the rows, or against a channel
// that keeps its place) the later one is changed and the note says so.
void TestChannelImport::namesStayDistinct()
{
    Workspace workspace;
    ChannelList kept = workspace.channels();
    // Index 19 is channel 20, as the list counts from 0. Frequencies are in units of 10 Hz, so
    // 44650000 is 446.5 MHz. The rows below go to channels 1 to 10 and leave this channel in
    // place, so its name WAPRS is one they must not repeat.
    kept.at(19) = Channel::programmedAt(44650000);
    kept.at(19).name = u"WAPRS"_qs;
    // The channel has to be in the workspace before open(), which compares the new names with
    // those already there.
    QVERIFY(ChannelEdits(workspace).replaceAll(kept, InterfaceText(u"kept"_qs)));
    // H-TAC1 becomes HTAC1, so the later row that really is HTAC1 has to give way and becomes
    // HTAC0. WAPRIS would shorten to WAPRS, the name kept on channel 20, and becomes WAPR0.
    const QByteArray list = "Location,Name,Frequency\n1,H-TAC1,446.1\n2,H-TAC2,446.2\n"
                            "3,VTAC12,446.3\n4,VTAC14,446.4\n5,HTAC1,446.5\n6,WAPRIS,446.6\n"
                            "7,MARINE16,446.7\n8,MARINE16,446.8\n9,SEA 01,446.9\n"
                            "10,SEA 02,447\n";
    auto import = ChannelImport::open(workspace, list);
    QVERIFY(import.ok());
    ChannelImport plan = std::move(import).value();
    QStringList names;
    for (const ChannelImport::Row &row : plan.rows())
        names.append(row.channel.name);
    // Both MARINE16 rows keep MRN16: names typed alike are not told apart, only names that
    // shortening made alike. This is also why the summary below counts 6 shortened names but lists
    // five pairs.
    QCOMPARE(names,
        (QStringList {u"HTAC1"_qs, u"HTAC2"_qs, u"VTC12"_qs, u"VTC14"_qs, u"HTAC0"_qs, u"WAPR0"_qs,
            u"MRN16"_qs, u"MRN16"_qs, u"SEA01"_qs, u"SEA02"_qs}));
    // The shortenings are one line and the spaces another, after the notes that matter.
    QCOMPARE(ImportNotes::summary(workspace, plan.notes(), 0),
        (QStringList {
            u"Line 6, Name \"HTAC1\": stored as HTAC0 to tell it apart from another channel's name"_qs,
            u"Line 7, Name \"WAPRIS\": stored as WAPR0 to tell it apart from another channel's name"_qs,
            u"6 names shortened to five characters: H-TAC1 -> HTAC1, H-TAC2 -> HTAC2, VTAC12 -> "
            u"VTC12, VTAC14 -> VTC14, MARINE16 -> MRN16"_qs,
            u"2 names stored without their spaces: SEA 01 -> SEA01, SEA 02 -> SEA02"_qs}));
    QCOMPARE(plan.rows().at(4).notes.size(), 1);
    QCOMPARE(ImportNotes::describe(workspace, plan.rows().at(4).notes.first()),
        u"Line 6, Name \"HTAC1\": stored as HTAC0 to tell it apart from another channel's name"_qs);

    // Cut keeps the first five characters and lets names be alike, so H-TAC1 and H-TAC2 both
    // become H-TAC. The hyphen is back, which shows that place() starts again from the typed names
    // and not from the shortened ones.
    ChannelImport::Placement cut;
    cut.names = NameShortening::Mode::Cut;
    plan.place(cut);
    QCOMPARE(plan.rows().at(0).channel.name, u"H-TAC"_qs);
    QCOMPARE(plan.rows().at(1).channel.name, u"H-TAC"_qs);
}

// Applies part of a plan and takes it back with a single undo, comparing the whole memory image
// before and after.
void TestChannelImport::chosenRowsAreOneUndoStep()
{
    Workspace workspace;
    const MemoryImage before = workspace.image();
    auto import = ChannelImport::open(workspace, fixture(u"zero_based_crlf.csv"_qs));
    QVERIFY(import.ok());
    QCOMPARE(workspace.image(), before); // working out the rows changes nothing
    // The numbers are indexes into the plan's rows, not channels: rows 0 and 2 go to channels 1
    // and 3, and channel 2 stays empty. The result is the number of channels written.
    QCOMPARE(import.value().apply({0, 2}, u"Import CSV"_qs), 2);
    QCOMPARE(workspace.history().count(), 1);
    QVERIFY(workspace.channel(1).isProgrammed());
    QVERIFY(!workspace.channel(2).isProgrammed());
    QVERIFY(workspace.channel(3).isProgrammed());
    workspace.history().undo();
    QCOMPARE(workspace.image(), before);
}

namespace {

// 128 channels the radio can hold: every pair of the sample tones (standard and user CTCSS,
// DCS of both polarities, user DCS, decode tones alone), both rasters, simplex, offsets and
// split, and every list value.
QList<ChannelRow> generatedChannels()
{
    const QStringList tones = {u"None"_qs, u"67.0"_qs, u"100.0"_qs, u"254.1"_qs, u"QT003"_qs,
        u"D023N"_qs, u"D754I"_qs, u"DT002N"_qs, u"DT016I"_qs};
    const QStringList names = {QString(), u"A-1"_qs, u"Z9"_qs, u"ABCDE"_qs};
    QList<ChannelRow> rows;
    for (int i = 0; i < ChannelRecord::Count; ++i) {
        // In units of 10 Hz: 400 kHz between channels, with 6.25 kHz more on every third. RX runs
        // from 405.00625 to 455.8 MHz, so that TX, 5 MHz above or below, stays inside 400-470 MHz
        // and no row is refused for its band.
        const Frequency::F10 rx = 405 * Frequency::PerMhz + i * 40000 + (i % 3 == 0 ? 625 : 0);
        const Frequency::F10 txs[] = {rx, rx + 500000, rx - 500000, 460 * Frequency::PerMhz};
        ChannelRow row;
        row[ChannelColumn::Rx] = Frequency::mhzText(rx);
        row[ChannelColumn::Tx] = Frequency::mhzText(txs[i % 4]);
        row[ChannelColumn::Decode] = tones[i % tones.size()];
        // The encode tone moves on once for every nine channels while the decode tone moves on
        // with each, so the first 81 channels hold all 9 x 9 pairs. Channel index 10, for example,
        // has 67.0 for both.
        row[ChannelColumn::Encode] = tones[(i / tones.size()) % tones.size()];
        row[ChannelColumn::Power] = QStringList {u"High"_qs, u"Mid"_qs, u"Low"_qs}[i % 3];
        row[ChannelColumn::Bandwidth] = i % 2 ? u"Narrow"_qs : u"Wide"_qs;
        row[ChannelColumn::ScanAdd] = i % 5 ? u"Yes"_qs : u"No"_qs;
        row[ChannelColumn::BeatShift] = u"Off"_qs;
        row[ChannelColumn::Bcl] = i % 7 ? u"Off"_qs : u"On"_qs;
        row[ChannelColumn::Vox] = i % 6 ? u"Off"_qs : u"On"_qs;
        row[ChannelColumn::Option] = QStringList {u"Off"_qs, u"Compand"_qs, u"Scramble"_qs}[i % 3];
        // The names fit in five characters and come back every fourth channel. The import must
        // leave these repeats alone, or the record bytes would differ.
        row[ChannelColumn::Name] = names[i % names.size()];
        rows.append(row);
    }
    return rows;
}

} // namespace

void TestChannelImport::exportThenImportGivesTheSameRecords()
{
    // Both workspaces start from this image because the generated rows use user tones such as
    // QT003, and an import refuses a user tone that is not set.
    MemoryImage image = defaultImage();
    image.set(0xE97, image.at(0xE97) | 0x80); // user tones on, every slot set
    image.write(0xF50, QByteArray(4, '\0'));
    Workspace workspace;
    workspace.replaceImage(image, Workspace::Replacement::Clean);
    ChannelRows(workspace).writeRows(1, generatedChannels());
    const QByteArray csv = ChannelCsv::exportChannels(workspace);

    // This workspace gets the same settings but not the generated channels, so those can reach it
    // only through the CSV.
    Workspace fresh;
    fresh.replaceImage(image, Workspace::Replacement::Clean);
    auto import = ChannelImport::open(fresh, csv);
    QVERIFY(import.ok());
    // On failure the summary is printed, which names the lines and the reasons behind the refused
    // rows.
    QVERIFY2(import.value().counts().refused == 0,
        qPrintable(ImportNotes::summary(fresh, import.value().notes(), 0).join(u'\n')));
    QCOMPARE(import.value().applyAll(u"Import CSV"_qs), ChannelRecord::Count);
    for (int channel = 1; channel <= ChannelRecord::Count; ++channel) {
        const int record = ChannelRecord::address(channel);
        // The raw record bytes are compared, not the cells as text, so a difference that the text
        // would not show fails the test as well.
        const QByteArray want = workspace.image().read(record, ChannelRecord::Size);
        const QByteArray got = fresh.image().read(record, ChannelRecord::Size);
        QVERIFY2(got == want,
            qPrintable(u"channel %1: %2 instead of %3"_qs.arg(channel).arg(
                QLatin1String(got.toHex()), QLatin1String(want.toHex()))));
    }
}

// Runs without a GUI application, so no display is needed. The class is defined in this .cpp, so
// its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestChannelImport)
#include "test_channel_import.moc"
