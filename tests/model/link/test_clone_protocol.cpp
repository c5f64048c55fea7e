/*
 * Checks a clone session without a radio: packets are built from a test image and replies are
 * passed in by hand. Step 0 identifies the radio, the numbered steps after it move the data, and a
 * closing packet ends the session. Read replies are collected in a staging image. For writing, a
 * copy of the image is repaired, and the identification reply supplies the band limits against
 * which the channels in the buffer are checked. Other tests cover the address map between image
 * and radio, the text that names affected channels and the channel list filled through the grid.
 */
#include "channel_test_rows.h"
#include "model/edits/workspace.h"
#include "model/link/band_check.h"
#include "model/link/band_limits.h"
#include "model/link/clone_protocol.h"
#include "model/link/clone_transfer.h"
#include "model/link/write_buffer.h"
#include "test_images.h"

#include <QTest>

namespace {

// Limits are in tenths of a MHz: 1365 means 136.5 MHz. BandLimits itself produces the reply, so
// tests that decode it check a round trip, not the byte layout.
QByteArray identification(int lower1, int upper1, int lower2, int upper2)
{
    return BandLimits {lower1, upper1, lower2, upper2}.identificationReply();
}

// 128 channels, all on 145 MHz unless given.
ChannelList channels(
    const QHash<int, std::pair<QString, QString>> &special = {}, bool programmed = true)
{
    ChannelList list;
    for (int c = 1; c <= 128; ++c) {
        // A channel found in special takes both its texts from there; an entry with empty texts
        // leaves that channel unprogrammed even when the others are programmed.
        const auto entry = special.value(c,
            programmed ? std::pair {u"145.00000"_qs, u"145.00000"_qs}
                       : std::pair<QString, QString> {});
        if (!entry.first.isEmpty())
            list[c - 1].rx = Frequency::f10FromText(entry.first);
        list[c - 1].tx = Frequency::f10FromText(entry.second); // an empty TX is 0 MHz
    }
    return list;
}

// Eighteen 14-byte records fill the start of a block, and blocks begin 0x200 apart: channel 20
// gives 19 / 18 = 1 and 19 % 18 = 1, so 0x200 + 14 = 0x20E. The sum is done without the program's
// own address code, so an error there still shows.
int recordOf(int channel)
{
    return (channel - 1) / 18 * 0x200 + (channel - 1) % 18 * 14;
}

} // namespace

class TestCloneProtocol : public QObject
{
    Q_OBJECT

private slots:
    void readPackets_data();
    void readPackets();
    void writePackets_data();
    void writePackets();
    void addressMap_data();
    void addressMap();
    void readAndWriteRegions();
    void replies_data();
    void replies();
    void readRepliesGoToStagingOnly();
    void bandLimits_data();
    void bandLimits();
    void writeBufferRepairs_data();
    void writeBufferRepairs();
    void channelCheck_data();
    void channelCheck();
    void identificationChecksAFreshBuffer();
    void bandCheckNamesTheChannels();
    void channelTextsFromTheGrid();
};

// A data request is 0x52, the length and the radio address, high byte first, and the reply is one
// byte longer than the data: 0x0E asks for 14 bytes and brings 15. Steps 1 to 130 fetch 14-byte
// records; step 18 at 0xA0EE is the last of the first block.
void TestCloneProtocol::readPackets_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("replyLength");
    QTest::newRow("identification") << 0 << QByteArray("XTZR47") << 18;
    QTest::newRow("step 1") << 1 << QByteArray::fromHex("520EA000") << 15;
    QTest::newRow("step 18") << 18 << QByteArray::fromHex("520EA0EE") << 15;
    QTest::newRow("step 19") << 19 << QByteArray::fromHex("520EA200") << 15;
    QTest::newRow("step 129 VFO") << 129 << QByteArray::fromHex("520EAE1C") << 15;
    QTest::newRow("step 130") << 130 << QByteArray::fromHex("520EAE2A") << 15;
    QTest::newRow("step 131 options") << 131 << QByteArray::fromHex("5210AE90") << 17;
    QTest::newRow("step 132") << 132 << QByteArray::fromHex("5210AEA0") << 17;
    QTest::newRow("step 133 32 bytes") << 133 << QByteArray::fromHex("5220AEB0") << 33;
    QTest::newRow("step 134 tones") << 134 << QByteArray::fromHex("5210B210") << 17;
    QTest::newRow("step 139") << 139 << QByteArray::fromHex("5210B260") << 17;
    QTest::newRow("step 140 closing") << 140 << QByteArray("DONE") << 0;
}

void TestCloneProtocol::readPackets()
{
    QFETCH(int, step);
    QFETCH(QByteArray, bytes);
    QFETCH(int, replyLength);
    const ClonePacket packet = buildClonePacket(CloneDirection::Read, step, patternImage());
    QCOMPARE(packet.bytes.toHex(), bytes.toHex());
    QCOMPARE(packet.replyLength, replyLength);
}

void TestCloneProtocol::writePackets_data()
{
    // The rows take their data from this copy and the test slot builds packets from a second one,
    // so patternImage() has to return the same bytes on each call.
    const MemoryImage image = patternImage();
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("replyLength");
    QTest::newRow("identification") << 0 << QByteArray("XTZR47") << 18;
    // A data step carries 16 image bytes, so a block of 0x100 bytes takes 16 steps and step 17
    // starts at 0x200 in the image. Seven such blocks use 112 steps; 113 to 116 then send 0xE00 to
    // 0xE3F.
    QTest::newRow("step 1") << 1 << QByteArray::fromHex("5710A000") + image.read(0x000, 16) << 1;
    QTest::newRow("step 16") << 16 << QByteArray::fromHex("5710A0F0") + image.read(0x0F0, 16) << 1;
    QTest::newRow("step 17") << 17 << QByteArray::fromHex("5710A200") + image.read(0x200, 16) << 1;
    QTest::newRow("step 116") << 116 << QByteArray::fromHex("5710AE30") + image.read(0xE30, 16)
                              << 1;
    QTest::newRow("step 117 options")
        << 117 << QByteArray::fromHex("5710AE90") + image.read(0xE90, 16) << 1;
    QTest::newRow("step 118") << 118 << QByteArray::fromHex("5710AEA0") + image.read(0xEA0, 16)
                              << 1;
    QTest::newRow("step 119 tones")
        << 119 << QByteArray::fromHex("5710B210") + image.read(0xF00, 16) << 1;
    QTest::newRow("step 124") << 124 << QByteArray::fromHex("5710B260") + image.read(0xF50, 16)
                              << 1;
    // The row expects three fixed bytes here, where the other data steps quote the image; 0x03 is
    // the length and 0xAED3 the address.
    QTest::newRow("step 125 constants") << 125 << QByteArray::fromHex("5703AED3090A1B") << 1;
    QTest::newRow("step 126 closing") << 126 << QByteArray("DONE") << 0;
}

void TestCloneProtocol::writePackets()
{
    QFETCH(int, step);
    QFETCH(QByteArray, bytes);
    QFETCH(int, replyLength);
    const ClonePacket packet = buildClonePacket(CloneDirection::Write, step, patternImage());
    QCOMPARE(packet.bytes.toHex(), bytes.toHex());
    QCOMPARE(packet.replyLength, replyLength);
}

void TestCloneProtocol::addressMap_data()
{
    // -1: no image byte there, or no place in the radio.
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("image");
    QTest::newRow("first") << 0xA000 << 0x000;
    QTest::newRow("a channel record") << 0xA20E << 0x20E;
    QTest::newRow("last below the tones") << 0xAEFF << 0xEFF;
    // The tones do not share the offset of the rest: below them the image address is the radio
    // address minus 0xA000, but 0xB210 maps to 0xF00, an offset of 0xA310.
    QTest::newRow("first tone byte") << 0xB210 << 0xF00;
    QTest::newRow("last tone byte") << 0xB26F << 0xF5F;
    QTest::newRow("radio below the image") << 0x9FFF << -1;
    QTest::newRow("radio after 0xAEFF") << 0xAF00 << -1;
    QTest::newRow("radio just before the tones") << 0xB20F << -1;
    QTest::newRow("radio after the tones") << 0xB270 << -1;
    QTest::newRow("image after the tones") << -1 << 0xF60;
    QTest::newRow("image end") << -1 << 0xFFF;
}

void TestCloneProtocol::addressMap()
{
    QFETCH(int, radio);
    QFETCH(int, image);
    // A row with -1 on one side asks only in the other direction, where value_or(-1) turns the
    // missing address into the expected -1.
    if (radio >= 0)
        QCOMPARE(imageAddressOf(radio).value_or(-1), image);
    if (image >= 0)
        QCOMPARE(radioAddressOf(image).value_or(-1), radio);
}

void TestCloneProtocol::readAndWriteRegions()
{
    // Every image byte a session moves, against the regions the radio's memory map gives.
    bool mapped = true;
    // Counts how often the steps touch each image byte, so a gap, an overlap and a stray byte each
    // fail the comparison. A QCOMPARE inside the lambda could not leave the test slot, so mapping
    // errors are gathered in mapped and checked at the end.
    const auto covered = [&mapped](auto block, int steps) {
        QList<int> count(MemoryImage::Size, 0);
        for (int step = 0; step <= steps; ++step) {
            if (const std::optional<CloneBlock> b = block(step)) {
                // Both ends of a block must map with the same offset, so a block that ran across
                // the jump before the tones would fail. An address without a place gives an empty
                // optional, which equals no number.
                mapped = mapped && imageAddressOf(b->radioAddress) == b->imageAddress
                    && imageAddressOf(b->radioAddress + b->length - 1)
                        == b->imageAddress + b->length - 1;
                for (int a = b->imageAddress; a < b->imageAddress + b->length; ++a)
                    ++count[a];
            }
        }
        return count;
    };
    const auto expected = [](std::initializer_list<std::pair<int, int>> runs) {
        QList<int> count(MemoryImage::Size, 0);
        for (auto [first, last] : runs) {
            for (int a = first; a <= last; ++a)
                count[a] = 1;
        }
        return count;
    };
    // In the channel blocks reads stop after the last record, 18 * 14 = 252 bytes, hence 0x0FB,
    // while writes send whole rows up to 0x0FF. Reads also reach 0xECF where writes end at 0xEAF.
    QCOMPARE(covered(readBlock, CloneProtocol::ReadSteps),
        expected({{0x000, 0x0FB}, {0x200, 0x2FB}, {0x400, 0x4FB}, {0x600, 0x6FB}, {0x800, 0x8FB},
            {0xA00, 0xAFB}, {0xC00, 0xCFB}, {0xE00, 0xE37}, {0xE90, 0xECF}, {0xF00, 0xF5F}}));
    QCOMPARE(covered(writeBlock, CloneProtocol::WriteSteps),
        expected({{0x000, 0x0FF}, {0x200, 0x2FF}, {0x400, 0x4FF}, {0x600, 0x6FF}, {0x800, 0x8FF},
            {0xA00, 0xAFF}, {0xC00, 0xCFF}, {0xE00, 0xE3F}, {0xE90, 0xEAF}, {0xF00, 0xF5F}}));
    QVERIFY(mapped);
}

void TestCloneProtocol::replies_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    const QByteArray id = identification(1360, 1740, 4000, 4800);
    QByteArray oddId = id;
    // These are positions 1 to 9 counted from zero. The reply is accepted with other values there,
    // while a wrong first byte or a length of 17 is refused.
    oddId.replace(1, 9, QByteArray(9, '\x55'));
    QByteArray nakId = id;
    nakId[0] = 0x15;
    const QByteArray data = QByteArray(1, '\x06') + QByteArray(14, '\x42');
    // 0 stands for Read and 1 for Write: replies() casts the number to CloneDirection, so the rows
    // depend on the values of that enum.
    for (int dir : {0, 1}) {
        const char *name = dir == 0 ? "read " : "write ";
        QTest::addRow("%sidentification", name) << dir << 0 << id << true;
        QTest::addRow("%sidentification bytes 2..10 free", name) << dir << 0 << oddId << true;
        QTest::addRow("%sidentification wrong first byte", name) << dir << 0 << nakId << false;
        QTest::addRow("%sidentification too short", name) << dir << 0 << id.left(17) << false;
    }
    QTest::newRow("read data") << 0 << 1 << data << true;
    QTest::newRow("read wrong first byte") << 0 << 1 << QByteArray(15, '\x42') << false;
    QTest::newRow("read short") << 0 << 1 << data.left(14) << false;
    QTest::newRow("write ack") << 1 << 1 << QByteArray("\x06") << true;
    QTest::newRow("write nak") << 1 << 1 << QByteArray("\x15") << false;
    QTest::newRow("write ack too long") << 1 << 125 << QByteArray("\x06\x06") << false;
    QTest::newRow("write nothing") << 1 << 125 << QByteArray() << false;
}

void TestCloneProtocol::replies()
{
    QFETCH(int, direction);
    QFETCH(int, step);
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    CloneTransfer transfer(static_cast<CloneDirection>(direction), defaultImage(), channels());
    QCOMPARE(transfer.handleCloneReply(step, reply), accepted);
    if (step == 0)
        QCOMPARE(transfer.bandLimits().has_value(), accepted);
    if (direction == 0 && !accepted)
        QCOMPARE(transfer.staging(), defaultImage());
}

void TestCloneProtocol::readRepliesGoToStagingOnly()
{
    const MemoryImage image = patternImage();
    CloneTransfer transfer(CloneDirection::Read, image);
    // Step 19 is channel 19, the first record of the second block; step 133 brings 32 bytes.
    QVERIFY(transfer.handleCloneReply(19, "\x06" + QByteArray(14, '\x11')));
    QVERIFY(transfer.handleCloneReply(133, "\x06" + QByteArray(32, '\x22')));
    QVERIFY(transfer.handleCloneReply(139, "\x06" + QByteArray(16, '\x33')));
    MemoryImage expected = image;
    // The leading 0x06 is not stored: 15 bytes arrive and 14 go to 0x200. The bytes outside the
    // three blocks keep the image the transfer started from.
    expected.write(0x200, QByteArray(14, '\x11'));
    expected.write(0xEB0, QByteArray(32, '\x22'));
    expected.write(0xF50, QByteArray(16, '\x33'));
    QCOMPARE(transfer.staging(), expected);
}

void TestCloneProtocol::bandLimits_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("upper2");
    QTest::addColumn<QString>("mhz");
    QTest::addColumn<bool>("inside");
    const QByteArray normal = identification(1365, 1740, 4000, 4800);
    QTest::newRow("band 1") << normal << 4800 << u"145.0"_qs << true;
    // The exact frequency counts, not its whole-MHz part.
    QTest::newRow("just above lower1") << normal << 4800 << u"136.9"_qs << true;
    QTest::newRow("on lower1") << normal << 4800 << u"136.5"_qs << true;
    // One unit of 10 Hz below the limit is already outside, while both limits themselves count as
    // inside.
    QTest::newRow("just below lower1") << normal << 4800 << u"136.49999"_qs << false;
    QTest::newRow("on upper1") << normal << 4800 << u"174.0"_qs << true;
    QTest::newRow("just above upper1") << normal << 4800 << u"174.00001"_qs << false;
    QTest::newRow("between the bands") << normal << 4800 << u"300.0"_qs << false;
    QTest::newRow("on lower2") << normal << 4800 << u"400.0"_qs << true;
    QTest::newRow("on upper2") << normal << 4800 << u"480.0"_qs << true;
    QTest::newRow("above upper2") << normal << 4800 << u"480.1"_qs << false;
    QTest::newRow("empty text is 0") << normal << 4800 << QString() << false;
    // A limit with its top bit set is a high frequency (0x8000 = 3276.8 MHz), not negative.
    const QByteArray high = identification(1360, 1740, 4000, 0x8000);
    QTest::newRow("top bit set") << high << 0x8000 << u"1000.0"_qs << true;
    QTest::newRow("top bit set, gap") << high << 0x8000 << u"200.0"_qs << false;
}

void TestCloneProtocol::bandLimits()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, upper2);
    QFETCH(QString, mhz);
    QFETCH(bool, inside);
    const std::optional<BandLimits> bands = BandLimits::fromIdentification(reply);
    QVERIFY(bands);
    QCOMPARE(bands->upper2, upper2);
    // The limits count in 0.1 MHz and the frequency in 10 Hz, so one step of a limit is 10000
    // steps of the frequency: 1365 corresponds to 13650000.
    QCOMPARE(bands->contains(Frequency::f10FromText(mhz)), inside);
}

// 0xE92 and 0xE93 hold channel numbers counted from zero. One that names an unprogrammed channel,
// or no channel, is replaced by the first programmed one, here channel 5, stored as 4; a valid one
// stays. 0xE91 ends as 0x00 in each row.
void TestCloneProtocol::writeBufferRepairs_data()
{
    QTest::addColumn<bool>("anyProgrammed");
    QTest::addColumn<int>("e92");
    QTest::addColumn<int>("e93");
    QTest::addColumn<int>("expectedE91");
    QTest::addColumn<int>("expectedE92");
    QTest::addColumn<int>("expectedE93");
    // Channels 5, 9 and 128 are programmed.
    QTest::newRow("both name programmed channels") << true << 8 << 127 << 0x00 << 8 << 127;
    QTest::newRow("E92 names an empty channel") << true << 0 << 8 << 0x00 << 4 << 8;
    QTest::newRow("E93 names an empty channel") << true << 4 << 1 << 0x00 << 4 << 4;
    QTest::newRow("128 and more name no channel") << true << 128 << 0xFF << 0x00 << 4 << 4;
    // With no programmed channel there is nothing to point to, so both numbers stay as they are.
    QTest::newRow("nothing programmed") << false << 0x30 << 0x31 << 0x00 << 0x30 << 0x31;
}

void TestCloneProtocol::writeBufferRepairs()
{
    QFETCH(bool, anyProgrammed);
    QFETCH(int, e92);
    QFETCH(int, e93);
    QFETCH(int, expectedE91);
    QFETCH(int, expectedE92);
    QFETCH(int, expectedE93);
    MemoryImage image = patternImage();
    // Starts at 0x03 only in the row without programmed channels, so that row shows the byte being
    // cleared.
    image.set(0xE91, anyProgrammed ? 0x00 : 0x03);
    image.set(0xE92, static_cast<quint8>(e92));
    image.set(0xE93, static_cast<quint8>(e93));
    const ChannelList texts = anyProgrammed
        ? channels({{5, {u"145.00000"_qs, u""_qs}}, {9, {u"146.00000"_qs, u""_qs}},
                       {128, {u"440.00000"_qs, u""_qs}}},
            false)
        : channels({}, false);
    const MemoryImage original = image;
    const MemoryImage buffer = prepareWriteBuffer(image, texts);
    // The repair works on a copy; the caller's image must not change.
    QCOMPARE(image, original);
    QCOMPARE(buffer.at(0xE91), expectedE91);
    QCOMPARE(buffer.at(0xE92), expectedE92);
    QCOMPARE(buffer.at(0xE93), expectedE93);
    MemoryImage rest = buffer;
    for (int a : {0xE91, 0xE92, 0xE93})
        rest.set(a, original.at(a));
    QCOMPARE(rest, original);
}

// RX alone decides whether the record is blanked: outside the bands it goes out empty even if TX
// fits. With RX inside, a TX outside, or an empty one that counts as 0 MHz, makes the channel
// simplex.
void TestCloneProtocol::channelCheck_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("sent"); // "as is", "empty" or "simplex"
    QTest::newRow("inside") << u"145.00000"_qs << u"145.60000"_qs << u"as is"_qs;
    QTest::newRow("RX near the lower edge") << u"136.90000"_qs << u"137.00000"_qs << u"as is"_qs;
    QTest::newRow("RX below the lower edge") << u"136.45000"_qs << u"145.00000"_qs << u"empty"_qs;
    QTest::newRow("RX between the bands") << u"300.00000"_qs << u"145.00000"_qs << u"empty"_qs;
    QTest::newRow("RX empty") << u""_qs << u""_qs << u"empty"_qs;
    QTest::newRow("TX between the bands") << u"145.00000"_qs << u"300.00000"_qs << u"simplex"_qs;
    QTest::newRow("TX empty") << u"145.00000"_qs << u""_qs << u"simplex"_qs;
    QTest::newRow("TX near the upper edge") << u"470.00000"_qs << u"480.00000"_qs << u"as is"_qs;
}

void TestCloneProtocol::channelCheck()
{
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, sent);
    const MemoryImage image = patternImage();
    MemoryImage buffer = image;
    // Only channel 20 is special; the other 127 sit on 145 MHz, inside the first band, so the
    // final comparison also shows that their records stay untouched.
    checkChannels(buffer, channels({{20, {rx, tx}}}), BandLimits {1365, 1740, 4000, 4800});
    MemoryImage expected = image;
    const int record = recordOf(20);
    if (sent == u"empty")
        expected.write(record, QByteArray(14, '\xFF'));
    if (sent == u"simplex") {
        // Simplex in the record is two zero bytes at offset 3 and the top two bits set at offset
        // 5, whose lower six bits are kept.
        expected.write(record + 3, QByteArray(2, '\0'));
        expected.set(record + 5, image.at(record + 5) | 0xC0);
    }
    QCOMPARE(buffer, expected);
}

// The write question names the channels the bands change, runs shortened, in both languages.
void TestCloneProtocol::bandCheckNamesTheChannels()
{
    QHash<int, std::pair<QString, QString>> special;
    for (int c : {3, 7, 8, 9, 120})
        special.insert(c, {u"300.00000"_qs, u"145.00000"_qs}); // RX between the bands
    special.insert(5, {u"145.00000"_qs, u"300.00000"_qs}); // TX alone outside
    special.insert(6, {u"145.00000"_qs, u""_qs});
    special.insert(10, {}); // not programmed: not listed
    const BandLimits bands {1365, 1740, 4000, 4800};
    const BandCheck check = BandCheck::of(channels(special), bands);
    // Channel 10 appears in neither list, though checkChannels also blanks the record of a channel
    // with empty RX: the question concerns programmed channels.
    QCOMPARE(check.sentEmpty, (QList<int> {3, 7, 8, 9, 120}));
    QCOMPARE(check.txSentAsRx, (QList<int> {5, 6}));
    Workspace workspace;
    QCOMPARE(check.text(workspace, bands),
        u"Programmed channels outside the radio's bands (136.5-174.0 MHz, 400.0-480.0 MHz): "
        u"3, 7-9, 120. They will be written to the radio as empty channels. Channels whose TX "
        u"frequency lies outside the bands: 5-6. They will transmit on their RX frequency."_qs);
    // The same check object gives the other language, because text() takes the workspace at each
    // call.
    workspace.setLanguage(1);
    QVERIFY(check.text(workspace, bands).contains(u"的已编程信道：3, 7-9, 120。"_qs));
}

void TestCloneProtocol::identificationChecksAFreshBuffer()
{
    // Channel 1 fits the first radio, not the second; a retried session may meet either.
    const ChannelList texts = channels({{1, {u"430.00000"_qs, u"430.00000"_qs}}});
    CloneTransfer transfer(CloneDirection::Write, patternImage(), texts);
    QVERIFY(transfer.handleCloneReply(0, identification(1360, 1740, 4000, 4800)));
    QCOMPARE(transfer.writeBuffer().read(0, 14), patternImage().read(0, 14));
    QCOMPARE(transfer.channelsSentEmpty(), 0);
    // The lower limit of the second band rises from 400 to 440 MHz, so 430 MHz no longer fits and
    // the record of channel 1 is blanked.
    QVERIFY(transfer.handleCloneReply(0, identification(1360, 1740, 4400, 4800)));
    QCOMPARE(transfer.writeBuffer().read(0, 14), QByteArray(14, '\xFF'));
    QCOMPARE(transfer.channelsSentEmpty(), 1);
    // The record comes back only if each identification starts again from the original bytes;
    // checking the previous buffer once more would leave it blank.
    QVERIFY(transfer.handleCloneReply(0, identification(1360, 1740, 4000, 4800)));
    QCOMPARE(transfer.writeBuffer().read(0, 14), patternImage().read(0, 14));
    QCOMPARE(transfer.channelsSentEmpty(), 0);
    // A radio that reports limits of zero would receive no channel at all.
    QVERIFY(transfer.handleCloneReply(0, identification(0, 0, 0, 0)));
    QCOMPARE(transfer.channelsSentEmpty(), 128);
}

// Rows are counted from 1 and the list from 0, so row 128 lands in channels[127]. Frequencies are
// held in units of 10 Hz: 145.00000 becomes 14500000.
void TestCloneProtocol::channelTextsFromTheGrid()
{
    Workspace workspace;
    ChannelRows table(workspace);
    table.setText(1, ChannelColumn::Rx, u"145.00000"_qs);
    table.setText(128, ChannelColumn::Rx, u"440.00000"_qs);
    table.setText(128, ChannelColumn::Tx, u"445.00000"_qs);
    const ChannelList &channels = workspace.channels();
    QCOMPARE(channels[0].rx, 14500000);
    QVERIFY(channels[127].isProgrammed() && !channels[1].isProgrammed());
    QCOMPARE(channels[127].tx, 44500000);
}

QTEST_GUILESS_MAIN(TestCloneProtocol)
#include "test_clone_protocol.moc"
