/*
 * Two kinds of check on edited copies of one programmed radio image. An edit is a function on a
 * MemoryImage, so the merge table can apply it to our copy, to their copy and to the expected
 * result alike. Each row merges the first two copies against the base and compares the whole
 * merged image with the third, then the conflicts by name. The comparison test puts several of the
 * same edits into one of two workspaces and expects them sorted into channels and sections.
 */
#include "model/channels/channel_record.h"
#include "model/image/image_map.h"
#include "model/link/image_merge.h"
#include "model/link/radio_comparison.h"
#include "test_images.h"

#include <QTest>
#include <functional>

// The three-way merge of two radios, field by field, and the comparison by channel it names its
// conflicts with.
class TestImageMerge : public QObject
{
    Q_OBJECT

private slots:
    void mergesFieldByField();
    void comparisonGroupsByChannelAndSection();
};

namespace {

using Edit = std::function<void(MemoryImage &)>;

// Offsets count from the start of the channel's own record, so one edit can be aimed at any
// channel.
int at(int channel, int offset)
{
    return ChannelRecord::address(channel) + offset;
}

// The closure keeps its own copy of the list, since the constants below outlive the braces they
// are built from.
Edit setBytes(const QList<std::pair<int, int>> &bytes)
{
    return [bytes](MemoryImage &image) {
        for (const auto &[address, value] : bytes)
            image.set(address, static_cast<quint8>(value));
    };
}

// Applies `first`, then `second` on its result; bytes written by both would end as `second` leaves
// them.
Edit both(const Edit &first, const Edit &second)
{
    return [=](MemoryImage &image) {
        first(image);
        second(image);
    };
}

// Channel 5 moved to slot 20: its record copied there, its own emptied.
void moveFiveToTwenty(MemoryImage &image)
{
    // Copy before emptying: the other way round, slot 20 would receive fourteen bytes of 0xFF.
    image.write(ChannelRecord::address(20), image.read(ChannelRecord::address(5), 14));
    image.write(ChannelRecord::address(5), QByteArray(14, '\xFF'));
}

const Edit nothing = [](MemoryImage &) {
};
// This edit and the next write different values to the same name byte, which makes them a conflict
// when each side has one.
const Edit nameSevenClub = setBytes({{at(7, ChannelRecord::Name), 0x35}});
const Edit nameSevenOther = setBytes({{at(7, ChannelRecord::Name), 0x45}});
const Edit powerThreeHigh = [](MemoryImage &image) {
    image.setBits(at(3, ChannelRecord::Options), 1, 0, 2);
};
const Edit rxOfNine = setBytes({{at(9, ChannelRecord::RxLow), 0x20}});
const Edit nameOfNine = setBytes({{at(9, ChannelRecord::Name + 1), 0x55}});
// Sets the setting and its copy in the store, because the merged image is compared byte for byte.
// Together with autoPowerOff the copy's byte becomes 0x52: 5 in bits 7 to 4, 2 in bits 3 to 0.
const Edit totFiveMinutes = [](MemoryImage &image) {
    image.setBits(ImageMap::Option::TimeOutTimer.address, 7, 4, 5);
    image.setBits(ImageMap::Option::StoreCopy + 3, 7, 4, 5);
};
// Leaves the store's copy alone, so against totFiveMinutes the setting conflicts while the copy
// has changed on one side only.
const Edit totOther = [](MemoryImage &image) {
    image.setBits(ImageMap::Option::TimeOutTimer.address, 7, 4, 2);
};
const Edit autoPowerOff = [](MemoryImage &image) {
    image.setBits(ImageMap::Option::AutoPowerOff.address, 3, 0, 2);
    image.setBits(ImageMap::Option::StoreCopy + 3, 3, 0, 2);
};

} // namespace

// Each case edits the base on both sides; the merge gives the base with `expected` applied and
// names the fields that conflict. Fields in one byte (TOT and APO share one) merge apart, as do
// their copies the store keeps.
void TestImageMerge::mergesFieldByField()
{
    struct Case
    {
        const char *name;
        Edit ours;
        Edit theirs;
        Edit expected;
        QStringList conflicts;
    };
    // Where a field conflicts, our value is expected to stay. Emptying channel 5 changes its whole
    // record, so a single name byte edited by the other side makes all eleven fields of that
    // channel conflict, and the move alone remains.
    const Case cases[] = {
        {"a change on their side only", nothing, nameSevenClub, nameSevenClub, {}},
        {"a change on our side only", powerThreeHigh, nothing, powerThreeHigh, {}},
        {"the same change on both sides", powerThreeHigh, powerThreeHigh, powerThreeHigh, {}},
        {"different fields of one channel", rxOfNine, nameOfNine, both(rxOfNine, nameOfNine), {}},
        {"one field changed differently keeps ours", nameSevenClub, nameSevenOther, nameSevenClub,
            {u"Channel 7 Name"_qs}},
        {"a channel moved by one side, another edited", moveFiveToTwenty, nameOfNine,
            both(moveFiveToTwenty, nameOfNine), {}},
        {"a channel moved by one side and edited by the other", moveFiveToTwenty,
            setBytes({{at(5, ChannelRecord::Name), 0x35}}), moveFiveToTwenty,
            {u"Channel 5 Rx Freq"_qs, u"Channel 5 Tx Freq"_qs, u"Channel 5 Dec."_qs,
                u"Channel 5 Enc."_qs, u"Channel 5 TX Power"_qs, u"Channel 5 W/N"_qs,
                u"Channel 5 Scan Add"_qs, u"Channel 5 BCL"_qs, u"Channel 5 VOX"_qs,
                u"Channel 5 OPTION"_qs, u"Channel 5 Name"_qs}},
        {"two settings in one byte", totFiveMinutes, autoPowerOff,
            both(totFiveMinutes, autoPowerOff), {}},
        {"one setting changed differently", totFiveMinutes, totOther, totFiveMinutes, {u"TOT"_qs}},
    };
    const MemoryImage base = programmedImage();
    for (const Case &each : cases) {
        MemoryImage ours = base;
        each.ours(ours);
        MemoryImage theirs = base;
        each.theirs(theirs);
        MemoryImage expected = base;
        each.expected(expected);
        const ImageMerge::Outcome outcome = ImageMerge::merge(base, ours, theirs, 0);
        QStringList conflicts;
        for (const ImageDiffer::Change &change : outcome.conflicts)
            conflicts.append(ImageDiffer::changeName(change));
        QVERIFY2(outcome.merged == expected, each.name);
        // The order of the names counts too; on failure the names found are printed.
        QVERIFY2(conflicts == each.conflicts, qPrintable(conflicts.join(u", ")));
        // With the sides swapped only the number of conflicts must agree: the merged images may
        // differ, as each run keeps its own first side.
        const ImageMerge::Outcome turned = ImageMerge::merge(base, theirs, ours, 0);
        QVERIFY2(turned.conflicts.size() == each.conflicts.size(), each.name);
    }
}

void TestImageMerge::comparisonGroupsByChannelAndSection()
{
    Workspace before;
    before.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    MemoryImage changed = programmedImage();
    both(both(nameSevenClub, powerThreeHigh), both(totFiveMinutes, rxOfNine))(changed);
    changed.setBits(ImageMap::Option::Key[0].address, 7, 4, 3);
    Workspace after;
    after.replaceImage(changed, Workspace::Replacement::Clean);
    const RadioComparison::Comparison comparison = RadioComparison::compare(before, after);
    QList<int> channels;
    for (const RadioComparison::ChannelDifference &channel : comparison.channels)
        channels.append(channel.channel);
    // Ascending by channel, although the edits were applied in the order 7, 3, 9.
    QCOMPARE(channels, (QList<int> {3, 7, 9}));
    QCOMPARE(comparison.channel(9)->changes.size(), 2); // its RX and its TX on the RX
    QStringList sections;
    for (const RadioComparison::SectionDifference &section : comparison.sections)
        sections.append(section.title);
    // TOT and the key each fall in a named section; the last one holds the store's copy that the
    // TOT edit also wrote.
    QCOMPARE(sections,
        (QStringList {u"Optional Features"_qs, u"Key Assignment"_qs, u"Other stored bytes"_qs}));
    // Index 3 comes after as many lines as there are differing channels.
    QCOMPARE(
        RadioComparison::lines(before, comparison).at(3), u"Optional Features: TOT 3m -> 5m"_qs);
}

QTEST_GUILESS_MAIN(TestImageMerge)
#include "test_image_merge.moc"
