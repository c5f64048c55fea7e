/*
 * Checks how a channel is stored in its 14-byte record of the memory image and read back. The
 * cases pair a record in hex with a line of grid texts; channelOf and cellsOf turn such a line
 * into a Channel and back through ChannelFormat, and ChannelCodec moves the Channel into and out
 * of the image. Fixed cases pin the bytes, including records the encoder would not produce, and
 * loops then run step codes, tone pairs and name characters through a round trip. Random records
 * and a kept data file close the set.
 */
#include "model/channels/channel_codec.h"
#include "model/channels/channel_format.h"
#include "model/channels/channel_name.h"
#include "model/channels/channel_record.h"
#include "model/channels/tone_table.h"
#include "model/formats/data_file.h"
#include "model/texts/text_table.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

namespace {

// A grid row from the texts of columns 1..12, separated by "|".
ChannelRow rowOf(const QString &cells)
{
    ChannelRow row;
    const QStringList texts = cells.split(u'|');
    for (int c = 0; c < texts.size(); ++c)
        row[c + 1] = texts[c];
    return row;
}

// Starts at column 1 as rowOf does, so that the two are inverse. An empty channel gives twelve
// empty texts, thus eleven bars.
QString cellsOf(const ChannelRow &row)
{
    QStringList texts;
    for (int c = 1; c < ChannelColumn::Count; ++c)
        texts.append(row[c]);
    return texts.join(u'|');
}

// The channels of the cases are written as the English texts of the grid.
const ChannelFormat &english()
{
    static const TextTable texts;
    static const ChannelFormat format(texts, 0);
    return format;
}

// The words pass through ChannelFormat before the codec sees a channel, so an encode case covers
// both.
Channel channelOf(const QString &cells)
{
    return english().channelOf(rowOf(cells));
}

QString cellsOf(const Channel &channel)
{
    return cellsOf(english().row(channel, 1));
}

Channel decodeAt(const MemoryImage &image, int channel)
{
    return ChannelCodec::decode(image, ChannelRecord::address(channel));
}

QByteArray recordOf(const MemoryImage &image, int channel)
{
    return image.read(ChannelRecord::address(channel), ChannelRecord::Size);
}

} // namespace

class TestChannelCodec : public QObject
{
    Q_OBJECT

private slots:
    void recordAddresses();
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void unitFollowsTheChannel();
    void everyStepCodeRoundTrips();
    void everyTonePairRoundTrips();
    void namesPackAndRoundTrip();
    void decodeStaysInsideTheRecord();
    void keptFileReadsAsEntered();
};

void TestChannelCodec::recordAddresses()
{
    // 18 records share a block and blocks lie 0x200 apart, so channel 19 starts at 0x200 and not
    // at 18 * 14 = 0x0FC. Channel 127 is the first of block 7: 126 / 18 = 7, and 7 * 0x200 =
    // 0xE00.
    QCOMPARE(ChannelRecord::address(1), 0x000);
    QCOMPARE(ChannelRecord::address(18), 0x0EE);
    QCOMPARE(ChannelRecord::address(19), 0x200);
    QCOMPARE(ChannelRecord::address(127), 0xE00);
    QCOMPARE(ChannelRecord::address(128), 0xE0E);
}

void TestChannelCodec::encode_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("after");
    const QString empty = u"FFFFFFFFFFFFFFFFFFFFFFFFFFFF"_qs;
    // Bytes 0 and 1 count 100 kHz and the low six bits of byte 2 count the unit: 0x05AB is 145.1
    // MHz, and 0x0A times 2.5 kHz adds 25 kHz. Bytes 3 to 5 hold the TX offset in the same way,
    // with its direction in the top two bits of byte 5, where 11 means equal to RX.
    QTest::newRow("new channel") << empty
                                 << "145.12500|145.12500|None|None|High|Wide|Yes|Off|Off|Off|Off|"
                                 << "05ABCA000AC00000FE6EFFFFFFFF";
    // 145.00625 needs the 6.25 kHz unit, step code 2 in the top three bits of 4E. The offset 00 06
    // 40 is 6 * 100 kHz with direction 01, above.
    QTest::newRow("6.25 kHz RX, TX 0.6 MHz above")
        << empty << "145.00625|145.60625|None|None|High|Wide|Yes|Off|Off|Off|Off|"
        << "05AAC1000640"
           "0000FE4EFFFFFFFF";
    QTest::newRow("TX 12.5 kHz below")
        << empty << "145.12500|145.11250|None|None|High|Wide|Yes|Off|Off|Off|Off|"
        << "05ABCA000085"
           "0000FE6EFFFFFFFF";
    QTest::newRow("other flags, tones and a name")
        << empty << "439.98750|434.98750|100.0|D754I|Low|Narrow|No|Off|On|On|Compand|CH-1"
        << "112F23003280"
           "0CE5646D"
           "311981FC";
    // Bits the commit keeps: +8 bits 5 and 2, +9 bit 3 (cleared only by a CTCSS pair). A
    // decode tone without an encode tone is stored with "67.0".
    QTest::newRow("kept bits") << "0000000000000000240800000000"
                               << "145.12500|145.12500|67.0|None|Mid|Wide|Yes|Off|Off|Off|Scramble|"
                               << "05ABCA000AC00000BD69FFFFFFFF";
    QTest::newRow("CTCSS pair clears bit 3")
        << empty << "145.12500|145.12500|67.0|254.1|High|Wide|Yes|Off|Off|Off|Off|"
        << "05ABCA000AC00031FE61FFFFFFFF";
    // Apart from power the result is that of a new channel: the unknown power word stores FD,
    // whose low two bits 01 are those of Mid, where High gives FE.
    QTest::newRow("unknown words fall back") << empty << "145.12500||x|y|z|w|v|u|t|s|r|"
                                             << "05ABCA000AC00000FD6EFFFFFFFF";
    QTest::newRow("cleared TX is stored as TX equal to RX")
        << "05ABCA1234560000FE6EFFFFFFFF"
        << "145.12500||None||High|Wide|Yes|Off|Off|Off|Off|"
        << "05ABCA000AC00000FE6EFFFFFFFF";
}

void TestChannelCodec::encode()
{
    QFETCH(QString, before);
    QFETCH(QString, cells);
    QFETCH(QString, after);
    MemoryImage image;
    image.write(ChannelRecord::address(7), QByteArray::fromHex(before.toLatin1()));
    ChannelCodec::encode(image, ChannelRecord::address(7), channelOf(cells));
    QCOMPARE(recordOf(image, 7).toHex().toUpper(), after.toLatin1());
}

void TestChannelCodec::decode_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("cells");
    const QString blank = u"|||||||||||"_qs;
    QTest::newRow("new channel") << "05ABCA000AC00000FE6EFFFFFFFF"
                                 << "145.12500|145.12500|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    QTest::newRow("empty") << "FFFFFFFFFFFFFFFFFFFFFFFFFFFF" << blank;
    // 0xFF in the first byte marks the record as empty, so the valid name at its end is not shown.
    QTest::newRow("empty with a name") << "FF0000000000000000002BF2FFFC" << blank;
    QTest::newRow("6.25 kHz, TX above, flags, name")
        << "05AA01000640"
           "000C"
           "65"
           "40"
           "311981FC"
        << "145.00625|145.60625|None|100.0|Mid|Narrow|No|Off|On|On|Compand|CH-1";
    // Both 00 and 11 as direction mean TX equal to RX, though the offset itself reads 5 MHz here.
    // Power bits 11 read as High.
    QTest::newRow("direction 00 reads as equal, power 3, mode 7")
        << "05ABCA0032000C0CFF6FFFFFFFFF"
        << "145.12500|145.12500|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    QTest::newRow("DCS pair") << "05ABCA003280E500BB6BFFFFFFFF"
                              << "145.12500|140.12500|D754I|D017N|High|Wide|Yes|Off|Off|Off|"
                                 "Scramble|";
    // Records this program never writes.
    QTest::newRow("RX high byte 0x80") << "80000A000AC00000FE6EFFFFFFFF"
                                       << "3276.82500|3276.82500|None|None|High|Narrow|Yes|Off|"
                                          "Off|On|Off|";
    QTest::newRow("offset high byte 0x80 above") << "05ABCA800040"
                                                    "0000FE6EFFFFFFFF"
                                                 << "145.12500|3421.92500|None|None|High|Wide|"
                                                    "Yes|Off|Off|Off|Off|";
    // 0xFFFF is 6553.5 MHz, more than RX, so TX stops at 0 instead of going negative.
    QTest::newRow("offset beyond RX below") << "05ABCAFFFF80"
                                               "0000FE6EFFFFFFFF"
                                            << "145.12500|0.00000|None|None|High|Wide|Yes|Off|"
                                               "Off|Off|Off|";
    // All six remainder bits count, even past the next 100 kHz: 63 * 2.5 kHz = 157.5 kHz on top of
    // 145.1 MHz. At 6.25 kHz the same bits give 393.75 kHz.
    QTest::newRow("remainder beyond 100 kHz at 2.5 kHz")
        << "05ABFF000AC00000FE6EFFFFFFFF"
        << "145.25750|145.25750|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    QTest::newRow("remainder beyond 100 kHz at 6.25 kHz")
        << "05ABFF000AC00000FE4EFFFFFFFF"
        << "145.49375|145.49375|None|None|High|Wide|Yes|Off|Off|Off|Off|";
    // Byte 6 is the decode code and byte 7 the encode code. 66 lies past the CTCSS tones and reads
    // as None, while 00 is the tone 67.0.
    QTest::newRow("CTCSS code 66") << "05ABCA000AC04200FE61FFFFFFFF"
                                   << "145.12500|145.12500|None|67.0|High|Wide|Yes|Off|Off|Off|"
                                      "Off|";
    QTest::newRow("DCS code 246") << "05ABCA000AC0F600FE6BFFFFFFFF"
                                  << "145.12500|145.12500|None|D017N|High|Wide|Yes|Off|Off|Off|"
                                     "Off|";
    // Names are five codes of six bits, the first in the highest bits. 2A92FE30 holds 10, 41, 11,
    // 62 and 12; 41 and 62 have no character and are skipped, leaving ABC.
    QTest::newRow("name codes 41 and 62") << "05ABCA000AC00000FE6E2A92FE30"
                                          << "145.12500|145.12500|None|None|High|Wide|Yes|Off|"
                                             "Off|Off|Off|ABC";
}

void TestChannelCodec::decode()
{
    QFETCH(QString, record);
    QFETCH(QString, cells);
    MemoryImage image;
    image.write(ChannelRecord::address(40), QByteArray::fromHex(record.toLatin1()));
    QCOMPARE(cellsOf(decodeAt(image, 40)), cells);
}

// The unit of the remainders comes from each record's own step code.
void TestChannelCodec::unitFollowsTheChannel()
{
    MemoryImage image;
    // The two records differ only in byte 9, 4E against 6E, so the same remainder of 1 is 6.25 kHz
    // in one and 2.5 kHz in the other. Frequencies and units count 10 Hz.
    image.write(ChannelRecord::address(1), QByteArray::fromHex("05AA01000AC00000FE4EFFFFFFFF"));
    image.write(ChannelRecord::address(2), QByteArray::fromHex("05AA01000AC00000FE6EFFFFFFFF"));
    QCOMPARE(decodeAt(image, 1).rx, 14500625);
    QCOMPARE(ChannelCodec::unitOf(image, ChannelRecord::address(1)), 625);
    QCOMPARE(decodeAt(image, 2).rx, 14500250);
    QCOMPARE(ChannelCodec::unitOf(image, ChannelRecord::address(2)), 250);
}

// A record of any step code decodes with that code's unit, and re-encoding it keeps the
// frequencies though the step code becomes the one the encoder chooses.
void TestChannelCodec::everyStepCodeRoundTrips()
{
    for (int step = 0; step < 8; ++step) {
        MemoryImage image;
        QByteArray record = QByteArray::fromHex("05AAC5000445"
                                                "0000FE0EFFFFFFFF");
        record[9] = static_cast<char>(step << 5 | 0x0E);
        image.write(ChannelRecord::address(3), record);
        const Channel channel = decodeAt(image, 3);
        const bool fine = step == 0 || step == 2 || step == 4;
        // The remainder is 5 in both RX and offset. At 6.25 kHz RX is 145 MHz + 31.25 kHz and TX
        // lies another 400 + 31.25 kHz above; at 2.5 kHz each remainder is 12.5 kHz.
        QCOMPARE(channel.rx, fine ? 14503125 : 14501250);
        QCOMPARE(channel.tx, fine ? 14546250 : 14542500);
        ChannelCodec::encode(image, ChannelRecord::address(3), channel);
        // Codes 0 and 4 come back as 2, and codes 1, 5, 6 and 7 as 3, so the record may change
        // while the channel does not.
        QCOMPARE(image.bits(ChannelRecord::address(3) + 9, 7, 5), fine ? 2 : 3);
        QCOMPARE(decodeAt(image, 3), channel);
    }
}

// Every decode and encode tone pair, user slots defined, survives encode and decode; an
// encode tone of "None" beside a decode tone comes back as "67.0".
void TestChannelCodec::everyTonePairRoundTrips()
{
    MemoryImage image;
    image.write(0xF50, QByteArray(4, '\0'));
    Channel channel = Channel::programmedAt(14512500);
    for (int d = 0; d < ToneTable::Count; ++d) {
        for (int e = 0; e < ToneTable::Count; ++e) {
            channel.decode = Tone::fromIndex(d);
            channel.encode = Tone::fromIndex(e);
            ChannelCodec::encode(image, ChannelRecord::address(9), channel);
            const Channel back = decodeAt(image, 9);
            const Tone expected = d != 0 && e == 0 ? Tone::fromIndex(1) : channel.encode;
            if (back.decode != channel.decode || back.encode != expected)
                QFAIL(qPrintable(u"tones %1 / %2"_qs.arg(d).arg(e)));
        }
    }
}

void TestChannelCodec::namesPackAndRoundTrip()
{
    // The space takes code 63, like unused places, and unpack drops that code, so A B comes back
    // as AB: 10, 63, 11, 63, 63, then two spare zero bits.
    QCOMPARE(ChannelName::pack(u"A B"_qs).toHex().toUpper(), QByteArray("2BF2FFFC"));
    QCOMPARE(ChannelName::unpack(QByteArray::fromHex("2BF2FFFC")), u"AB"_qs);
    QCOMPARE(ChannelName::pack(QString()), QByteArray(4, '\xFF'));
    QCOMPARE(ChannelName::codeOf(u'a'), ChannelName::NoCharacter);
    QCOMPARE(ChannelName::codeOf(u'*'), ChannelName::NoCharacter);
    QCOMPARE(ChannelName::unpack(ChannelName::pack(u"ABCDEFG"_qs)), u"ABCDE"_qs);
    const QStringList &table = ChannelName::nameCharTable();
    QCOMPARE(table.size(), 41);
    for (int code = 0; code < table.size(); ++code) {
        if (table[code].isEmpty())
            continue;
        for (int position = 0; position < ChannelName::MaxLength; ++position) {
            // Five characters that each have a code, so replacing one at a time tests each place
            // beside occupied neighbours.
            QString name = u"0-Z9A"_qs;
            name[position] = table[code][0];
            QCOMPARE(ChannelName::unpack(ChannelName::pack(name)), name);
        }
    }
}

// Whatever a record holds, decoding it neither fails nor looks at the bytes around it.
void TestChannelCodec::decodeStaysInsideTheRecord()
{
    QRandomGenerator random(47);
    for (int run = 0; run < 500; ++run) {
        MemoryImage image;
        for (int a = 0; a < 0x400; ++a)
            image.set(a, static_cast<quint8>(random.bounded(256)));
        const QByteArray record = recordOf(image, 19);
        const Channel first = decodeAt(image, 19);
        // Channel 19 fills 0x200 to 0x20D. The loop overwrites it along with both sides, and the
        // write below puts the record back, so only its neighbours have changed.
        for (int a = 0x1F0; a < 0x220; ++a)
            image.set(a, static_cast<quint8>(random.bounded(256)));
        image.write(ChannelRecord::address(19), record);
        QCOMPARE(decodeAt(image, 19), first);
    }
}

// A data file kept by a user (four channels on a UHF radio, a user tone, a decode tone that
// got the radio's 67.0 encode tone, a split and channel 128): its channels read as they were
// entered, every other channel is empty, and saving it again gives the same file.
void TestChannelCodec::keptFileReadsAsEntered()
{
    const QString path = QStringLiteral(ZR47_SOURCE_DIR "/tests/data/dat/five_channels.dat");
    const Result<MemoryImage, DataFileError> loaded = loadDataFile(path);
    QVERIFY(loaded.ok());
    const MemoryImage &image = loaded.value();
    const QMap<int, QString> entered = {
        {1, u"440.02500|440.02500|88.5|88.5|High|Wide|Yes|Off|Off|Off|Off|CALL"_qs},
        {2, u"445.50000|440.50000|D023I|D023N|Low|Narrow|No|Off|On|On|Off|REP1"_qs},
        {3, u"446.00625|446.00625|None|QT003|Mid|Wide|Yes|Off|Off|Off|Off|USER"_qs},
        {4, u"446.10000|446.10000|100.0|67.0|High|Wide|Yes|Off|Off|Off|Off|DECO"_qs},
        {128, u"470.00000|480.00000|None|None|High|Wide|Yes|Off|Off|Off|Off|LAST"_qs},
    };
    for (int channel = 1; channel <= ChannelCount; ++channel) {
        const Channel decoded = decodeAt(image, channel);
        // Checked for every channel, so a stray record outside the map fails too.
        QCOMPARE(decoded.isProgrammed(), entered.contains(channel));
        if (decoded.isProgrammed())
            QCOMPARE(cellsOf(decoded), entered.value(channel));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares whole files, so bytes outside the channel records have to survive loading and
    // saving as well.
    QCOMPARE(encodeDataFile(image).value(), file.readAll());
}

QTEST_APPLESS_MAIN(TestChannelCodec)
#include "test_channel_codec.moc"
