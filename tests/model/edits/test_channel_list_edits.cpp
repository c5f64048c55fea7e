/*
 * Runs the list tools and the channel search on a few programmed channels. A test fills its
 * workspace with program(), calls one or more tools and compares the first eight channels as the
 * single line that names() builds, often along with the number and text of the undo steps. The
 * search tests change no order; they check channel numbers, which for duplicates come in groups.
 */
#include "model/channels/channel_search.h"
#include "model/edits/channel_edits.h"
#include "model/edits/channel_list_edits.h"
#include "model/edits/workspace.h"

#include <QTest>
#include <QUndoStack>

// The list tools on a workspace: each is one undo step under its name and stores exactly the
// new order; the search finds what the grid shows.
class TestChannelListEdits : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sortIsOneNamedStep();
    void sortSelectionKeepsOthers();
    void insertAndRefusal();
    void deleteCloseCompactMove();
    void clearEmptiesInOneStep();
    void find_data();
    void find();
    void duplicates();

private:
    // Channels 1.. with RX 14x.xxx MHz given in kHz and a name each; the rest empty.
    void program(const QList<std::pair<int, QString>> &rxKhzAndNames, int first = 1);
    QString names() const;

    std::unique_ptr<Workspace> m_workspace;
};

// QTest calls this before each test function and again before each row of find(), so no channels
// or steps carry over.
void TestChannelListEdits::init()
{
    m_workspace = std::make_unique<Workspace>();
}

void TestChannelListEdits::program(const QList<std::pair<int, QString>> &rxKhzAndNames, int first)
{
    QList<Channel> channels;
    for (const auto &[khz, name] : rxKhzAndNames) {
        // Turns kHz into units of 10 Hz: 146520 becomes 14652000, which is 146.52 MHz.
        Channel channel = Channel::programmedAt(Frequency::F10(khz) * 100);
        channel.name = name;
        channels.append(channel);
    }
    ChannelEdits(*m_workspace).writeChannels(first, channels, u"Setup"_qs);
    // Drops the setup's own step, so the counts start at zero and an undo cannot take the test
    // channels away.
    m_workspace->history().clear();
}

// The names of channels 1..8, '.' for an empty channel.
QString TestChannelListEdits::names() const
{
    QStringList names;
    for (int number = 1; number <= 8; ++number) {
        const Channel &channel = m_workspace->channel(number);
        names.append(channel.isProgrammed() ? channel.name : u"."_qs);
    }
    return names.join(u' ');
}

void TestChannelListEdits::sortIsOneNamedStep()
{
    program({{146520, u"C"_qs}, {145500, u"A"_qs}, {145500, u"B"_qs}});
    // A second call leaves channels 1 to 3 as they are; starting at 5 keeps channel 4 as a gap for
    // the sort to close.
    program({{144000, u"D"_qs}}, 5);
    ChannelListEdits edits(*m_workspace);
    QVERIFY(edits.sortChannels(ChannelListEdits::SortKey::Rx, false));
    QCOMPARE(names(), u"D A B C . . . ."_qs); // 145.5 tie kept in order
    QCOMPARE(m_workspace->history().count(), 1);
    QCOMPARE(m_workspace->history().undoText(), u"Sort channels by Rx Freq"_qs);
    m_workspace->undo();
    QCOMPARE(names(), u"C A B . D . . ."_qs);
    m_workspace->redo();
    QVERIFY(!edits.sortChannels(ChannelListEdits::SortKey::Rx, false)); // sorted already: no step
    QVERIFY(edits.sortChannels(ChannelListEdits::SortKey::Name, true));
    // Descending order turns the programmed channels round but still keeps the empty ones at the
    // end.
    QCOMPARE(names(), u"D C B A . . . ."_qs);
}

void TestChannelListEdits::sortSelectionKeepsOthers()
{
    program({{146000, u"C"_qs}, {145000, u"X"_qs}, {144000, u"A"_qs}, {143000, u"B"_qs}});
    QVERIFY(ChannelListEdits(*m_workspace)
                .sortChannels(ChannelListEdits::SortKey::Name, false, {1, 3, 4}));
    // The chosen channels share out their own places 1, 3 and 4 among themselves, while X stays at
    // 2.
    QCOMPARE(names(), u"A X B C . . . ."_qs);
}

void TestChannelListEdits::insertAndRefusal()
{
    program({{145000, u"A"_qs}, {146000, u"B"_qs}});
    ChannelListEdits edits(*m_workspace);
    // Starts as true so that the check below proves a successful insert sets it to false.
    bool refused = true;
    QVERIFY(edits.insertEmpty(1, &refused));
    QVERIFY(!refused);
    QCOMPARE(names(), u". A B . . . . ."_qs);
    QCOMPARE(m_workspace->history().undoText(), u"Insert channel 1"_qs);

    program({{147000, u"Z"_qs}}, ChannelCount);
    // Inserting moves the later channels up by one, which would push Z off the end of the list, so
    // nothing is changed.
    QVERIFY(!edits.insertEmpty(1, &refused));
    QVERIFY(refused);
    QCOMPARE(m_workspace->channel(ChannelCount).name, u"Z"_qs);
}

void TestChannelListEdits::deleteCloseCompactMove()
{
    program({{145000, u"A"_qs}, {145100, u"B"_qs}, {145200, u"C"_qs}});
    program({{145300, u"D"_qs}}, 6);
    ChannelListEdits edits(*m_workspace);
    QVERIFY(edits.deleteAndClose({2}));
    // Closing takes out just the place of channel 2: D moves from 6 to 5 and the older gap stays
    // two wide until compact().
    QCOMPARE(names(), u"A C . . D . . ."_qs);
    QVERIFY(edits.compact());
    QCOMPARE(names(), u"A C D . . . . ."_qs);
    int first = 0;
    // The target 4 is counted with A still in place. Once A is taken out, C and D move down and A
    // lands at 3, which is the number returned in first.
    QVERIFY(edits.moveChannels({1}, 4, &first));
    QCOMPARE(names(), u"C D A . . . . ."_qs);
    QCOMPARE(first, 3);
    QCOMPARE(m_workspace->history().count(), 3);
}

void TestChannelListEdits::clearEmptiesInOneStep()
{
    program({{145000, u"A"_qs}, {145100, u"B"_qs}, {145200, u"C"_qs}});
    QVERIFY(ChannelListEdits(*m_workspace).emptyChannels({1, 3}));
    // Unlike deleteAndClose(), this leaves B where it was.
    QCOMPARE(names(), u". B . . . . . ."_qs);
    QCOMPARE(m_workspace->history().count(), 1);
    QCOMPARE(m_workspace->history().undoText(), u"Clear channels"_qs);
}

void TestChannelListEdits::find_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("found"); // 0: none

    QTest::newRow("name, case blind") << u"rpt"_qs << 1 << false << 2;
    QTest::newRow("frequency as typed in the grid") << u"145.5"_qs << 1 << false << 3;
    // Starting at 3, the search has to run past the last channel and begin again at 1 to reach 2.
    QTest::newRow("TX frequency") << u"145.1"_qs << 3 << false << 2;
    // Channel 2 matches too, but the search begins after the starting channel, so the answer is 4.
    QTest::newRow("wraps round") << u"rpt"_qs << 2 << false << 4;
    QTest::newRow("backwards") << u"rpt"_qs << 4 << true << 2;
    QTest::newRow("tone name") << u"88.5"_qs << 1 << false << 4;
    QTest::newRow("no match") << u"146.52"_qs << 1 << false << 0;
}

void TestChannelListEdits::find()
{
    QFETCH(QString, typed);
    QFETCH(int, from);
    QFETCH(bool, backwards);
    QFETCH(int, found);
    program({{144000, u"HOME"_qs}, {145700, u"RPT1"_qs}, {145500, u"SIMP"_qs}});
    // A TX of 145.1 MHz, apart from the RX of 145.7, gives the TX row a match that no RX offers.
    ChannelEdits(*m_workspace).changeChannel(2, [](Channel &c) { c.tx = 14510000; });
    Channel toned = Channel::programmedAt(14600000);
    toned.name = u"RPT2"_qs;
    toned.encode = *Tone::ctcss(885);
    ChannelEdits(*m_workspace).setChannel(4, toned);
    const auto result
        = ChannelSearch::findNext(m_workspace->channels(), typed, u"None"_qs, from, backwards);
    // Channels count from 1, so 0 can stand for no result.
    QCOMPARE(result.value_or(0), found);
}

void TestChannelListEdits::duplicates()
{
    program({{145000, u"A"_qs}, {146000, u"B"_qs}, {145000, u"C"_qs}, {147000, u"B"_qs}});
    program({{145000, u"D"_qs}}, 9);
    const ChannelSearch::Duplicates found = ChannelSearch::duplicates(m_workspace->channels());
    // The empty channels 5 to 8 are all alike, yet they are not reported as duplicates. A group
    // may span them, as 3 and 9 do.
    QCOMPARE(found.sameFrequenciesAndTones, (QList<QList<int>> {{1, 3, 9}}));
    QCOMPARE(found.sameName, (QList<QList<int>> {{2, 4}}));
}

QTEST_GUILESS_MAIN(TestChannelListEdits)
#include "test_channel_list_edits.moc"
