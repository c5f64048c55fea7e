#include "model/channels/channel_codec.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/texts/lenient_number.h"
#include "test_images.h"

#include <QSignalSpy>
#include <QTest>

class TestWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void defaultImageBytes();
    void modifiedAfterStartNewAndEdit();
    void title_data();
    void title();
    void bitHelpersKeepOtherBits();
    void leadingNumber_data();
    void leadingNumber();
    void toneTable();
    void doorAnnouncesEveryChangeOnce();
    void channelsAreCurrentWhenTheImageIsAnnounced();
};

void TestWorkspace::defaultImageBytes()
{
    const MemoryImage image = defaultImage();
    const QByteArray expected = QByteArray::fromHex("0FA0CA"
                                                    "FFFFFF"
                                                    "0000FE6E"
                                                    "FFFFFFFF"
                                                    "0FA0CA"
                                                    "FFFFFF"
                                                    "0000FE6E");
    QCOMPARE(image.read(0xE1C, 0xE34 - 0xE1C), expected);
    QCOMPARE(image.read(0xE90, 11), QByteArray::fromHex("52000047145505CE3012E9"));
    QCOMPARE(image.read(0xEB0, 11), QByteArray::fromHex("20AEB047FF02024E30125F"));
    QCOMPARE(image.read(0xEC0, 16), QByteArray::fromHex("5C") + QByteArray(15, '\0'));
    int programmed = 0;
    for (int a = 0; a < MemoryImage::Size; ++a)
        programmed += image.at(a) != 0xFF;
    QCOMPARE(programmed, 51); // one of the 52 listed bytes (0xEB4) is itself 0xFF
    QCOMPARE(image.at(0x3D2), quint8(0xFF));
    QCOMPARE(image.at(0x3D6), quint8(0xFF));
}

void TestWorkspace::modifiedAfterStartNewAndEdit()
{
    Workspace workspace;
    QVERIFY(!workspace.imageModified());
    workspace.replaceImage(defaultImage()); // New right after start-up
    QVERIFY(!workspace.imageModified());
    setByte(workspace, 0x000, 0x05);
    QVERIFY(workspace.imageModified());
    workspace.takeSnapshot(); // as after an open
    workspace.replaceImage(defaultImage()); // New after an opened file
    QVERIFY(workspace.imageModified());
}

void TestWorkspace::title_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileNameAfter");
    QTest::newRow("untitled") << u"Untitled.dat"_qs
                              << u"ZR47[100 - 550 MHz]{ FileName: Untitled.dat]"_qs
                              << u"Untitled.dat"_qs;
    QTest::newRow("backslash") << uR"(C:\data\)"_qs
                               << uR"(ZR47[100 - 550 MHz]{ FileName: C:\data])"_qs
                               << uR"(C:\data)"_qs;
    QTest::newRow("path") << u"/home/u/radio.dat"_qs
                          << u"ZR47[100 - 550 MHz]{ FileName: /home/u/radio.dat]"_qs
                          << u"/home/u/radio.dat"_qs;
}

void TestWorkspace::title()
{
    QFETCH(QString, fileName);
    Workspace workspace;
    workspace.setFileName(fileName);
    QTEST(workspace.title(), "title");
    QTEST(workspace.state().fileName, "fileNameAfter");
}

void TestWorkspace::bitHelpersKeepOtherBits()
{
    MemoryImage image;
    image.set(0x10, 0b1010'0101);
    image.setBits(0x10, 5, 3, 0b011);
    QCOMPARE(image.at(0x10), quint8(0b1001'1101));
    QCOMPARE(image.bits(0x10, 5, 3), quint8(0b011));
    image.setBit(0x10, 7, false);
    QCOMPARE(image.at(0x10), quint8(0b0001'1101));
}

void TestWorkspace::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("7x") << u"7x"_qs << 7.0;
    QTest::newRow("x7") << u"x7"_qs << 0.0;
    QTest::newRow("decimal") << u" 145.125"_qs << 145.125;
    QTest::newRow("two points") << u"1.2.3"_qs << 1.2;
    QTest::newRow("point only") << u"."_qs << 0.0;
    QTest::newRow("255") << u"255"_qs << 255.0;
}

void TestWorkspace::leadingNumber()
{
    QFETCH(QString, text);
    QTEST(::leadingNumber(text), "value");
}

void TestWorkspace::toneTable()
{
    Workspace workspace;
    const ToneTable &tones = workspace.tones();
    QCOMPARE(tones.names().size(), 313);
    QCOMPARE(tones.name(1), u"67.0"_qs);
    QCOMPARE(tones.name(50), u"254.1"_qs);
    QCOMPARE(tones.name(51), u"QT001"_qs);
    QCOMPARE(tones.name(76), u"D050N"_qs);
    QCOMPARE(tones.name(173), u"D754N"_qs);
    QCOMPARE(tones.name(199), u"D050I"_qs);
    QCOMPARE(tones.name(296), u"D754I"_qs);
    QCOMPARE(tones.indexOf(u"D017N"_qs), 67);
    QCOMPARE(tones.indexOf(u"DT016I"_qs), 312);
    QCOMPARE(tones.indexOf(u"None"_qs), 0);
    QCOMPARE(tones.indexOf(u"67.0 "_qs), -1);
    workspace.setLanguage(1);
    QCOMPARE(workspace.tones().name(0), u"无"_qs);
    QCOMPARE(workspace.tones().indexOf(u"None"_qs), -1);
    QCOMPARE(workspace.tones().name(67), u"D017N"_qs);
}

// apply, edit and replaceImage each announce the bytes they changed once; a change of no byte
// announces nothing and makes no step; a read is a step, an Open a fresh history.
void TestWorkspace::doorAnnouncesEveryChangeOnce()
{
    Workspace workspace;
    QSignalSpy changes(&workspace, &Workspace::imageChanged);
    QVERIFY(workspace.edit(u"A"_qs, [](MemoryImage &image) { image.set(0xFFF, 0x12); }));
    QCOMPARE(changes.size(), 1);
    const ImageDiff diff = changes.first().first().value<ImageDiff>();
    QVERIFY(diff.touches({0xFFF, 1}) && !diff.touches({0xFFE, 1}));
    QVERIFY(!workspace.edit(u"B"_qs, [](MemoryImage &image) { image.set(0xFFF, 0x12); }));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(workspace.history().count(), 1);
    workspace.replaceImage(patternImage(), Workspace::Replacement::Read);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(workspace.history().count(), 2);
    QCOMPARE(workspace.snapshot(), patternImage());
    workspace.undo();
    QCOMPARE(workspace.image().at(0xFFF), quint8(0x12));
    QCOMPARE(changes.size(), 3);
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    QCOMPARE(changes.size(), 4);
    QCOMPARE(workspace.history().count(), 0);
    QVERIFY(!workspace.imageModified());
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    QCOMPARE(changes.size(), 4);
}

// A view that reads the channels when the image is announced sees them decoded already.
void TestWorkspace::channelsAreCurrentWhenTheImageIsAnnounced()
{
    Workspace workspace;
    QList<bool> current;
    connect(&workspace, &Workspace::imageChanged, this, [&] {
        bool same = true;
        for (int number = 1; number <= ChannelCount; ++number) {
            same = same
                && workspace.channel(number).rx
                    == ChannelCodec::decode(workspace.image(), ChannelRecord::address(number)).rx;
        }
        current.append(same);
    });
    workspace.replaceImage(programmedImage());
    workspace.edit({}, [](MemoryImage &image) { image.set(ChannelRecord::address(128), 0xFF); });
    workspace.undo();
    QCOMPARE(current, (QList<bool> {true, true, true}));
}

QTEST_GUILESS_MAIN(TestWorkspace)
#include "test_workspace.moc"
