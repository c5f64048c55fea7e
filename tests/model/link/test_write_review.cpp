/*
 * Checks the texts that tell a user what a write changes in the radio and what a read-back finds
 * different. The naming tests flip bytes in a copy of a programmed image and pass the difference
 * to the differ. The preview tests keep the image from before an edit as the radio's content and
 * compare the edited workspace with it. The verify test plays the radio's replies step by step and
 * feeds the mismatches it collects to the same naming code.
 */
#include "model/channels/channel_record.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/link/clone_protocol.h"
#include "model/link/clone_transfer.h"
#include "model/link/image_differ.h"
#include "model/link/write_review.h"
#include "model/texts/link_text_ids.h"
#include "test_images.h"

#include <QTest>
#include <functional>

// Changed bytes named as a person reads them, the write preview and the verify read-back.
class TestWriteReview : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void eachNameOnceInAddressOrder();
    void bytesWithoutANameShownWhole_data();
    void bytesWithoutANameShownWhole();
    void preview_data();
    void preview();
    void previewInChineseAndUnknown();
    void previewListsEveryChange();
    void verifyReadsBackWhatTheWriteSent();
};

namespace {

// Channel 13's record; VFO A's.
constexpr int Ch13 = 0x0A8;
// Channel records are 14 bytes long: twelve of them come before channel 13, and 12 x 14 = 168 =
// 0x0A8. VFO A follows channel 128 at 0xE0E + 14 = 0xE1C, and VFO B comes another 14 bytes on, at
// 0xE2A.
constexpr int VfoA = 0xE1C;

// A change of the workspace after what the radio holds.
using Edit = std::function<void(Workspace &)>;

} // namespace

// Lets a test table column hold an edit, which QTest stores and fetches by its meta type. The
// macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Edit)

void TestWriteReview::names_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("mask"); // the bits flipped
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *name, int address, int mask, const QStringList &expected,
                         int language = 0) {
        QTest::newRow(name) << address << mask << language << expected;
    };
    row("rx high", Ch13, 0x01, {u"Channel 13: Rx Freq"_qs});
    row("rx remainder", Ch13 + 2, 0x01, {u"Channel 13: Rx Freq"_qs});
    // One byte can hold several fields. 0xC0 flips its two top bits and gives two names, while bit
    // 0 of the same byte belongs to the frequency in the row above.
    row("vox and wide share a byte", Ch13 + 2, 0xC0,
        {u"Channel 13: VOX"_qs, u"Channel 13: W/N"_qs});
    row("tx offset", Ch13 + 4, 0x10, {u"Channel 13: Tx Freq"_qs});
    row("power", Ch13 + 8, 0x03, {u"Channel 13: TX Power"_qs});
    row("step", Ch13 + 9, 0x20, {u"Channel 13: Step"_qs});
    // Bit 3 belongs to no field, so the byte is named by its address, 0x0A8 + 9 = 0x0B1.
    row("kept bit has no name", Ch13 + 9, 0x08, {u"0x0B1"_qs});
    row("name", Ch13 + 12, 0xFF, {u"Channel 13: Name"_qs});
    row("last channel", 0xE0E, 0x01, {u"Channel 128: Rx Freq"_qs});
    // Eighteen records of 14 bytes take 252 = 0xFC bytes, so 0x0FC is the first byte after them
    // and belongs to no channel.
    row("after the records of a block", 0x0FC, 0x01, {u"0x0FC"_qs});
    row("vfo a step", VfoA + 9, 0x40, {u"VFO A: Step"_qs});
    row("vfo b rx", 0xE2A, 0x01, {u"VFO B: Rx Freq"_qs});
    row("squelch of vfo b", 0xE95, 0x30, {u"VFO B: SQ Level"_qs});
    row("beep and battery save", 0xE9B, 0x03, {u"Beep"_qs, u"Battery Save"_qs});
    row("power-on message", 0xE9F, 0x01, {u"Power-on message"_qs});
    row("user tone table", 0xF21, 0x01, {u"Nonstandard CTS/DCS"_qs});
    row("settings copy", 0xEB5, 0x01, {u"0xEB5"_qs});
    row("chinese", Ch13, 0x01, {u"信道 13：接收频率"_qs}, 1);
}

void TestWriteReview::names()
{
    QFETCH(int, address);
    QFETCH(int, mask);
    QFETCH(int, language);
    QFETCH(QStringList, expected);
    Workspace workspace;
    workspace.setLanguage(language);
    const MemoryImage before = programmedImage();
    MemoryImage after = before;
    // The flip makes the masked bits differ whatever the programmed image holds there, so a row
    // needs no knowledge of the old value.
    after.set(address, static_cast<quint8>(after.at(address) ^ mask));
    QCOMPARE(ImageDiffer::names(workspace, ImageDiff::between(before, after)), expected);
}

void TestWriteReview::eachNameOnceInAddressOrder()
{
    Workspace workspace;
    const MemoryImage before = programmedImage();
    MemoryImage after = before;
    // The bytes are changed out of order on purpose. Five changed bytes must give three names: two
    // lie in the Rx frequency, two in the name and one in the options, and each name is reported
    // at its first place in the image.
    for (int a : {0xE9B, Ch13 + 11, Ch13 + 10, Ch13, Ch13 + 1})
        after.set(a, static_cast<quint8>(after.at(a) ^ 0x01));
    const QList<ImageDiffer::Difference> found
        = ImageDiffer::describe(workspace, ImageDiff::between(before, after));
    QCOMPARE(found.size(), 3);
    QCOMPARE(found[0].name, u"Channel 13: Rx Freq"_qs);
    // The frequency covers both Ch13 and Ch13 + 1, and the lower address is the one reported.
    QCOMPARE(found[0].address, Ch13);
    QCOMPARE(found[1].name, u"Channel 13: Name"_qs);
    QCOMPARE(found[2].name, u"Battery Save"_qs);
}

// A byte that no window names is told by its address with its whole value, old and new; the
// bits of a named field keep their own value.
void TestWriteReview::bytesWithoutANameShownWhole_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("between the blocks")
        << 0x3D2 << 0xF2 << 0xFF << QStringList {u"0x3D2: F2 -> FF"_qs};
    QTest::newRow("among the options")
        << 0xED3 << 0xFF << 0x09 << QStringList {u"0xED3: FF -> 09"_qs};
    // 06 and 0E differ in bit 3 alone, yet the whole byte is shown, as the bit has no field of its
    // own.
    QTest::newRow("kept bit of a channel record")
        << Ch13 + 9 << 0x06 << 0x0E << QStringList {u"0x0B1: 06 -> 0E"_qs};
    // TOT is the upper half of the byte: 0x30 holds 3 and 0x90 holds 9. The value 9 has no entry
    // in the list, so both sides are shown as stored, in hex. The lower half stays 0 and gives no
    // line.
    QTest::newRow("a field outside its list")
        << 0xE98 << 0x30 << 0x90 << QStringList {u"TOT: 03 -> 09"_qs};
}

void TestWriteReview::bytesWithoutANameShownWhole()
{
    QFETCH(int, address);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QStringList, expected);
    Workspace old;
    MemoryImage image = programmedImage();
    image.set(address, static_cast<quint8>(before));
    old.replaceImage(image, Workspace::Replacement::Clean);
    Workspace now;
    // The same image is reused, so the two workspaces differ in this one byte and no other line
    // can appear.
    image.set(address, static_cast<quint8>(after));
    now.replaceImage(image, Workspace::Replacement::Clean);
    QStringList lines;
    for (const ImageDiffer::Change &change : ImageDiffer::changes(old, now))
        lines.append(ImageDiffer::line(change));
    QCOMPARE(lines, expected);
}

// The preview lists each value the write changes in the radio, old -> new, as the grid and
// the dialogs show it: channels by their decoded values, not their bytes.
void TestWriteReview::preview_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char *name, const Edit &edit, const QStringList &expected) {
        QTest::newRow(name) << edit << expected;
    };
    // Builds an edit that writes one raw byte, past the channel decoding. Address and value are
    // captured by copy, because the edit runs in preview(), after the data function has returned.
    const auto setByte = [](int address, quint8 value) {
        return [address, value](Workspace &workspace) {
            workspace.edit({}, [&](MemoryImage &image) { image.set(address, value); });
        };
    };
    row("a new rx keeps the tx the grid shows",
        [](Workspace &workspace) {
            // Frequencies count in units of 10 Hz, so 14652000 is 146.52000 MHz. Set through the
            // channel edits, the new Rx leaves the Tx as it was and gives a single line, unlike
            // the raw byte below.
            ChannelEdits(workspace).changeChannel(
                13, [](Channel &channel) { channel.rx = 14652000; });
        },
        {u"Channel 13 Rx Freq: 136.15000 -> 146.52000"_qs});
    // Channel 13 transmits on its RX: a new RX alone in the record moves its TX too.
    row("tx on the rx follows it", setByte(Ch13, 0x06),
        {u"Channel 13 Rx Freq: 136.15000 -> 161.75000"_qs,
            u"Channel 13 Tx Freq: 136.15000 -> 161.75000"_qs});
    row("two fields of a channel and a setting",
        [](Workspace &workspace) {
            ChannelEdits(workspace).changeChannel(13, [](Channel &channel) {
                channel.power = Channel::Power::Low;
                channel.name = u"HOME"_qs;
            });
            workspace.edit({}, [](MemoryImage &image) { image.setBit(0xE9B, 1, false); });
        },
        {u"Channel 13 TX Power: Mid -> Low"_qs, u"Channel 13 Name: CH013 -> HOME"_qs,
            u"Beep: On -> Off"_qs});
    // The step sits in the upper half of the byte, so 0xA1 stores 0A there.
    row("a stored change the grid does not show is told as stored", setByte(Ch13 + 9, 0xA1),
        {u"Channel 13 Step: 06 -> 0A"_qs});
    // The byte does change in the workspace, but the preview leaves it out, so the list is empty
    // and the heading says that nothing changes. The differ alone would name it 0x0FC.
    row("bytes a read never brings back", setByte(0x0FC, 0x00), {});
}

void TestWriteReview::preview()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    // Copied before the edit runs, so it stands for what the radio still holds.
    const MemoryImage radio = workspace.image();
    edit(workspace);
    const WriteReview::Review review = WriteReview::preview(workspace, radio);
    QCOMPARE(review.heading,
        workspace.loadText(expected.isEmpty() ? TextId::PreviewNoChanges : TextId::PreviewChanges));
    QCOMPARE(review.lines, expected);
}

void TestWriteReview::previewInChineseAndUnknown()
{
    Workspace workspace;
    workspace.setLanguage(1);
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    const MemoryImage radio = workspace.image();
    ChannelEdits(workspace).changeChannel(13, [](Channel &channel) { channel.rx = 14652000; });
    QCOMPARE(WriteReview::preview(workspace, radio).lines,
        {u"信道 13 接收频率: 136.15000 -> 146.52000"_qs});
    // Without an image of the radio there is nothing to compare with. The edit made above must not
    // appear; the heading alone says that nothing was read.
    const WriteReview::Review unknown = WriteReview::preview(workspace, std::nullopt);
    QCOMPARE(unknown.heading, workspace.loadText(TextId::PreviewNothingRead));
    QVERIFY(unknown.lines.isEmpty());
}

void TestWriteReview::previewListsEveryChange()
{
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    const MemoryImage radio = workspace.image();
    ChannelList renamed = workspace.channels();
    for (int channel = 1; channel <= 30; ++channel)
        renamed[channel - 1].name = u"X"_qs;
    ChannelEdits(workspace).replaceAll(renamed, {});
    const QStringList lines = WriteReview::preview(workspace, radio).lines;
    // Each renamed channel gives one line, in channel order and with no upper limit, so index 19
    // is channel 20.
    QCOMPARE(lines.size(), 30);
    QCOMPARE(lines[19], u"Channel 20 Name: CH020 -> X"_qs);
    QCOMPARE(lines.last(), u"Channel 30 Name: CH030 -> X"_qs);
}

// A verify reads back every byte the write sent, with read requests, and names a byte the radio
// holds otherwise; it never looks at bytes the write did not send.
void TestWriteReview::verifyReadsBackWhatTheWriteSent()
{
    const QList<ImageRange> written = writtenRanges();
    QCOMPARE(written.first().address, 0x000);
    QCOMPARE(written.first().count, 0x100);
    QCOMPARE(written.last().address, 0xF00);
    QCOMPARE(written.last().count, 0x60);
    const ClonePacket first = buildClonePacket(CloneDirection::Verify, 1, MemoryImage());
    QCOMPARE(first.bytes, QByteArray::fromHex("5210A000"));
    // One acknowledgement byte and 0x10 = 16 bytes of data.
    QCOMPARE(first.replyLength, 17);
    // Steps do not cover the memory without gaps. With 16 bytes a step, step 116 would ask for
    // A000 + 115 x 16 = A730; it asks for AE30, as ranges in between are skipped.
    QCOMPARE(buildClonePacket(CloneDirection::Verify, 116, MemoryImage()).bytes,
        QByteArray::fromHex("5210AE30"));
    QCOMPARE(buildClonePacket(CloneDirection::Verify, 124, MemoryImage()).bytes,
        QByteArray::fromHex("5210B260"));
    // Step 124 is the last that reads data; the one after it sends the closing bytes in place of a
    // request.
    QCOMPARE(
        buildClonePacket(CloneDirection::Verify, 125, MemoryImage()).bytes, CloneProtocol::Closing);

    const MemoryImage sent = programmedImage();
    CloneTransfer verify(CloneDirection::Verify, sent);
    QByteArray identification(18, '\0');
    identification[0] = CloneProtocol::Ack;
    QVERIFY(verify.handleCloneReply(0, identification));
    for (int step = 1; step < CloneProtocol::VerifySteps; ++step) {
        const CloneBlock block = *verifyBlock(step);
        QByteArray held = sent.read(block.imageAddress, block.length);
        // The block starts at 0x0A0, so index 8 is 0x0A8, the first byte of channel 13. This is
        // the single difference the verify should find.
        if (block.imageAddress == 0x0A0)
            held[8] = static_cast<char>(held[8] ^ 0x01); // channel 13's Rx Freq
        // A refused reply leaves the step open: the same data is accepted right after, once the
        // acknowledgement stands in front of it.
        QVERIFY(!verify.handleCloneReply(step, held)); // no acknowledgement
        QVERIFY(verify.handleCloneReply(step, CloneProtocol::Ack + held));
    }
    Workspace workspace;
    QCOMPARE(ImageDiffer::names(workspace, verify.mismatches()), {u"Channel 13: Rx Freq"_qs});
    const WriteReview::Review report = WriteReview::verifyReport(workspace, verify.mismatches());
    QCOMPARE(report.heading, workspace.loadText(TextId::VerifyDifferences));
    QCOMPARE(report.lines, {u"Channel 13: Rx Freq"_qs});
    // An empty difference is a result of its own and has its own heading.
    QCOMPARE(
        WriteReview::verifyReport(workspace, {}).heading, workspace.loadText(TextId::VerifyClean));
}

QTEST_GUILESS_MAIN(TestWriteReview)
#include "test_write_review.moc"
