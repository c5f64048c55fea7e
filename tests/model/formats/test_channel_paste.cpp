/*
 * Pastes text, wrapped in a QMimeData as a clipboard would hold it, at a given channel and column,
 * and checks what becomes of it. ChannelPaste::plan works out the rows, the notes, the count of
 * rows past the last channel and, for text refused as a whole, the refusal; apply then writes the
 * plan to the workspace and returns how many channels it wrote. The text may be rows of the grid,
 * with or without a header, or a channel list, which follows the rules of an import. Most expected
 * values rest on the programmed workspace that each test builds anew, since cells that are not
 * pasted can keep what the channel held.
 */
#include "channel_test_rows.h"
#include "import_rows.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_record.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_clipboard.h"
#include "model/formats/channel_paste.h"
#include "model/image/radio_model.h"
#include "test_images.h"

#include <QMimeData>
#include <QTest>

// Text pasted on the channel grid, as it comes from the grid itself, from a spreadsheet or
// from a text editor: the channel each row goes to and what becomes of it, and the bounded
// lines of the paste message.
class TestChannelPaste : public QObject
{
    Q_OBJECT

private slots:
    void pastedText_data();
    void pastedText();
    void textRefusedWhole_data();
    void textRefusedWhole();
    void wordsOfEitherLanguage();
    void ownCopyPastesBackTheSameBytes();
    void largeTextIsBoundedAndOneStep();
};

namespace {

// A row of the grid's texts, tab-separated, RX to name.
QString gridRow(const QString &cells)
{
    // Bars keep the cases readable, so a cell cannot itself contain one. The copy is needed
    // because replace() changes the string it is called on.
    return QString(cells).replace(u'|', u'\t') + u'\n';
}

// "channel fate RX|TX|Dec|Enc|Power|Band|Scan|BCL|VOX|OPTION|Name" for each row, the cells as
// the channel will hold them.
QStringList rowsOf(const Workspace &workspace, const ChannelPaste &paste)
{
    // Language 0 keeps the expected words English, whatever language the pasted text is in.
    const ChannelFormat format(workspace.texts(), 0);
    QStringList rows;
    for (const ChannelPaste::Row &row : paste.rows())
        rows.append(u"%1 "_qs.arg(row.number) + ImportRows::outcome(format, row));
    return rows;
}

// Where::Channel makes the notes name the channel a row goes to instead of a line of the text. At
// most 20 lines are asked for.
QStringList messageLines(const Workspace &workspace, const ChannelPaste &paste)
{
    return ImportNotes::summary(workspace, paste.notes(), 20, ImportNotes::Where::Channel);
}

// The programmed channels (136-138 MHz) on a radio of the band 136-174 MHz.
std::unique_ptr<Workspace> programmedWorkspace()
{
    // The band set here is the one the messages quote, and it decides which frequencies count as
    // outside. Channels 1 and up start at 136 MHz in steps of 12.5 kHz: channel 3 has 136.025,
    // channel 9 has 136.1.
    auto workspace = std::make_unique<Workspace>();
    workspace->setModel(RadioModel::fromSelection(true, 1));
    workspace->replaceImage(programmedImage(), Workspace::Replacement::Clean);
    return workspace;
}

} // namespace

// column is where the cells of a row without a header begin. lost is the number of rows that would
// fall past channel 128.
void TestChannelPaste::pastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("message");
    QTest::addColumn<int>("lost");
    const QString gridHeader
        = gridRow(u"CH.|Rx Freq|Tx Freq|Dec.|Enc.|TX Power|W/N|Scan Add|BCL|VOX|Name"_qs);
    // The header is what keeps the channel numbers apart from the frequencies: without one, the
    // first cell of each row would land in the Rx column the paste starts at.
    QTest::newRow("spreadsheet rows with the grid's header and the channel column")
        << gridHeader + gridRow(u"5|146.04000|146.64000|None|None|Low|Wide|Yes|Off|Off|RPT"_qs)
            + gridRow(u"6|146.52|146.52|None|None|High|Narrow|No|On|Off|CALL"_qs)
        << 5 << int(ChannelColumn::Rx)
        << QStringList {u"5 taken 146.04000|146.64000|None|None|Low|Wide|Yes|Off|Off|Off|RPT"_qs,
               u"6 taken 146.52000|146.52000|None|None|High|Narrow|No|On|Off|Off|CALL"_qs}
        << QStringList {} << 0;
    // The header names the channel name and the RX frequency, in that order. All other cells keep
    // what channel 9 held, so TX stays at 136.10000 while RX becomes 146.50000.
    QTest::newRow("a header in another order and language names only its columns")
        << u"信道名称\t接收频率\nAB\t146.5\n"_qs << 9 << int(ChannelColumn::Rx)
        << QStringList {u"9 taken 146.50000|136.10000|91.5|103.5|Low|Wide|Yes|Off|Off|Off|AB"_qs}
        << QStringList {} << 0;
    // Each row has a single cell, which goes to the name; frequencies, tones and the rest stay as
    // they were. Lower case is stored as capitals, which makes the first row changed, while CD is
    // taken as typed.
    QTest::newRow("without a header, short rows fill the columns from the current one")
        << u"ab\nCD\n"_qs << 3 << int(ChannelColumn::Name)
        << QStringList {u"3 changed 136.02500|136.02500|74.4|136.5|Low|Wide|Yes|Off|Off|Off|AB"_qs,
               u"4 taken 136.03750|136.03750|77.0|165.5|Mid|Wide|No|Off|Off|Off|CD"_qs}
        << QStringList {u"Channel 3, Name \"ab\": stored as AB"_qs} << 0;
    // Grid text takes what typing takes; a row the write would send empty is told.
    QTest::newRow("the upper edge of typing is taken, outside the radio's band told")
        << gridRow(u"550|550.00000|None|None|High|Wide|Yes|Off|Off|EDGE"_qs) << 50
        << int(ChannelColumn::Rx)
        << QStringList {u"50 taken 550.00000|550.00000|None|None|High|Wide|Yes|Off|Off|Off|EDGE"_qs}
        << QStringList {u"Channel 50, Rx Freq \"550.00000\": stored; outside the radio's band "
                        "136-174 MHz: it would be written empty"_qs}
        << 0;
    // One bad cell is enough: nothing else of its row is used, however valid. The second row still
    // goes to channel 21, so a refused row uses up its place and the rows below it do not move up.
    QTest::newRow("a row with a cell refused is refused whole")
        << gridRow(u"146.5|abc|None|None|High|Wide|Yes|Off|Off|AB"_qs)
            + gridRow(u"146.5|146.5|None|None|Loud|Wide|Yes|Off|Off|CD"_qs)
        << 20 << int(ChannelColumn::Rx) << QStringList {u"20 refused"_qs, u"21 refused"_qs}
        << QStringList {u"Channel 20, Tx Freq \"abc\": not a frequency"_qs,
               u"Channel 21, TX Power \"Loud\": not one of the choices"_qs}
        << 0;
    // The empty Tx cell takes the RX frequency, after rounding: both read 146.00250. Three cells
    // are stored otherwise than typed, and each gets its own note.
    QTest::newRow("what a paste stores otherwise is listed with what it became")
        << gridRow(u"146.00313||100.0|None|High|Wide|Yes|Off|Off|CALLING"_qs) << 30
        << int(ChannelColumn::Rx)
        << QStringList {u"30 changed 146.00250|146.00250|100.0|67.0|High|Wide|Yes|Off|Off|Off|CLLNG"_qs}
        << QStringList {u"Channel 30, Enc. \"None\": the radio adds the encode tone 67.0 to a decode tone"_qs,
               u"Channel 30, Name \"CALLING\": shortened to 5 characters: CLLNG"_qs,
               u"Channel 30, Rx Freq \"146.00313\": rounded to 146.00250"_qs}
        << 0;
    // The locations 1 to 3 do not count here; the rows go to channels 10 to 12, from where the
    // paste starts. Duplex - with offset 0.6 gives TX 146.94 - 0.6 = 146.34. Columns the list
    // lacks take High, Wide, Yes and Off, as in an import, and do not keep the channel's own
    // values as grid rows do. The refused row is told first, though its channel comes last.
    QTest::newRow("a channel list from a text editor: commas, quotes, CRLF")
        << u"Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode\r\n"
           "1,\"A,B\",146.52,,,,,FM\r\n"
           "2,RPT,146.94,-,0.6,Tone,100.0,NFM\r\n"
           "3,AIR,127.5,,,,,AM\r\n"_qs
        << 10 << int(ChannelColumn::Rx)
        << QStringList {u"10 changed 146.52000|146.52000|None|None|High|Wide|Yes|Off|Off|Off|AB"_qs,
               u"11 taken 146.94000|146.34000|None|100.0|High|Narrow|Yes|Off|Off|Off|RPT"_qs,
               u"12 refused"_qs}
        << QStringList {u"Channel 12, Mode \"AM\": the radio has only FM and NFM"_qs,
               u"Channel 10, Name \"A,B\": stored as AB"_qs}
        << 0;
    // With semicolons between the fields, the comma in 146,00625 is read as the decimal sign.
    QTest::newRow("a channel list with semicolons and decimal commas")
        << u"Location;Name;Frequency\n1;X;146,00625\n"_qs << 40 << int(ChannelColumn::Rx)
        << QStringList {u"40 taken 146.00625|146.00625|None|None|High|Wide|Yes|Off|Off|Off|X"_qs}
        << QStringList {} << 0;
    // Tabs separate the fields here as they do in grid rows, but the Location and Frequency header
    // makes this a channel list. Starting at 127 there is room for two rows; the third is only
    // counted and gets no note.
    QTest::newRow("a channel list copied from a spreadsheet, rows past channel 128 counted")
        << u"Location\tName\tFrequency\n7\tY\t146.1\n8\tZ\t146.2\n9\tW\t146.3\n"_qs << 127
        << int(ChannelColumn::Rx)
        << QStringList {u"127 taken 146.10000|146.10000|None|None|High|Wide|Yes|Off|Off|Off|Y"_qs,
               u"128 taken 146.20000|146.20000|None|None|High|Wide|Yes|Off|Off|Off|Z"_qs}
        << QStringList {} << 1;
    // A channel list is checked as an import checks it.
    QTest::newRow("a channel list outside the radio's band is refused")
        << u"Location,Name,Frequency\n1,UHF,442.1\n"_qs << 60 << int(ChannelColumn::Rx)
        << QStringList {u"60 refused"_qs}
        << QStringList {u"Channel 60, Frequency \"442.1\": outside the radio's band 136-174 MHz"_qs}
        << 0;
    // 999 is no frequency the grid takes, so the two lost rows would give notes if they were read.
    // The empty message shows that they are not.
    QTest::newRow("grid rows past channel 128 are counted, not read")
        << gridRow(u"146.5|146.5|None|None|High|Wide|Yes|Off|Off|A"_qs)
            + gridRow(u"999|||||||||B"_qs) + gridRow(u"999|||||||||C"_qs)
        << 128 << int(ChannelColumn::Rx)
        << QStringList {u"128 taken 146.50000|146.50000|None|None|High|Wide|Yes|Off|Off|Off|A"_qs}
        << QStringList {} << 2;
}

// Checks the plan alone; nothing is applied here. The refusal is compared first, because a text
// refused as a whole would make the other comparisons hard to interpret.
void TestChannelPaste::pastedText()
{
    QFETCH(QString, text);
    QFETCH(int, channel);
    QFETCH(int, column);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, message);
    QFETCH(int, lost);
    const auto workspace = programmedWorkspace();
    QMimeData data;
    data.setText(text);
    const ChannelPaste paste = ChannelPaste::plan(*workspace, data, channel, column);
    QCOMPARE(paste.refusal(), QString());
    QCOMPARE(rowsOf(*workspace, paste), rows);
    QCOMPARE(messageLines(*workspace, paste), message);
    QCOMPARE(paste.lostRows(), lost);
}

void TestChannelPaste::textRefusedWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("an open quote")
        << u"146.5\t\"AB\n146.6\n"_qs << 1 << u"Line 1: a quoted field is not closed."_qs;
    // The limit is on characters, not bytes as for a file; this text has one too many.
    QTest::newRow("more than 1 MB")
        << QString(1024 * 1024 + 1, u'1') << 1
        << u"The pasted text has 1048577 characters; a channel list has at most 1048576."_qs;
    QTest::newRow("a list naming a column twice")
        << u"Location,Frequency,Frequency\n1,146.5,146.5\n"_qs << 1
        << u"The header names the Frequency column twice."_qs;
    // Channels 0 and 129 lie just outside the two ends of the range. Grid rows and channel lists
    // are both tried, as both must refuse a place that does not exist.
    const QString noChannel = u"There is no channel %1 to paste at: the channels are 1-128."_qs;
    QTest::newRow("grid rows at channel 0") << u"146.5\t146.5\n"_qs << 0 << noChannel.arg(0);
    QTest::newRow("a list at channel 129")
        << u"Location,Frequency\n1,146.5\n"_qs << 129 << noChannel.arg(129);
}

// A refused plan may still be applied: it writes no channel, returns 0 and leaves the memory image
// as it was.
void TestChannelPaste::textRefusedWhole()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(QString, refusal);
    const auto workspace = programmedWorkspace();
    QMimeData data;
    data.setText(text);
    const ChannelPaste paste = ChannelPaste::plan(*workspace, data, first, ChannelColumn::Rx);
    QCOMPARE(paste.refusal(), refusal);
    QCOMPARE(paste.apply(*workspace, u"Paste"_qs), 0);
    QCOMPARE(workspace->image(), programmedImage());
}

// Rows copied while the interface was in one language and pasted in the other give the same
// channels.
void TestChannelPaste::wordsOfEitherLanguage()
{
    const auto source = programmedWorkspace();
    // Gives channel 2 values such as Compand, Narrow and On, so that more words have to be
    // understood in both languages.
    setRowCells(ChannelRows(*source), 2,
        u"146.50000|146.50000|D023I|88.5|Low|Narrow|No|Off|On|On|Compand|AB"_qs);
    // Goes both ways: copied in language 0 and pasted in 1, then copied in 1 and pasted in 0.
    for (const int copiedIn : {0, 1}) {
        const ChannelFormat format(source->texts(), copiedIn);
        QString text;
        for (int channel = 1; channel <= 8; ++channel) {
            QStringList cells;
            // The cells are joined in the order of the grid's columns and without a header, so the
            // paste places them by position alone, starting at Rx.
            for (const int c : ChannelClipboard::shownColumns())
                cells.append(format.text(source->channel(channel), c));
            text += cells.join(u'\t') + u'\n';
        }
        Workspace target;
        // The target needs the model of the source. With another band the rows could be noted as
        // outside it, and the empty message expected below would fail.
        target.setModel(source->state().model);
        target.setLanguage(1 - copiedIn);
        QMimeData data;
        data.setText(text);
        const ChannelPaste paste = ChannelPaste::plan(target, data, 1, ChannelColumn::Rx);
        QCOMPARE(messageLines(target, paste), QStringList());
        QCOMPARE(paste.apply(target, u"Paste"_qs), 8);
        for (int channel = 1; channel <= 8; ++channel) {
            // Both sides are written out by the same format object, so the words agree if the
            // stored values do, whatever language the target is set to.
            for (const int c : ChannelClipboard::shownColumns())
                QCOMPARE(format.text(target.channel(channel), c),
                    format.text(source->channel(channel), c));
        }
    }
}

// The grid's copy (with an empty channel among the rows) pastes back to the same record bytes,
// a channel outside the radio's band too, which the message tells.
void TestChannelPaste::ownCopyPastesBackTheSameBytes()
{
    const auto workspace = programmedWorkspace();
    ChannelRows(*workspace).clearRows(4, 1);
    // 44210000 is 442.1 MHz in units of 10 Hz, far above the band of 136-174 MHz.
    ChannelEdits(*workspace).changeChannel(5, [](Channel &channel) { channel.rx = 44210000; });
    // copy() hands over a new object, which the unique_ptr deletes at the end of the test.
    std::unique_ptr<QMimeData> copied(ChannelClipboard::copy(*workspace, {3, 4, 5}));
    // The paste starts at the Name column on purpose. Whole rows come back all the same, so for
    // the grid's own copy the start column does not shift the cells. Channel 5 is the third row
    // copied and lands on channel 22, the one named in the message.
    const ChannelPaste paste = ChannelPaste::plan(*workspace, *copied, 20, ChannelColumn::Name);
    QCOMPARE(messageLines(*workspace, paste),
        {u"Channel 22, Rx Freq \"442.10000\": stored; outside the radio's band 136-174 MHz: it "
         "would be written empty"_qs});
    // The count of 3 includes the empty channel: pasting it writes an empty record over channel
    // 21.
    QCOMPARE(paste.apply(*workspace, u"Paste"_qs), 3);
    // Compares channels 20 to 22 with 3 to 5 byte by byte, the empty record included.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(workspace->image().read(ChannelRecord::address(20 + i), ChannelRecord::Size),
            workspace->image().read(ChannelRecord::address(3 + i), ChannelRecord::Size));
}

// A megabyte of pasted rows: the rows past channel 128 are counted, a run of rows refused for
// one reason is one line, a long field is cut and its control characters escaped, and the
// paste is one undo step.
void TestChannelPaste::largeTextIsBoundedAndOneStep()
{
    const auto workspace = programmedWorkspace();
    // 62 characters with an escape character in second place: long enough to be cut in the
    // message, and with something in it to be escaped there.
    const QString longName = u"A\x1B"_qs + QString(60, u'B');
    QString text = gridRow(u"146.5|146.5|None|None|High|Wide|Yes|Off|Off|"_qs + longName);
    const QString refused = gridRow(u"999|999|None|None|High|Wide|Yes|Off|Off|XY"_qs);
    // Adds rows only while the text stays within the limit, since one character more would have it
    // refused as a whole. The first row has 107 characters and each further one 43, so 24383 of
    // them fill the limit exactly.
    while (text.size() + refused.size() <= 1024 * 1024)
        text += refused;
    QMimeData data;
    data.setText(text);
    const ChannelPaste paste = ChannelPaste::plan(*workspace, data, 1, ChannelColumn::Rx);
    // Every row ends in one line break, so the breaks count the rows: 24384 in all, of which 24384
    // - 128 = 24256 are lost.
    QCOMPARE(paste.lostRows(), text.count(u'\n') - ChannelCount);
    // The 127 refused rows make one line, and it comes before the note on channel 1 because
    // refusals go first. The stored name drops the escape character and keeps five others: ABBBB.
    QCOMPARE(messageLines(*workspace, paste),
        QStringList({u"Channels 2-128, Rx Freq: outside the band"_qs,
            u"Channel 1, Name \"A\\x1BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB…\": shortened to 5 "
            "characters: ABBBB"_qs}));
    // Only channel 1 is written. Its single entry in the history is enough for undo to bring back
    // the whole image.
    QCOMPARE(paste.apply(*workspace, u"Paste"_qs), 1);
    QCOMPARE(workspace->history().count(), 1);
    workspace->undo();
    QCOMPARE(workspace->image(), programmedImage());
}

// QMimeData needs no GUI application, so the test runs without a display. The moc output is
// included last because the class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestChannelPaste)
#include "test_channel_paste.moc"
