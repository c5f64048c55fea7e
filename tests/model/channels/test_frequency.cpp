/*
 * Checks the conversion between MHz text and F10, an integer count of 10 Hz units, along with the
 * comparison against a whole MHz limit and the rounding of channel frequencies to a raster. Qt
 * Test pairs a slot with the slot of the same name ending in _data: the latter fills a table, and
 * the former then runs once for each row and fetches the columns by name. The rows share no state,
 * so their order does not matter.
 */
#include "model/channels/frequency.h"

#include <QTest>
#include <limits>

using Frequency::F10;

class TestFrequency : public QObject
{
    Q_OBJECT

private slots:
    void f10FromText_data();
    void f10FromText();
    void mhzText();
    void compareWithMhz();
    void roundFrequency_data();
    void roundFrequency();
};

void TestFrequency::f10FromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<F10>("f10");
    QTest::newRow("three decimals") << "145.125" << F10(14512500);
    // In binary floating point this is 14500001.4999..., one unit short of the even half.
    QTest::newRow("exact decimal half") << "145.000015" << F10(14500002);
    QTest::newRow("five decimals") << "145.00625" << F10(14500625);
    // 0.000005 MHz is 5 Hz, half a unit, and goes to the even 0; 1.5 units go to 2 and 2.5 units
    // also go to 2. Rounding halves up would give 1, 2 and 3.
    QTest::newRow("half to even, down") << "0.000005" << F10(0);
    QTest::newRow("half to even, up") << "0.000015" << F10(2);
    QTest::newRow("half to even, stays") << "0.000025" << F10(2);
    QTest::newRow("just above half") << "0.0000250000000001" << F10(3);
    QTest::newRow("negative half to even") << "-0.000015" << F10(-2);
    QTest::newRow("empty") << "" << F10(0);
    QTest::newRow("not a number") << "abc" << F10(0);
    QTest::newRow("a lone point") << "." << F10(0);
    QTest::newRow("leading number counts") << " 145.5 MHz" << F10(14550000);
    QTest::newRow("trailing point") << "1." << F10(100000);
    QTest::newRow("leading point") << ".5" << F10(50000);
    QTest::newRow("second point ends the number") << "1.2.3" << F10(120000);
    // The result stops at 10'000'000'000 units, which is 100000 MHz, instead of overflowing the
    // integer.
    QTest::newRow("huge text saturates") << "99999999999999999999" << F10(10'000'000'000);
}

void TestFrequency::f10FromText()
{
    QFETCH(QString, text);
    QFETCH(F10, f10);
    QCOMPARE(Frequency::f10FromText(text), f10);
}

void TestFrequency::mhzText()
{
    QCOMPARE(Frequency::mhzText(14512500), u"145.12500"_qs);
    QCOMPARE(Frequency::mhzText(5), u"0.00005"_qs);
    QCOMPARE(Frequency::mhzText(55000000), u"550.00000"_qs);
    QCOMPARE(Frequency::mhzText(-125), u"-0.00125"_qs);
    QCOMPARE(Frequency::mhzText(0), u"0.00000"_qs);
    QCOMPARE(Frequency::mhzText(99999999), u"999.99999"_qs);
    // The smallest F10 has no positive counterpart in its type, so a formatter that simply negates
    // the value before splitting off the decimals would overflow here.
    QCOMPARE(Frequency::mhzText(std::numeric_limits<F10>::min()), u"-92233720368547.75808"_qs);
}

void TestFrequency::compareWithMhz()
{
    QCOMPARE(Frequency::compareWithMhz(u"550", 550), 0);
    QCOMPARE(Frequency::compareWithMhz(u"550.00000", 550), 0);
    // Above the limit by less than the 10 Hz the F10 rounding would swallow.
    QVERIFY(Frequency::compareWithMhz(u"550.000001", 550) > 0);
    QVERIFY(Frequency::compareWithMhz(u"99.999999", 100) < 0);
    QVERIFY(Frequency::compareWithMhz(u"", 100) < 0);
}

void TestFrequency::roundFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("rowRx");
    QTest::addColumn<QString>("rounded");
    // 145.0071 is 0.4 kHz from 145.0075 but 0.85 kHz from 145.00625, so an RX takes the closer of
    // the two rasters.
    QTest::newRow("RX nearer 2.5 kHz") << "145.0071" << 1 << ""
                                       << "145.00750";
    QTest::newRow("RX nearer 6.25 kHz") << "145.0065" << 1 << ""
                                        << "145.00625";
    QTest::newRow("RX tie goes to 2.5 kHz") << "145.00125" << 1 << ""
                                            << "145.00250";
    QTest::newRow("RX already on a raster") << "145.5" << 1 << ""
                                            << "145.50000";
    QTest::newRow("TX follows a 6.25 kHz RX") << "145.6071" << 2 << "145.00625"
                                              << "145.60625";
    // 145.12500 lies on both rasters, at 58050 steps of 2.5 kHz and 23220 steps of 6.25 kHz, and
    // such an RX counts as a 2.5 kHz one.
    QTest::newRow("TX follows a 2.5 kHz RX") << "145.6071" << 2 << "145.12500"
                                             << "145.60750";
    // This is 14500312.5 units, exactly midway between 14500000 and 14500625. Rounding it to a
    // whole F10 first would give the even 14500312 and then 145.00000, so the half unit must
    // survive until the raster step is chosen.
    QTest::newRow("TX half goes away from zero") << "145.003125" << 2 << "145.00625"
                                                 << "145.00625";
    QTest::newRow("TX of a row without RX") << "145.6071" << 2 << ""
                                            << "145.60750";
    QTest::newRow("other column unchanged") << "145.0071" << 5 << ""
                                            << "145.0071";
    QTest::newRow("name column unchanged") << "AB" << 12 << ""
                                           << "AB";
}

void TestFrequency::roundFrequency()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, rowRx);
    QFETCH(QString, rounded);
    QCOMPARE(Frequency::roundFrequency(text, column, rowRx), rounded);
}

QTEST_APPLESS_MAIN(TestFrequency)
#include "test_frequency.moc"
