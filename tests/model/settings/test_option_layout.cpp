/*
 * Checks how the radio-wide options, both VFOs and the programmable keys are read from and stored
 * in the memory image. A typical test loads the default image into option values, changes some,
 * stores them and compares raw bytes as well as the values read back. This pins bits that must
 * survive a store, values that fall back on load, and a second copy of the settings that a store
 * refreshes. Tables drive the cases for frequencies, tones, fallbacks and keys.
 */
#include "model/channels/tone_table.h"
#include "model/edits/app_state.h"
#include "model/image/image_diff.h"
#include "model/image/memory_image.h"
#include "model/settings/key_layout.h"
#include "model/settings/option_layout.h"
#include "vfo_frequency_cases.h"

#include <QTest>

using namespace OptionLayout;

namespace {

constexpr int VfoA = 0xE1C;

// Looks up a tone's position in the list by its label, so the tables can name tones. Position 0
// stands for no tone.
int tone(const char *name)
{
    return ToneTable().indexOf(QLatin1String(name));
}

QByteArray bytes(const MemoryImage &image, int address, int count)
{
    return image.read(address, count);
}

// The default image after `change` to its option values and a store.
MemoryImage storedDefault(const std::function<void(OptionValues &)> &change)
{
    MemoryImage image = defaultImage();
    // Values are read from the same image they are stored into, so fields that the change leaves
    // alone go back with what was loaded.
    OptionValues values = read(image);
    change(values);
    store(image, values);
    return image;
}

} // namespace

// The radio-wide options and the programmable keys in the image.
class TestOptionLayout : public QObject
{
    Q_OBJECT

private slots:
    void defaultImageLoads();
    void unchangedStoreTouchesOnlyTheCopyAndE96();
    void copyTakesOldSquelchDisplayAndPasswordSwitch();
    void fallbacks_data();
    void fallbacks();
    void frequencyWithStep_data();
    void frequencyWithStep();
    void emptyFrequency();
    void frequencyBoxCheck_data();
    void frequencyBoxCheck();
    void toneModes_data();
    void toneModes();
    void messageAndPassword();
    void powerOnDisplayWithoutSelectionKeepsBits();
    void keys_data();
    void keys();
};

void TestOptionLayout::defaultImageLoads()
{
    OptionValues expected; // the defaults of the value type are the default image's
    expected.vfo[0] = expected.vfo[1] = VfoValues {u"400.02500"_qs, 5, 2, 0, 0, 0, 5};
    QCOMPARE(read(defaultImage()), expected);
    // In units of 10 Hz, 250 is 2.5 kHz, the grid that a 25K step rounds down to in
    // frequencyWithStep_data().
    QCOMPARE(vfoUnit(defaultImage(), 0), 250);
}

void TestOptionLayout::unchangedStoreTouchesOnlyTheCopyAndE96()
{
    const MemoryImage stored = storedDefault([](OptionValues &) {});
    const ImageDiff diff = ImageDiff::between(defaultImage(), stored);
    QCOMPARE(stored.at(0xE96), quint8(0x00));
    // The seven bytes from 0xEB5 mirror 0xE95 to 0xE9B, each 0x20 higher.
    QCOMPARE(bytes(stored, 0xEB5, 7), QByteArray::fromHex("5500CE3012E9FF"));
    // The three ranges cover the image except 0xE96 and the copy at 0xEB5 to 0xEBB (0xEB5 + 7 =
    // 0xEBC). An empty result proves that a store without changes alters nothing else.
    QVERIFY(
        diff.restrictedTo({{0, 0xE96}, {0xE97, 0xEB5 - 0xE97}, {0xEBC, 0x1000 - 0xEBC}}).isEmpty());
}

void TestOptionLayout::copyTakesOldSquelchDisplayAndPasswordSwitch()
{
    const MemoryImage stored = storedDefault([](OptionValues &v) {
        v.batterySave = 0;
        v.vfo[0].squelch = 9;
        v.powerOnDisplay = 2;
        v.passwordOn = true;
    });
    // Squelch of VFO A is the lower half, now 9; VFO B keeps its 5 in the upper half.
    QCOMPARE(stored.at(0xE95), quint8(0x59));
    // Display choice 2 is stored as 1 in the top two bits; list position and stored code are not
    // the same number.
    QCOMPARE(stored.at(0xE9A) >> 6, 1);
    // Battery save off clears bit 0 and password on clears bit 7, which turns FF into 7E.
    QCOMPARE(stored.at(0xE9B), quint8(0x7E));
    // The copy: new battery save, old squelch, display and password switch.
    QCOMPARE(bytes(stored, 0xEB5, 7), QByteArray::fromHex("5500CE3012E9FE"));
}

void TestOptionLayout::fallbacks_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    // A pointer to a member lets one test body check a different field in each row.
    QTest::addColumn<int OptionValues::*>("field");
    QTest::addColumn<int>("expected");
    // Each byte here holds two fields, one in each half. A code past the end of its list loads a
    // fixed choice: 8 in the upper half of 0xE98 becomes position 3.
    QTest::newRow("TOT 8 loads 3m") << 0xE98 << 0x80 << &OptionValues::timeOutTimer << 3;
    // Not every high code falls back: 15 in the lower half loads as it is.
    QTest::newRow("APO 15") << 0xE98 << 0x3F << &OptionValues::autoPowerOff << 15;
    QTest::newRow("VOX delay 4 loads 2s") << 0xE99 << 0x42 << &OptionValues::voxDelay << 1;
    QTest::newRow("VOX gain 8 loads 3") << 0xE99 << 0x18 << &OptionValues::voxGain << 2;
    QTest::newRow("work mode 3") << 0xE91 << 0xFF << &OptionValues::workMode << 3;
}

void TestOptionLayout::fallbacks()
{
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(int OptionValues::*, field);
    QFETCH(int, expected);
    MemoryImage image = defaultImage();
    image.set(address, static_cast<quint8>(value));
    QCOMPARE(read(image).*field, expected);

    // These checks run again for every row. The default squelch is 5, so a result of 2 shows the
    // fallback at work and not a value left from the default image.
    image.set(0xE95, 0xAF); // squelch A 15, B 10
    image.set(VfoA + 8, 0x03); // power 3
    const OptionValues v = read(image);
    QCOMPARE(v.vfo[0].squelch, 2);
    QCOMPARE(v.vfo[1].squelch, 2);
    QCOMPARE(v.vfo[0].power, 2);
}

void TestOptionLayout::frequencyWithStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("remainder");
    QTest::addColumn<QString>("readBack");
    // The part above a full 100 kHz is stored as a count of units, rounded down. 12 kHz / 2.5 kHz
    // = 4.8 stores 4, which reads back as 10 kHz; in the next row 12 / 6.25 = 1.92 stores 1.
    QTest::newRow("25K truncates to 2.5 kHz") << u"400.01200"_qs << 5 << 4 << u"400.01000"_qs;
    QTest::newRow("12.5K truncates to 6.25 kHz") << u"400.01200"_qs << 4 << 1 << u"400.00625"_qs;
    // A step of -1 means no selection. The stored step stays and also decides the unit, so the
    // result equals the first row.
    QTest::newRow("no step keeps the stored 25K") << u"400.01200"_qs << -1 << 4 << u"400.01000"_qs;
    // 97.5 kHz / 2.5 kHz = 39 units, which divides evenly and loses nothing.
    QTest::newRow("2.5K") << u"145.0975"_qs << 0 << 39 << u"145.09750"_qs;
}

void TestOptionLayout::frequencyWithStep()
{
    QFETCH(QString, text);
    QFETCH(int, step);
    QFETCH(int, remainder);
    QFETCH(QString, readBack);
    const MemoryImage stored = storedDefault([&](OptionValues &v) {
        v.vfo[0].frequency = text;
        v.vfo[0].step = step;
    });
    // The count uses the lower six bits; the two above it belong to other fields and must survive.
    QCOMPARE(stored.at(VfoA + 2) & 0x3F, remainder);
    QCOMPARE(stored.at(VfoA + 2) >> 6, 3); // bit 7 kept, wide
    QCOMPARE(stored.at(VfoA + 9) & 0x10, 0);
    QCOMPARE(read(stored).vfo[0].frequency, readBack);
    QCOMPARE(read(stored).vfo[0].step, step < 0 ? 5 : step);
    // VFO B's whole record stays as it was when only VFO A is changed.
    QCOMPARE(bytes(stored, 0xE2A, 14), bytes(defaultImage(), 0xE2A, 14));
}

void TestOptionLayout::emptyFrequency()
{
    const MemoryImage stored = storedDefault([](OptionValues &v) {
        v.vfo[0].frequency.clear();
        v.vfo[0].step = 0;
        v.vfo[1].frequency.clear();
        v.vfo[1].bandwidth = 1;
    });
    // An empty frequency fills its bits with ones. For VFO B the bandwidth is still written:
    // choice 1 clears bit 6, so the third byte is BF and not FF.
    QCOMPARE(bytes(stored, VfoA, 3), QByteArray::fromHex("FFFFFF"));
    QCOMPARE(bytes(stored, 0xE2A, 3), QByteArray::fromHex("FFFFBF"));
    QCOMPARE(stored.at(VfoA + 9), defaultImage().at(VfoA + 9)); // the step is not written
    // The filled bytes load as zero and are not decoded as a number.
    QCOMPARE(read(stored).vfo[0].frequency, u"0.00000"_qs);
}

void TestOptionLayout::frequencyBoxCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("shown");
    // The cases come from a shared list, and each runs as a row under its own tag.
    for (const VfoFrequencyCase &c : vfoFrequencyCases())
        QTest::newRow(c.tag) << c.typed << c.unit << c.shown;
}

void TestOptionLayout::frequencyBoxCheck()
{
    QFETCH(QString, typed);
    QFETCH(int, unit);
    QFETCH(QString, shown);
    QCOMPARE(checkedFrequency(typed, unit, AppState()), shown);
}

void TestOptionLayout::toneModes_data()
{
    QTest::addColumn<int>("tx");
    QTest::addColumn<int>("rx");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("txCode");
    QTest::addColumn<int>("rxCode");
    QTest::addColumn<bool>("bit3");
    QTest::addColumn<int>("txBack");
    QTest::newRow("none, none") << 0 << 0 << 6 << 0 << 0 << true << 0;
    // Without a Tx tone the Tx code is 0, which is also the code of 67.0. The mode used for an Rx
    // tone reads it as a tone, so the Tx comes back as 67.0 and not as none.
    QTest::newRow("none, 88.5") << 0 << tone("88.5") << 1 << 0 << 8 << true << tone("67.0");
    QTest::newRow("none, D023N") << 0 << tone("D023N") << 4 << 0 << 1 << true << tone("67.0");
    QTest::newRow("88.5, none") << tone("88.5") << 0 << 0 << 8 << 0 << true << tone("88.5");
    QTest::newRow("D023N, none") << tone("D023N") << 0 << 2 << 1 << 0 << true << tone("D023N");
    // Mode 1 is used here and for an Rx CTCSS alone. Bit 3 tells the two apart: it is clear when
    // both sides have a CTCSS tone and set in the other rows.
    QTest::newRow("both CTCSS") << tone("88.5") << tone("QT003") << 1 << 8 << 52 << false
                                << tone("88.5");
    QTest::newRow("CTCSS, DCS") << tone("88.5") << tone("D023I") << 4 << 8 << 124 << true
                                << tone("88.5");
    QTest::newRow("DCS, CTCSS") << tone("D023N") << tone("88.5") << 5 << 1 << 8 << true
                                << tone("D023N");
    QTest::newRow("both DCS") << tone("DT016I") << tone("D023N") << 3 << 245 << 1 << true
                              << tone("DT016I");
}

void TestOptionLayout::toneModes()
{
    QFETCH(int, tx);
    QFETCH(int, rx);
    QFETCH(int, mode);
    QFETCH(int, txCode);
    QFETCH(int, rxCode);
    QFETCH(bool, bit3);
    QFETCH(int, txBack);
    const MemoryImage stored = storedDefault([&](OptionValues &v) {
        v.vfo[0].txTone = tx;
        v.vfo[0].rxTone = rx;
    });
    QCOMPARE(stored.at(VfoA + 9) & 7, mode);
    // The shift binds tighter than the mask, so this takes bit 3 alone.
    QCOMPARE(stored.at(VfoA + 9) >> 3 & 1, bit3 ? 1 : 0);
    QCOMPARE(stored.at(VfoA + 7), txCode);
    QCOMPARE(stored.at(VfoA + 6), rxCode);
    QCOMPARE(read(stored).vfo[0].txTone, txBack);
    QCOMPARE(read(stored).vfo[0].rxTone, rx);
}

void TestOptionLayout::messageAndPassword()
{
    MemoryImage image = defaultImage();
    writeMessage(image, u"AB-1"_qs);
    // A and B are stored as 0A and 0B, the dash as 26 and the digit 1 as itself; 3F fills the
    // unused fifth place.
    QCOMPARE(bytes(image, 0xE9D, 5), QByteArray::fromHex("0A0B26013F"));
    // 3F is skipped wherever it stands and does not end the text, so a gap between two letters
    // closes up.
    image.write(0xE9D, QByteArray::fromHex("0A3F0B3F3F"));
    QCOMPARE(readMessage(image), u"AB"_qs);
    writeMessage(image, QString());
    // An empty message is written as FF throughout, not as 3F filling.
    QCOMPARE(bytes(image, 0xE9D, 5), QByteArray::fromHex("FFFFFFFFFF"));

    image.write(0xEA2, QByteArray::fromHex("0102FF04"));
    // A byte that is no digit is dropped: 01 02 FF 04 reads as 124.
    QCOMPARE(readPassword(image), u"124"_qs);
    writePassword(image, u"12"_qs);
    // Short passwords are filled with zeros, so 12 is stored as 1200. An empty one is stored as FF
    // bytes instead, which keeps it apart from 0000.
    QCOMPARE(bytes(image, 0xEA2, 4), QByteArray::fromHex("01020000"));
    QCOMPARE(paddedPassword(u"7"_qs), u"7000"_qs);
    writePassword(image, QString());
    QCOMPARE(bytes(image, 0xEA2, 4), QByteArray::fromHex("FFFFFFFF"));
}

void TestOptionLayout::powerOnDisplayWithoutSelectionKeepsBits()
{
    MemoryImage image = defaultImage();
    image.set(0xE9A, 0x29); // display bits 00
    OptionValues v = read(image);
    // Display bits 00 match no choice and load as -1. Storing -1 must leave them alone, or opening
    // and saving the options would change the radio's setting.
    QCOMPARE(v.powerOnDisplay, -1);
    store(image, v);
    QCOMPARE(image.at(0xE9A), quint8(0x29));
    v.powerOnDisplay = 1;
    store(image, v);
    // Choice 1 is stored as binary 10 in the top two bits; the lower six keep 0x29, which gives
    // 0xA9.
    QCOMPARE(image.at(0xE9A), quint8(0xA9));
}

void TestOptionLayout::keys_data()
{
    QTest::addColumn<QByteArray>("before"); // 0xE90 and 0xE94
    QTest::addColumn<QList<int>>("loaded");
    QTest::addColumn<QList<int>>("chosen"); // -1: as loaded
    QTest::addColumn<QByteArray>("after");
    // Each byte holds two keys, the first in the upper half: 0x52 is 5 and 2, 0x14 is 1 and 4.
    QTest::newRow("default") << QByteArray::fromHex("5214") << QList<int> {5, 2, 1, 4}
                             << QList<int> {-1, -1, -1, -1} << QByteArray::fromHex("5214");
    // Codes 7 and F match no entry and load as 0. Storing what was loaded then writes 00 over
    // them.
    QTest::newRow("codes without an entry")
        << QByteArray::fromHex("7F14") << QList<int> {0, 0, 1, 4} << QList<int> {-1, -1, -1, -1}
        << QByteArray::fromHex("0014");
    QTest::newRow("1750Hz and TDR on P3, P4")
        << QByteArray::fromHex("5214") << QList<int> {5, 2, 1, 4} << QList<int> {-1, -1, 3, 2}
        << QByteArray::fromHex("5232");
}

void TestOptionLayout::keys()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<int>, loaded);
    QFETCH(QList<int>, chosen);
    QFETCH(QByteArray, after);
    MemoryImage image = defaultImage();
    image.set(0xE90, static_cast<quint8>(before.at(0)));
    image.set(0xE94, static_cast<quint8>(before.at(1)));
    KeyLayout::Keys keys = KeyLayout::readKeys(image);
    QCOMPARE(QList<int>(keys.begin(), keys.end()), loaded);
    for (int key = 0; key < KeyLayout::KeyCount; ++key) {
        if (chosen[key] >= 0)
            keys[key] = chosen[key];
    }
    KeyLayout::storeKeys(image, keys);
    QCOMPARE(image.at(0xE90), static_cast<quint8>(after.at(0)));
    QCOMPARE(image.at(0xE94), static_cast<quint8>(after.at(1)));

    // A key without a selection keeps its stored code.
    image.set(0xE90, 0x7F);
    // Unlike a loaded 0, the missing selection writes nothing: the first key keeps its 7 while the
    // second changes from F to 2.
    KeyLayout::storeKeys(image, {KeyLayout::NoSelection, 2, 1, 4});
    QCOMPARE(image.at(0xE90), quint8(0x72));
}

// Runs the tests with a core application, without a GUI. The generated file is included below
// because a class with Q_OBJECT defined in a .cpp needs its meta-object code in the same unit.
QTEST_GUILESS_MAIN(TestOptionLayout)
#include "test_option_layout.moc"
