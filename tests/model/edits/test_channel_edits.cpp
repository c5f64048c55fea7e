/*
 * Edits a workspace through ChannelEdits, or directly through Workspace::edit, and compares what
 * has to agree afterwards: the channel values, the memory image they are decoded from and the undo
 * history. Where a QSignalSpy checks which channels were reported, the order of calls matters:
 * setup comes before the spy is made or cleared, and the edit under test after it. The last test
 * covers Tone values alone, without a workspace.
 */
#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "test_images.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {

// Frequencies count in units of 10 Hz, so 14512500 is 145.125 MHz.
Channel programmed(Frequency::F10 rx, const QString &name)
{
    Channel channel = Channel::programmedAt(rx);
    channel.name = name;
    return channel;
}

// Joins the lists of all signals since the last clear() into one. How many signals carried the
// numbers is lost, but a channel announced twice shows up twice and fails the comparison.
QList<int> numbersOf(const QSignalSpy &spy)
{
    QList<int> numbers;
    for (const QList<QVariant> &change : spy)
        numbers += change[0].value<QList<int>>();
    return numbers;
}

} // namespace

// The workspace's channels and the edit facade: every edit is one undo step through the door,
// the values follow every change of the image, and only changed channels are announced.
class TestChannelEdits : public QObject
{
    Q_OBJECT

private slots:
    void eachEditIsOneStepAndTheImageIsCurrent();
    void valuesFollowTheImage();
    void onlyChangedChannelsAreAnnounced();
    void beatShiftTravelsWithTheChannel();
    void replaceAllIsOneStep();
    void buttonsKeepTheirRange();
    void tonesAreTyped();
};

void TestChannelEdits::eachEditIsOneStepAndTheImageIsCurrent()
{
    Workspace workspace;
    ChannelEdits edits(workspace);
    QVERIFY(edits.setChannel(3, programmed(14512500, u"A"_qs), u"Set"_qs));
    QVERIFY(edits.changeChannel(3, [](Channel &c) { c.power = Channel::Power::Low; }));
    QVERIFY(edits.writeChannels(4, {programmed(14600000, u"B"_qs), programmed(14700000, {})}));
    // Taking A from 3 to 6 slides the channels between down by one: B goes from 4 to 3, the 147
    // MHz channel from 5 to 4 and the empty channel 6 to 5. The clear that follows therefore hits
    // the 147 MHz channel.
    QVERIFY(edits.moveChannel(3, 6, u"Move"_qs));
    QVERIFY(edits.clearChannels(4, 1));
    QCOMPARE(workspace.history().count(), 5);
    QCOMPARE(workspace.history().text(0), u"Set"_qs);
    QCOMPARE(workspace.history().text(1), u"Edit"_qs);
    // Decoding each record afresh catches a value that did not follow one of the five edits.
    for (int number = 1; number <= ChannelCount; ++number) {
        Channel decoded = ChannelCodec::decode(workspace.image(), ChannelRecord::address(number));
        QCOMPARE(workspace.channel(number), decoded);
    }
    QCOMPARE(workspace.channel(6).name, u"A"_qs);
    QCOMPARE(workspace.channel(6).power, Channel::Power::Low);
    QCOMPARE(workspace.channel(3).name, u"B"_qs);
    QVERIFY(!workspace.channel(4).isProgrammed());
    QVERIFY(!workspace.channel(5).isProgrammed());
    // The same values again change nothing and make no step.
    QVERIFY(!edits.setChannel(6, workspace.channel(6)));
    QVERIFY(!edits.clearChannels(4, 1));
    QCOMPARE(workspace.history().count(), 5);
}

void TestChannelEdits::valuesFollowTheImage()
{
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    QVERIFY(workspace.channel(1).isProgrammed());
    const Channel before = workspace.channel(1);
    ChannelEdits(workspace).setChannel(1, programmed(43000000, u"UHF"_qs));
    QCOMPARE(workspace.channel(1).rx, 43000000);
    workspace.undo();
    QCOMPARE(workspace.channel(1), before);
    workspace.redo();
    QCOMPARE(workspace.channel(1).name, u"UHF"_qs);
    // An edit behind the facade, as the memory map makes one.
    workspace.edit({}, [](MemoryImage &image) { image.set(ChannelRecord::address(1), 0xFF); });
    // 0xFF in the first byte of the record is enough to make the channel read as empty.
    QVERIFY(!workspace.channel(1).isProgrammed());
}

void TestChannelEdits::onlyChangedChannelsAreAnnounced()
{
    Workspace workspace;
    QSignalSpy changes(&workspace, &Workspace::channelsChanged);
    ChannelEdits edits(workspace);
    edits.writeChannels(2, {programmed(14500000, u"AB"_qs), Channel(), programmed(14600000, {})});
    // Channel 3 was empty and got an empty channel, so it is missing from the list.
    QCOMPARE(numbersOf(changes), (QList<int> {2, 4}));
    changes.clear();
    // Bytes outside every record, and the last byte of a record (a fifth name character).
    workspace.edit({}, [](MemoryImage &image) { image.set(0xE1C, 0x12); });
    QCOMPARE(changes.size(), 0);
    workspace.edit({}, [](MemoryImage &image) {
        image.set(ChannelRecord::address(2) + ChannelRecord::Size - 1, 0x00);
    });
    QCOMPARE(numbersOf(changes), QList<int> {2});
    // The byte 0x00 reads as the character 0, and the unused positions between it and AB leave no
    // gap in the name.
    QCOMPARE(workspace.channel(2).name, u"AB0"_qs);
    changes.clear();
    // The slot-empty bits reach every channel; only those whose tones they change are named.
    Channel user = programmed(14700000, {});
    user.decode = *Tone::userCtcss(5);
    // With this byte at 0x00 user tone 5 counts as set, so channel 9 can hold it. Writing 0xFF
    // later marks it empty, and the channel's decode tone reads as none although its own record
    // was not touched.
    workspace.edit({}, [](MemoryImage &image) { image.set(0xF50, 0x00); });
    edits.setChannel(9, user);
    changes.clear();
    workspace.edit({}, [](MemoryImage &image) { image.set(0xF50, 0xFF); });
    QCOMPARE(numbersOf(changes), QList<int> {9});
    QVERIFY(workspace.channel(9).decode.isNone());
}

void TestChannelEdits::beatShiftTravelsWithTheChannel()
{
    Workspace workspace;
    ChannelEdits edits(workspace);
    Channel shifted = programmed(14500000, u"S"_qs);
    shifted.beatShift = Channel::BeatShift::Shift2;
    edits.setChannel(1, shifted);
    QCOMPARE(workspace.channel(1).beatShift, Channel::BeatShift::Shift2);
    QSignalSpy changes(&workspace, &Workspace::channelsChanged);
    shifted.beatShift = Channel::BeatShift::Shift1;
    // The result is true although the image stays the same: a new beat shift alone counts as a
    // change and is announced.
    QVERIFY(edits.setChannel(1, shifted));
    QCOMPARE(numbersOf(changes), QList<int> {1});
    QCOMPARE(workspace.history().count(), 1); // the beat shift is not stored: no step
    edits.moveDown(1);
    QCOMPARE(workspace.channel(2).beatShift, Channel::BeatShift::Shift1);
    // Comparing whole channels shows that the slot left behind has lost its beat shift too, not
    // just its record.
    QCOMPARE(workspace.channel(1), Channel());
    edits.deleteChannel(2);
    QCOMPARE(workspace.channel(2), Channel());
}

void TestChannelEdits::replaceAllIsOneStep()
{
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ChannelList reversed = workspace.channels();
    std::reverse(reversed.begin(), reversed.end());
    QVERIFY(ChannelEdits(workspace).replaceAll(reversed, u"Sort"_qs));
    // Loading the image made no undo step, so the one counted here is the sort.
    QCOMPARE(workspace.history().count(), 1);
    QCOMPARE(workspace.history().text(0), u"Sort"_qs);
    QCOMPARE(workspace.channels(), reversed);
    workspace.undo();
    QCOMPARE(workspace.image(), programmedImage());
}

void TestChannelEdits::buttonsKeepTheirRange()
{
    Workspace workspace;
    ChannelEdits edits(workspace);
    edits.setChannel(1, programmed(14500000, {}));
    // The buttons return the channel's number after the move. At either end, and for 0, which is
    // no channel, the number comes back as given and no step is made, so the count below is still
    // 1 from the setup.
    QCOMPARE(edits.moveUp(1), 1);
    QCOMPARE(edits.moveDown(128), 128);
    QCOMPARE(edits.moveDown(0), 0);
    QCOMPARE(edits.deleteChannel(0), 0);
    QCOMPARE(workspace.history().count(), 1);
    QCOMPARE(edits.moveDown(1), 2);
    QCOMPARE(workspace.history().text(1), u"Move channel 1 down"_qs);
    QCOMPARE(edits.moveUp(2), 1);
    QCOMPARE(workspace.history().text(2), u"Move channel 2 up"_qs);
    QCOMPARE(edits.deleteChannel(1), 1);
    QCOMPARE(workspace.history().text(3), u"Delete channel 1"_qs);
}

void TestChannelEdits::tonesAreTyped()
{
    QCOMPARE(Tone::ctcss(885)->name({}), u"88.5"_qs);
    QCOMPARE(Tone::ctcss(885)->decihertz(), 885);
    QCOMPARE(Tone::dcs(23, Tone::Polarity::Inverted)->name({}), u"D023I"_qs);
    QCOMPARE(Tone::dcs(754, Tone::Polarity::Normal)->dcsCode(), 754);
    QCOMPARE(Tone::fromName(u"D754I"_qs, u"None"_qs)->polarity(), Tone::Polarity::Inverted);
    QCOMPARE(Tone::userCtcss(5)->name({}), u"QT005"_qs);
    QCOMPARE(Tone::userDcs(16, Tone::Polarity::Inverted)->name({}), u"DT016I"_qs);
    QCOMPARE(Tone::userDcs(3, Tone::Polarity::Normal)->kind(), Tone::Kind::UserDcs);
    // The caller supplies the word for no tone, and no other word is accepted: the English one
    // fails when the Chinese one is expected.
    QCOMPARE(Tone::fromName(u"无"_qs, u"无"_qs), Tone::none());
    QVERIFY(!Tone::fromName(u"None"_qs, u"无"_qs));
    QVERIFY(!Tone::ctcss(886));
    QVERIFY(!Tone::dcs(24, Tone::Polarity::Normal));
    QVERIFY(!Tone::userCtcss(17));
    // The round trip works only if each of the 313 indexes has a name of its own.
    for (int index = 0; index < 313; ++index)
        QCOMPARE(
            Tone::fromName(Tone::fromIndex(index).name(u"None"_qs), u"None"_qs)->index(), index);
}

QTEST_GUILESS_MAIN(TestChannelEdits)
#include "test_channel_edits.moc"
