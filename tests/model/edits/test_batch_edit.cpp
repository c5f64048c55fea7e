/*
 * Checks the batch fill, which gives a range of channels stepped or random settings, and the rules
 * for the text boxes those settings are typed into. Each case in the table changes a default
 * BatchSettings; BatchEdit::channels computes the channels from a workspace it only reads, while
 * BatchEdit::apply stores them as one undo step. The random generator is passed in, and fixed
 * seeds make the draws repeatable. The box tests work on plain texts and need no workspace.
 */
#include "channel_test_rows.h"
#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/channels/tone_mode.h"
#include "model/channels/tone_table.h"
#include "model/edits/app_state.h"
#include "model/edits/batch_boxes.h"
#include "model/edits/batch_edit.h"
#include "model/edits/workspace.h"
#include "model/formats/data_file.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Box = BatchBoxes::Box;
using TxMode = BatchSettings::TxMode;

namespace {

// One batch case: how it changes the window's initial settings and the cells it must give.
struct Cell
{
    // A channel number, not a position in the filled rows. fillsTheRange subtracts the first
    // channel of the range, so the number must lie within that range.
    int row;
    // Grid column, where 1 is RX, 2 is TX, 3 the decode tone and 4 the encode tone; the options
    // follow, and 12 is the name.
    int column;
    const char *text;
};
struct BatchCase
{
    const char *name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Whatever a
    // case does not set keeps its default.
    void (*set)(BatchSettings &);
    QList<Cell> cells;
};

const QList<BatchCase> batchCases = {
    {"12.5 kHz steps and tones 2 apart",
        [](BatchSettings &s) {
            s.first = 1;
            s.last = 3;
            s.rxStart = u"145.00000"_qs;
            s.rxStepKhz = u"12.5"_qs;
            // Start 1, step 2 and not descending: tones 1, 3 and 5 are 67.0, 71.9 and 77.0. The
            // encode settings are left alone, and the encode cell shows the decode tone.
            s.decode = {1, false, 2, false};
        },
        {{1, 1, "145.00000"}, {2, 1, "145.01250"}, {3, 1, "145.02500"}, {3, 2, "145.02500"},
            {1, 3, "67.0"}, {2, 3, "71.9"}, {3, 3, "77.0"}, {3, 4, "77.0"}}},
    {"past the upper limit wraps to the lower",
        [](BatchSettings &s) {
            s.last = 2;
            // 549.5 plus 1 MHz is 550.5, past the limit, and the next channel starts again at
            // exactly 100; the excess of 0.5 MHz is not carried over.
            s.rxStart = u"549.50000"_qs;
            s.rxStepKhz = u"1000"_qs;
        },
        {{2, 1, "100.00000"}, {2, 2, "100.00000"}}},
    {"the upper limit itself does not wrap",
        [](BatchSettings &s) {
            s.last = 2;
            s.rxStart = u"549.00000"_qs;
            s.rxStepKhz = u"1000"_qs;
        },
        {{2, 1, "550.00000"}}},
    {"below the lower limit wraps to the upper",
        [](BatchSettings &s) {
            s.last = 2;
            s.rxStart = u"100.00000"_qs;
            s.rxStepKhz = u"25"_qs;
            s.rxDescending = true;
        },
        {{2, 1, "550.00000"}}},
    {"tone past index 260 wraps to None",
        [](BatchSettings &s) {
            s.last = 3;
            // 250 plus 20 is 270, beyond 260, and the result is index 0, not the remainder 9 that
            // a modulo of 261 would give. The third channel steps on from there to index 20, which
            // is 127.3.
            s.decode = {250, false, 20, false};
        },
        {{1, 3, "D346I"}, {2, 3, "None"}, {3, 3, "127.3"}}},
    {"descending tone below None wraps to 260",
        [](BatchSettings &s) {
            s.last = 2;
            s.decode = {1, false, 3, true};
            // Without this the encode tone would follow the decode tone, and the encode settings
            // below would not show.
            s.encodeDefault = false;
            s.encode = {20, false, 1, true};
        },
        {{1, 3, "67.0"}, {2, 3, "D431I"}, {1, 4, "127.3"}, {2, 4, "123.0"}}},
    {"offset below RX on the RX raster",
        [](BatchSettings &s) {
            s.last = 2;
            s.rxStart = u"145.60000"_qs;
            s.rxStepKhz = u"6.25"_qs;
            s.txMode = TxMode::Offset;
            s.offset = u"0.60000"_qs;
            s.offsetMinus = true;
        },
        {{1, 2, "145.00000"}, {2, 1, "145.60625"}, {2, 2, "145.00625"}}},
    {"TX from its own start, stepping down",
        [](BatchSettings &s) {
            s.last = 3;
            s.rxStart = u"435.00000"_qs;
            s.txMode = TxMode::OwnStart;
            s.txStart = u"440.00000"_qs;
            s.txStepKhz = u"25"_qs;
            s.txDescending = true;
        },
        {{1, 1, "435.00000"}, {1, 2, "440.00000"}, {2, 2, "439.97500"}, {3, 2, "439.95000"}}},
    {"options, BCL Yes and VOX No, name",
        [](BatchSettings &s) {
            s.last = 1;
            s.rxStart = u"150.00000"_qs;
            // Index 1 is Low here, while the grid's own list of powers holds High, Mid and Low, so
            // the two indexes are not interchangeable.
            s.power = 1;
            s.bandwidth = 1;
            s.scanAdd = 1;
            // These choices count Yes as 0 and No as 1, so 0 switches BCL on and 1 switches VOX
            // off; scanAdd above follows the same order.
            s.bcl = 0;
            s.vox = 1;
            s.option = 2;
            s.name = u"AB-1"_qs;
        },
        {{1, 5, "Low"}, {1, 6, "Narrow"}, {1, 7, "No"}, {1, 9, "On"}, {1, 10, "Off"},
            {1, 11, "Scramble"}, {1, 12, "AB-1"}}},
};

} // namespace

// The batch fill of a range of channels and the rules of the window's text boxes.
// The channels a batch fills, as the grid's English texts.
static QList<ChannelRow> batchRows(
    const BatchSettings &settings, const Workspace &workspace, QRandomGenerator &random)
{
    const ChannelFormat format(workspace.texts(), 0);
    QList<ChannelRow> rows;
    int number = settings.first;
    for (const Channel &channel : BatchEdit::channels(settings, workspace, random))
        rows.append(format.row(channel, number++));
    return rows;
}

class TestBatchEdit : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheRange_data();
    void fillsTheRange();
    void applyStoresTheRangeOnly();
    void randomTonesStayInTheSteppedRange();
    void applyKeepsWhatItStores();
    void validation_data();
    void validation();
    void rangeBoxesSettle();
    void keysArrowsAndChanges();
};

void TestBatchEdit::fillsTheRange_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < batchCases.size(); ++i)
        QTest::newRow(batchCases[i].name) << i;
}

void TestBatchEdit::fillsTheRange()
{
    QFETCH(int, index);
    const BatchCase &c = batchCases.at(index);
    Workspace workspace;
    BatchSettings settings;
    c.set(settings);
    QRandomGenerator random(1);
    const QList<ChannelRow> rows = batchRows(settings, workspace, random);
    QCOMPARE(rows.size(), settings.last - settings.first + 1);
    for (const Cell &cell : c.cells) {
        QCOMPARE(
            rows.at(cell.row - settings.first).at(cell.column), QString::fromLatin1(cell.text));
    }
}

// The rows reach the image as one change, and the grid then shows what the image stores.
void TestBatchEdit::applyStoresTheRangeOnly()
{
    Workspace workspace;
    ChannelRows table(workspace);
    // Channels 1 and 5 border the range 2 to 4 on both sides, so a range that is off by one would
    // overwrite one of them.
    setRowCells(table, 1, NewChannel145);
    setRowCells(table, 5, NewChannel145);
    // The spy starts after the two rows are set, so that it counts the batch alone.
    QSignalSpy changes(&workspace, &Workspace::imageChanged);
    BatchSettings settings;
    settings.first = 2;
    settings.last = 4;
    settings.rxStart = u"146.00000"_qs;
    settings.bcl = 0;
    QRandomGenerator random(1);

    BatchEdit::apply(workspace, settings, random, u"Batch"_qs);

    QCOMPARE(changes.count(), 1);
    QCOMPARE(rowCells(table, 1), NewChannel145);
    QCOMPARE(rowCells(table, 5), NewChannel145);
    QCOMPARE(rowCells(table, 3), u"146.00000|146.00000|None|None|High|Wide|Yes|Off|On|Off|Off|"_qs);
    const int record = ChannelRecord::address(3);
    // The stored bits are inverted: set means off. BCL Yes therefore leaves its bit clear, while
    // VOX, which the settings do not touch, has its bit set.
    QVERIFY(!ChannelRecord::Field::BclOff.at(record).isSet(workspace.image()));
    QVERIFY(ChannelRecord::Field::VoxOff.at(record).isSet(workspace.image()));
}

// An encode tone on a user slot that is not defined (QT005) is stored as no tone, which is what
// the grid shows: one undo step, the channels are what the records decode to, and saving the
// file afterwards stores the same bytes without another step.
void TestBatchEdit::applyKeepsWhatItStores()
{
    Workspace workspace;
    BatchSettings settings;
    settings.first = 1;
    settings.last = 128;
    settings.encodeDefault = false;
    settings.decode.start = 3; // 71.9
    settings.encode.start = ToneTable::FirstUserCtcss + 4; // QT005, its slot empty
    QRandomGenerator random(5);
    // The tone codes each record holds are those of the tones the grid shows: no code of an
    // empty user slot hides behind a "None".
    const auto storedAsShown = [&workspace] {
        const MemoryImage &image = workspace.image();
        for (int number = 1; number <= ChannelCount; ++number) {
            const int record = ChannelRecord::address(number);
            const int mode
                = static_cast<int>(ChannelRecord::Field::ToneMode.at(record).read(image));
            // The tone byte of a record has a meaning only together with the kind taken from its
            // tone mode, so both are combined into a tone index, which is compared with the index
            // of the decoded channel.
            const int encode = ToneMode::toneIndex(
                ToneMode::encodeKind(mode), image.at(record + ChannelRecord::EncodeTone));
            if (encode != workspace.channel(number).encode.index())
                return false;
        }
        return true;
    };
    const BatchEdit::UnsetUserTones unset
        = BatchEdit::apply(workspace, settings, random, u"Batch"_qs);
    QCOMPARE(workspace.history().count(), 1);
    QVERIFY(storedAsShown());
    QCOMPARE(unset.channels.size(), ChannelCount); // each told once
    QCOMPARE(unset.tones, QList<int> {ToneTable::FirstUserCtcss + 4});
    // The decode tone 71.9 is set, and beside it the dropped encode tone reads back as the first
    // CTCSS tone, 67.0.
    QCOMPARE(ChannelRows(workspace).text(1, ChannelColumn::Encode), u"67.0"_qs);
    // A random Apply over all channels draws user slots too.
    settings.encode.random = true;
    BatchEdit::apply(workspace, settings, random, u"Batch"_qs);
    QCOMPARE(workspace.history().count(), 2);
    QVERIFY(storedAsShown());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"batch.dat"_qs);
    QVERIFY(saveDataFile(path, workspace.image()));
    // Taking a snapshot after the save must add no history step, so the count below stays at 2 and
    // the file holds the same bytes as the image.
    workspace.takeSnapshot();
    QCOMPARE(loadDataFile(path).value(), workspace.image());
    QCOMPARE(workspace.history().count(), 2);
    QVERIFY(!workspace.imageModified());
}

void TestBatchEdit::randomTonesStayInTheSteppedRange()
{
    Workspace workspace;
    BatchSettings settings;
    settings.decode.random = true;
    settings.encodeDefault = false;
    settings.encode.random = true;
    QRandomGenerator random(7);
    const QList<ChannelRow> rows = batchRows(settings, workspace, random);
    QSet<QString> decodes;
    // Becomes true as soon as one channel has two different tones, which could not happen if the
    // encode tone copied the decode draw.
    bool encodeDiffers = false;
    for (const ChannelRow &row : rows) {
        const int dec = workspace.tones().indexOf(row[ChannelColumn::Decode]);
        const int enc = workspace.tones().indexOf(row[ChannelColumn::Encode]);
        QVERIFY(dec >= 0 && dec <= BatchEdit::LastSteppedTone);
        QVERIFY(enc >= 0 && enc <= BatchEdit::LastSteppedTone);
        decodes.insert(row[ChannelColumn::Decode]);
        encodeDiffers = encodeDiffers || dec != enc;
    }
    QVERIFY(decodes.size() > 10);
    QVERIFY(encodeDiffers);
}

void TestBatchEdit::validation_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("validated");
    QTest::addColumn<bool>("warned");
    // An empty or zero range box becomes 1 and a number above 128 becomes 128, both without a
    // warning; frequencies and offsets that are moved to a limit do warn.
    QTest::newRow("range empty") << Box::Range << u""_qs << u"1"_qs << false;
    QTest::newRow("range 0") << Box::Range << u"0"_qs << u"1"_qs << false;
    QTest::newRow("range 200") << Box::Range << u"200"_qs << u"128"_qs << false;
    QTest::newRow("range 17") << Box::Range << u"17"_qs << u"17"_qs << false;
    QTest::newRow("freq above") << Box::Frequency << u"600"_qs << u"550.00000"_qs << true;
    QTest::newRow("freq below") << Box::Frequency << u"50"_qs << u"100.00000"_qs << true;
    QTest::newRow("freq 550") << Box::Frequency << u"550"_qs << u"550.00000"_qs << false;
    QTest::newRow("freq raster") << Box::Frequency << u"145.0061"_qs << u"145.00625"_qs << false;
    QTest::newRow("offset max") << Box::Offset << u"100"_qs << u"99.99500"_qs << true;
    QTest::newRow("offset typo") << Box::Offset << u"600"_qs << u"99.99500"_qs << true;
    // 99.999 rounds to 100.000 on the 2.5 kHz raster, beyond the maximum, so the limit has to hold
    // after the rounding too. 99.995 is 39998 whole steps and passes without a warning.
    QTest::newRow("offset rounding to max")
        << Box::Offset << u"99.999"_qs << u"99.99500"_qs << true;
    QTest::newRow("offset below max") << Box::Offset << u"99.995"_qs << u"99.99500"_qs << false;
    QTest::newRow("offset") << Box::Offset << u"0.6"_qs << u"0.60000"_qs << false;
    QTest::newRow("offset empty") << Box::Offset << u""_qs << u"0.00000"_qs << false;
    QTest::newRow("step 12.5") << Box::Step << u"12.5"_qs << u"12.5"_qs << false;
    QTest::newRow("step 6.25") << Box::Step << u"6.25"_qs << u"6.25"_qs << false;
    // 7 kHz is 0.5 from 7.5 and 0.75 from 6.25, so the nearer 2.5 kHz raster wins.
    QTest::newRow("step to raster") << Box::Step << u"7"_qs << u"7.5"_qs << false;
    QTest::newRow("step above") << Box::Step << u"1500"_qs << u"1000"_qs << false;
    QTest::newRow("interval empty") << Box::Interval << u""_qs << u"0"_qs << false;
    QTest::newRow("interval above") << Box::Interval << u"25"_qs << u"20"_qs << false;
    QTest::newRow("interval 07") << Box::Interval << u"07"_qs << u"7"_qs << false;
}

void TestBatchEdit::validation()
{
    QFETCH(Box, box);
    QFETCH(QString, typed);
    QFETCH(QString, validated);
    QFETCH(bool, warned);
    const BatchBoxes::Validated result = BatchBoxes::validated(box, typed, AppState());
    QCOMPARE(result.text, validated);
    QCOMPARE(result.outOfRange, warned);
}

void TestBatchEdit::rangeBoxesSettle()
{
    // 2 typed as the first channel, then 1 as the last: both end on the same channel.
    QString first = u"2"_qs;
    QString last = u"1"_qs;
    // The flag says which box gives way: false keeps the last channel and pulls the first down to
    // it, true keeps the first and raises the last.
    BatchBoxes::settleRange(first, last, false);
    QCOMPARE(first, u"1"_qs);
    QCOMPARE(last, u"1"_qs);
    first = u"50"_qs;
    last = u"10"_qs;
    BatchBoxes::settleRange(first, last, true);
    QCOMPARE(last, u"50"_qs);
    first = u"3"_qs;
    last = u"9"_qs;
    BatchBoxes::settleRange(first, last, true);
    QCOMPARE(first + last, u"39"_qs);
}

void TestBatchEdit::keysArrowsAndChanges()
{
    // True steps the number down and false steps it up. Both ends wrap, so 1 goes to 128 and 128
    // goes to 1.
    QCOMPARE(BatchBoxes::arrowText(Box::Range, u"1"_qs, true), u"128"_qs);
    QCOMPARE(BatchBoxes::arrowText(Box::Range, u"128"_qs, false), u"1"_qs);
    QCOMPARE(BatchBoxes::arrowText(Box::Range, u"7"_qs, false), u"8"_qs);
    QCOMPARE(BatchBoxes::arrowText(Box::Interval, u"0"_qs, true), u"20"_qs);
    QCOMPARE(BatchBoxes::arrowText(Box::Interval, u"20"_qs, false), u"0"_qs);
    QVERIFY(!BatchBoxes::arrowText(Box::Frequency, u"145"_qs, true));

    QCOMPARE(BatchBoxes::takenKey(Box::Name, u'a', u"AB"_qs, false), u'A');
    QCOMPARE(BatchBoxes::takenKey(Box::Name, u'[', u"AB"_qs, false), u'[');
    QVERIFY(BatchBoxes::takenKey(Box::Name, u'*', u""_qs, false).isNull());
    // Five characters fill the name, so a sixth is refused; with the last argument true the same
    // key is taken although the text is full.
    QVERIFY(BatchBoxes::takenKey(Box::Name, u'C', u"ABCDE"_qs, false).isNull());
    QCOMPARE(BatchBoxes::takenKey(Box::Name, u'C', u"ABCDE"_qs, true), u'C');
    QCOMPARE(BatchBoxes::takenKey(Box::Frequency, u'.', u"145"_qs, false), u'.');
    QVERIFY(BatchBoxes::takenKey(Box::Frequency, u'x', u"145"_qs, false).isNull());
    QVERIFY(BatchBoxes::takenKey(Box::Range, u'.', u"1"_qs, false).isNull());
    QVERIFY(BatchBoxes::takenKey(Box::Interval, u'1', u"21"_qs, false).isNull());

    // 0300 is read as 300 and limited to 128, while 012 only loses its leading zero, so the result
    // is a plain number in range.
    QCOMPARE(BatchBoxes::changedText(Box::Range, u"0300"_qs), u"128"_qs);
    QCOMPARE(BatchBoxes::changedText(Box::Range, u"012"_qs), u"12"_qs);
    QCOMPARE(BatchBoxes::changedText(Box::Step, u"1500"_qs), u"1000"_qs);
    QCOMPARE(BatchBoxes::changedText(Box::Interval, u"33"_qs), u"20"_qs);
    QCOMPARE(BatchBoxes::beforeKeyText(Box::Range, u"08"_qs), u"8"_qs);
}

QTEST_GUILESS_MAIN(TestBatchEdit)
#include "test_batch_edit.moc"
