/*
 * Checks how channel names are brought to at most five characters and kept apart within one list.
 * The single-name cases go through shorten, which also tells whether the name was cut down and
 * what kind of characters were dropped. The list cases go through DistinctNames, which remembers
 * the names handed out or reserved so far, so the order of its calls decides which of two
 * colliding names is changed.
 */
#include "model/channels/name_shortening.h"

#include <QTest>

using NameShortening::DistinctNames;
using NameShortening::Mode;

class TestNameShortening : public QObject
{
    Q_OBJECT

private slots:
    void shorten_data();
    void shorten();
    void droppedCharactersAreTold_data();
    void droppedCharactersAreTold();
    void namesOfOneListStayDistinct_data();
    void namesOfOneListStayDistinct();
    void keptChannelsCountAsTaken();
};

void TestNameShortening::shorten_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shortened");
    const Mode s = Mode::Shorten;
    QTest::newRow("separator dropped first") << "H-TAC1" << s << "HTAC1" << true;
    // Of the letters before the trailing digits, the last vowel goes first: TMOOK3 loses one O and
    // then has five characters, which ends the work.
    QTest::newRow("vowel from the end of the letters") << "TMOOK3" << s << "TMOK3" << true;
    QTest::newRow("trailing digits kept whole") << "VTAC12" << s << "VTC12" << true;
    QTest::newRow("no digits") << "WASECR" << s << "WASCR" << true;
    QTest::newRow("two that differ at the end") << "WAPRIS" << s << "WAPRS" << true;
    // The E goes, leaving six characters. The A is a vowel too but stays as the first letter, so
    // the end is cut and ABCDF remains.
    QTest::newRow("first letter never dropped") << "ABCDEFG" << s << "ABCDF" << true;
    QTest::newRow("letters cut, digits kept") << "STATION12" << s << "STT12" << true;
    QTest::newRow("digits only are cut") << "1234567" << s << "12345" << true;
    QTest::newRow("leading separator") << "-MARINE" << s << "-MARN" << true;
    QTest::newRow("fits: kept, upper-cased") << "sea01" << s << "SEA01" << false;
    QTest::newRow("exactly five with a separator") << "A-B-C" << s << "A-B-C" << false;
    // Dropping characters a name cannot hold does not set the flag: six characters become five
    // here, and the Chinese rows below lose text as well. droppedCharactersAreTold covers that
    // loss.
    QTest::newRow("spaces dropped, then fits") << "SEA 01" << s << "SEA01" << false;
    QTest::newRow("one character") << "x" << s << "X" << false;
    QTest::newRow("empty") << "" << s << "" << false;
    QTest::newRow("Chinese characters only") << "中继" << s << "" << false;
    QTest::newRow("Chinese and letters") << "中继RPT" << s << "RPT" << false;
    QTest::newRow("plain cut when asked") << "H-TAC1" << Mode::Cut << "H-TAC" << true;
    QTest::newRow("cut drops spaces too") << "SEA 01" << Mode::Cut << "SEA01" << false;
}

void TestNameShortening::shorten()
{
    QFETCH(QString, given);
    QFETCH(Mode, mode);
    QFETCH(QString, name);
    QFETCH(bool, shortened);
    const NameShortening::Shortened result = NameShortening::shorten(given, mode);
    QCOMPARE(result.name, name);
    QCOMPARE(result.shortened, shortened);
}

void TestNameShortening::droppedCharactersAreTold_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("spacesOnly");
    QTest::addColumn<bool>("others");
    QTest::newRow("nothing dropped") << "SEA01" << false << false;
    QTest::newRow("spaces") << "SEA  01" << true << false;
    QTest::newRow("punctuation") << "SEA.01" << false << true;
    // One other character is enough to clear spacesOnly, even though a space was dropped too.
    QTest::newRow("spaces and punctuation") << "S A/1" << false << true;
    QTest::newRow("Chinese") << "中继" << false << true;
}

void TestNameShortening::droppedCharactersAreTold()
{
    QFETCH(QString, given);
    QFETCH(bool, spacesOnly);
    QFETCH(bool, others);
    const NameShortening::Shortened result = NameShortening::shorten(given);
    QCOMPARE(result.droppedSpacesOnly, spacesOnly);
    QCOMPARE(result.droppedOthers, others);
}

void TestNameShortening::namesOfOneListStayDistinct_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("madeDistinct");
    QTest::newRow("distinct after shortening")
        << QStringList {u"H-TAC1"_qs, u"H-TAC2"_qs, u"VTAC11"_qs, u"VTAC12"_qs, u"VTAC14"_qs,
               u"WAPRIR"_qs, u"WAPRIS"_qs}
        << QStringList {u"HTAC1"_qs, u"HTAC2"_qs, u"VTC11"_qs, u"VTC12"_qs, u"VTC14"_qs,
               u"WAPRR"_qs, u"WAPRS"_qs}
        << QList<bool>(7, false);
    // All three shorten to STTN1. The second swaps its last character for 0; the third finds 0 and
    // 1 taken and gets 2.
    QTest::newRow("the later one changed")
        << QStringList {u"STATION1"_qs, u"STATIONS1"_qs, u"STATIONSS1"_qs}
        << QStringList {u"STTN1"_qs, u"STTN0"_qs, u"STTN2"_qs} << QList<bool> {false, true, true};
    QTest::newRow("equal sources stay equal")
        << QStringList {u"MARINE16"_qs, u"MARINE16"_qs} << QStringList {u"MRN16"_qs, u"MRN16"_qs}
        << QList<bool> {false, false};
    QTest::newRow("same after dropping a separator")
        << QStringList {u"H-TAC1"_qs, u"HTAC1"_qs} << QStringList {u"HTAC1"_qs, u"HTAC0"_qs}
        << QList<bool> {false, true};
    // ABCDX0 shortens to ABCD0 by itself, keeping its digit, but the entry before it already took
    // that name, so it moves on to ABCD1.
    QTest::newRow("the first free character is taken")
        << QStringList {u"ABCDXY"_qs, u"ABCDXZ"_qs, u"ABCDX0"_qs}
        << QStringList {u"ABCDX"_qs, u"ABCD0"_qs, u"ABCD1"_qs} << QList<bool> {false, true, true};
    QTest::newRow("empty names are never changed") << QStringList {u"中继"_qs,
        u"中"_qs} << QStringList {u""_qs, u""_qs} << QList<bool> {false, false};
}

void TestNameShortening::namesOfOneListStayDistinct()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, madeDistinct);
    // One object serves the whole list, since a collision shows only against the names taken
    // before.
    DistinctNames distinct;
    for (qsizetype k = 0; k < given.size(); ++k) {
        const DistinctNames::Taken taken = distinct.take(given.at(k));
        QCOMPARE(taken.shortened.name, names.at(k));
        QCOMPARE(taken.madeDistinct, madeDistinct.at(k));
    }
}

void TestNameShortening::keptChannelsCountAsTaken()
{
    DistinctNames distinct;
    // A kept name is reserved without passing through take, and H-TAC1, which would shorten to the
    // same HTAC1, must give way.
    distinct.keep(u"HTAC1"_qs);
    QCOMPARE(distinct.take(u"H-TAC1"_qs).shortened.name, u"HTAC0"_qs);
    // The kept channel's own name again is the same name, not a collision.
    QCOMPARE(distinct.take(u"HTAC1"_qs).shortened.name, u"HTAC1"_qs);
}

QTEST_GUILESS_MAIN(TestNameShortening)
#include "test_name_shortening.moc"
