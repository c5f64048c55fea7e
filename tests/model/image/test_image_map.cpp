#include "model/image/image_map.h"
#include "model/link/clone_protocol.h"

#include <QTest>
#include <algorithm>

// The map of the image against the clone steps: what a read brings back and a write sends,
// and what neither touches.
class TestImageMap : public QObject
{
    Q_OBJECT

private slots:
    void recordSlotsRoundTrip();
    void readAndWriteRangesAsTheRadioHasThem();
};

namespace {

bool covered(const QList<ImageRange> &ranges, int address)
{
    return std::any_of(ranges.begin(), ranges.end(),
        [address](const ImageRange &range) { return range.contains(address); });
}

} // namespace

void TestImageMap::recordSlotsRoundTrip()
{
    for (int slot = 0; slot < ImageMap::RecordSlotsRead; ++slot) {
        const int start = ImageMap::recordSlot(slot);
        QCOMPARE(ImageMap::recordSlotAt(start), slot);
        QCOMPARE(ImageMap::recordSlotAt(start + ImageMap::RecordSize - 1), slot);
    }
    QCOMPARE(ImageMap::channelRecord(19), 0x200);
    // The tail of a block, the bytes after the VFO records and the option block hold no record.
    for (int address : {0x0FC, 0x1FF, 0xE38, ImageMap::OptionBlock.address, 0xFFF})
        QCOMPARE(ImageMap::recordSlotAt(address), -1);
}

void TestImageMap::readAndWriteRangesAsTheRadioHasThem()
{
    const QList<ImageRange> read = readRanges();
    const QList<ImageRange> written = writtenRanges();
    QCOMPARE(read.size(), 10);
    QCOMPARE(read.at(7).address, 0xE00);
    QCOMPARE(read.at(7).last(), 0xE37);
    QCOMPARE(read.at(8).address, 0xE90);
    QCOMPARE(read.at(8).last(), 0xECF);
    QCOMPARE(written.size(), 10);
    QCOMPARE(written.at(0).last(), 0x0FF);
    QCOMPARE(written.at(7).last(), 0xE3F);
    QCOMPARE(written.at(8).last(), 0xEAF);
    QCOMPARE(written.last().last(), ImageMap::UserTones.last());
    // Both VFO records, every option field the dialogs store and the user tones travel both ways.
    for (const ImageRange &range : {ImageRange {ImageMap::VfoRecord[0], 28}, ImageMap::Message,
             ImageMap::Password, ImageMap::UserTones, ImageRange {0xE90, 0x0C}}) {
        for (int address = range.address; address < range.end(); ++address)
            QVERIFY2(covered(read, address) && covered(written, address),
                qPrintable(QString::number(address, 16)));
    }
    // The model byte and band bit live only in the program's image and its files.
    for (int address : {ImageMap::ModelByte, ImageMap::BandBit.address}) {
        QVERIFY(!covered(read, address));
        QVERIFY(!covered(written, address));
    }
}

QTEST_GUILESS_MAIN(TestImageMap)
#include "test_image_map.moc"
