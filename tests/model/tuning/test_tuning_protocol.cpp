/*
 * Checks the pure functions of the test-mode protocol without a radio or a serial port: numbers
 * and byte strings go in, and exact results are compared. Each test is a table of rows and a short
 * body that Qt Test runs once per row. The tables cover the choice of a code with its address and
 * range, the bytes of requests, the decoding of replies, and the entry code taken from settings.
 */
#include "model/preferences/settings_keys.h"
#include "model/tuning/tuning_protocol.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace TuningProtocol;

// The bytes of the test-mode requests, and the values read back from the radio's replies.
class TestTuningProtocol : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by the `_data` suffix, so the two must be renamed
    // together.
    void tuningCodes_data();
    void tuningCodes();
    void requests_data();
    void requests();
    void readReplies_data();
    void readReplies();
    void entryCodeFromSettings_data();
    void entryCodeFromSettings();
};

void TestTuningProtocol::tuningCodes_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("maximum");
    QTest::newRow("high power ignores the options") << 1 << true << true << 0 << 0xAEE2 << 255;
    QTest::newRow("mid power") << 2 << false << false << 1 << 0xAEE3 << 255;
    QTest::newRow("low power") << 3 << false << true << 2 << 0xAEE4 << 255;
    // From here the code is the item's first code, plus 2 for narrow, plus 1 for high: narrow and
    // high give 3 + 2 + 1 = 6. Max deviation addresses step by two because its values, up to 511,
    // take two bytes.
    QTest::newRow("max deviation 25k low") << 4 << false << false << 3 << 0xAEE6 << 511;
    QTest::newRow("max deviation 25k high") << 4 << false << true << 4 << 0xAEE8 << 511;
    QTest::newRow("max deviation 12.5k high") << 4 << true << true << 6 << 0xAEEC << 511;
    QTest::newRow("QT deviation 25k low") << 5 << false << false << 7 << 0xAEEE << 255;
    QTest::newRow("QT deviation 12.5k high") << 5 << true << true << 10 << 0xAEF1 << 255;
    QTest::newRow("DQT deviation 25k high") << 6 << false << true << 12 << 0xAEF3 << 255;
    QTest::newRow("DQT deviation 12.5k low") << 6 << true << false << 13 << 0xAEF4 << 255;
}

void TestTuningProtocol::tuningCodes()
{
    QFETCH(int, item);
    QFETCH(bool, narrow);
    QFETCH(bool, high);
    QFETCH(int, code);
    QFETCH(int, address);
    QFETCH(int, maximum);
    // The item is a plain int in the table, so its numbers must match the values of `TuningItem`.
    QCOMPARE(tuningCode(static_cast<TuningItem>(item), narrow, high), code);
    // Address and maximum are looked up from the expected code, not from the result above.
    QCOMPARE(storageAddress(code), address);
    QCOMPARE(valueMaximum(code), maximum);
}

void TestTuningProtocol::requests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("bytes");
    // The request is built here, while the table is filled; the test body only compares bytes.
    QTest::newRow("read high power") << readRequest(0) << QByteArray::fromHex("54000200");
    QTest::newRow("adjust high power 200")
        << adjustRequest(0, 200) << QByteArray::fromHex("4100C800");
    QTest::newRow("store high power 200")
        << storeRequest(0, 200) << QByteArray::fromHex("5701AEE2C800");
    // Max deviation travels inverted and shifted left by five bits: 511 - 300 = 211, and 211 * 32
    // = 0x1A60.
    QTest::newRow("adjust max deviation 12.5k high 300")
        << adjustRequest(6, 300) << QByteArray::fromHex("41061A60");
    // The byte after 57 is the number of bytes stored, 02 here and 01 for the one-byte values; the
    // address follows, high byte first.
    QTest::newRow("store max deviation 12.5k high 300")
        << storeRequest(6, 300) << QByteArray::fromHex("5702AEEC1A60");
    QTest::newRow("max deviation 511 is all zeros")
        << adjustRequest(3, 511) << QByteArray::fromHex("41030000");
    QTest::newRow("max deviation 0 is all ones")
        << adjustRequest(3, 0) << QByteArray::fromHex("41033FE0");
    QTest::newRow("store DQT deviation 12.5k high")
        << storeRequest(14, 7) << QByteArray::fromHex("5701AEF50700");
    QTest::newRow("a value past the range is sent as the maximum")
        << adjustRequest(1, 999) << QByteArray::fromHex("4101FF00");
    QTest::newRow("leave") << leaveRequest() << QByteArray("done");
    QTest::newRow("end") << endRequest() << QByteArray("DONE");
}

void TestTuningProtocol::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, bytes);
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(request.toHex(' '), bytes.toHex(' '));
}

void TestTuningProtocol::readReplies_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("value");
    QTest::newRow("power: the second byte") << 0 << QByteArray::fromHex("54C800") << 200;
    QTest::newRow("max deviation 1A 60") << 6 << QByteArray::fromHex("541A60") << 300;
    // 0x1A7F shifted right by five is still 211, so the value stays 511 - 211 = 300.
    QTest::newRow("max deviation: the low five bits are not part of it")
        << 6 << QByteArray::fromHex("541A7F") << 300;
    // 0xFFFF shifted right by five is 2047, beyond 511, so a plain subtraction would go negative.
    QTest::newRow("max deviation of empty memory is 0") << 4 << QByteArray::fromHex("54FFFF") << 0;
}

void TestTuningProtocol::readReplies()
{
    QFETCH(int, code);
    QFETCH(QByteArray, reply);
    QFETCH(int, value);
    QCOMPARE(decodeValue(code, reply), value);
}

void TestTuningProtocol::entryCodeFromSettings_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QByteArray>("code");
    QTest::newRow("missing") << QVariant() << SettingsKeys::DefaultTestModeEntryCode;
    QTest::newRow("six upper-case letters") << QVariant(u"QWERTY"_qs) << QByteArray("QWERTY");
    // An entry code of the wrong case, length or characters is replaced whole by the default, not
    // repaired.
    QTest::newRow("lower case") << QVariant(u"qwerty"_qs) << SettingsKeys::DefaultTestModeEntryCode;
    QTest::newRow("too short") << QVariant(u"QWERT"_qs) << SettingsKeys::DefaultTestModeEntryCode;
    QTest::newRow("a digit") << QVariant(u"QWERT1"_qs) << SettingsKeys::DefaultTestModeEntryCode;
}

void TestTuningProtocol::entryCodeFromSettings()
{
    QFETCH(QVariant, setting);
    QFETCH(QByteArray, code);
    // Declared before the settings, so it is destroyed after them and the folder still exists when
    // they write their file.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(u"zr47.ini"_qs), QSettings::IniFormat);
    // An invalid variant marks the row where the key must be absent, so nothing is written.
    if (setting.isValid())
        settings.setValue(SettingsKeys::TestModeEntryCode, setting);
    QCOMPARE(entryCode(settings), code);
}

QTEST_GUILESS_MAIN(TestTuningProtocol)
#include "test_tuning_protocol.moc"
