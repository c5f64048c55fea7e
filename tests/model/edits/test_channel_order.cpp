#include "model/edits/channel_order.h"

#include <QTest>

// The list tools' orders on short lists written as letters: a letter is a programmed channel
// (its name), '.' an empty slot, '_' the empty channel an insert or a close brings in. Sorting
// compares the letters case-blind, so 'a' and 'A' are ties that must keep their order.
class TestChannelOrder : public QObject
{
    Q_OBJECT

private slots:
    void orders_data();
    void orders();
    void insertRefusedWhenLastIsProgrammed();
    void firstChanged();
};

namespace {

QString applied(const QString &list, const ChannelOrder::Order &order)
{
    QString result;
    for (const int from : order)
        result.append(from == ChannelOrder::NewEmptySlot ? u'_' : list.at(from));
    return result;
}

// "*" stands for every slot of the list.
QList<int> slotList(const QString &digits, qsizetype count)
{
    QList<int> positions;
    if (digits == u"*") {
        for (int slot = 0; slot < count; ++slot)
            positions.append(slot);
        return positions;
    }
    for (const QChar digit : digits)
        positions.append(digit.digitValue());
    return positions;
}

ChannelOrder::Order run(
    const QString &tool, const QString &list, const QList<int> &positions, int at)
{
    const int count = int(list.size());
    const auto programmed = [&list](int slot) {
        return list.at(slot) != u'.';
    };
    const auto less = [&list](int a, int b) {
        return list.at(a).toUpper() < list.at(b).toUpper();
    };
    const auto greater = [&list](int a, int b) {
        return list.at(b).toUpper() < list.at(a).toUpper();
    };
    if (tool == u"sort")
        return ChannelOrder::sorted(count, positions, less, programmed);
    if (tool == u"sort descending")
        return ChannelOrder::sorted(count, positions, greater, programmed);
    if (tool == u"insert")
        return ChannelOrder::inserted(count, at, programmed).value();
    if (tool == u"close")
        return ChannelOrder::removedAndClosed(count, positions);
    if (tool == u"compact")
        return ChannelOrder::compacted(count, programmed);
    return ChannelOrder::moved(count, positions, at);
}

} // namespace

void TestChannelOrder::orders_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("positions"); // digits
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("expected");

    QTest::newRow("sort all, empties last")
        << u"sort"_qs << u"c.ba.d"_qs << u"012345"_qs << 0 << u"abcd.."_qs;
    QTest::newRow("sort is stable on ties")
        << u"sort"_qs << u"bAaB"_qs << u"0123"_qs << 0 << u"AabB"_qs;
    // Past 16 elements a sort that is not stable reorders ties.
    QTest::newRow("sort is stable on many ties")
        << u"sort"_qs << u"bAaBabABbaBAabbAaBABabaBAbaBbAAb"_qs << u"*"_qs << 0
        << u"AaaAaAaAaAaaAaAAbBbBbBbbBBbBbBbb"_qs;
    QTest::newRow("sort descending")
        << u"sort descending"_qs << u"a.cb"_qs << u"0123"_qs << 0 << u"cba."_qs;
    QTest::newRow("sort a scattered selection")
        << u"sort"_qs << u"dXcYa"_qs << u"024"_qs << 0 << u"aXcYd"_qs;
    QTest::newRow("sort selection with an empty")
        << u"sort"_qs << u"d.Xa"_qs << u"013"_qs << 0 << u"adX."_qs;
    QTest::newRow("insert in the middle")
        << u"insert"_qs << u"abc."_qs << u""_qs << 1 << u"a_bc"_qs;
    QTest::newRow("insert at the last slot")
        << u"insert"_qs << u"abc."_qs << u""_qs << 3 << u"abc_"_qs;
    QTest::newRow("close one") << u"close"_qs << u"abcd"_qs << u"1"_qs << 0 << u"acd_"_qs;
    QTest::newRow("close several") << u"close"_qs << u"abcde"_qs << u"031"_qs << 0 << u"ce___"_qs;
    QTest::newRow("compact keeps order")
        << u"compact"_qs << u".a..b.c"_qs << u""_qs << 0 << u"abc...."_qs;
    QTest::newRow("move down") << u"move"_qs << u"abcde"_qs << u"0"_qs << 3 << u"bcade"_qs;
    QTest::newRow("move up") << u"move"_qs << u"abcde"_qs << u"34"_qs << 1 << u"adebc"_qs;
    QTest::newRow("move to the end") << u"move"_qs << u"abcde"_qs << u"1"_qs << 5 << u"acdeb"_qs;
    QTest::newRow("move a split selection")
        << u"move"_qs << u"abcde"_qs << u"04"_qs << 2 << u"baecd"_qs;
    QTest::newRow("drop onto the selection itself")
        << u"move"_qs << u"abcde"_qs << u"123"_qs << 2 << u"abcde"_qs;
    QTest::newRow("drop across a split selection")
        << u"move"_qs << u"abcde"_qs << u"13"_qs << 3 << u"acbde"_qs;
}

void TestChannelOrder::orders()
{
    QFETCH(QString, tool);
    QFETCH(QString, list);
    QFETCH(QString, positions);
    QFETCH(int, at);
    QFETCH(QString, expected);
    QCOMPARE(applied(list, run(tool, list, slotList(positions, list.size()), at)), expected);
}

void TestChannelOrder::insertRefusedWhenLastIsProgrammed()
{
    const auto programmed = [](int) {
        return true;
    };
    QVERIFY(!ChannelOrder::inserted(4, 0, programmed).has_value());
    QVERIFY(!ChannelOrder::inserted(4, 4, [](int) { return false; }).has_value());
}

void TestChannelOrder::firstChanged()
{
    QCOMPARE(ChannelOrder::firstChanged(ChannelOrder::unchanged(5)), std::nullopt);
    QCOMPARE(ChannelOrder::firstChanged({0, 1, 3, 2}), 2);
}

QTEST_APPLESS_MAIN(TestChannelOrder)
#include "test_channel_order.moc"
