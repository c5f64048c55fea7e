/*
 * Tests RadioText, which writes a workspace's image as YAML and reads such a text back over a base
 * image. Most tests build an image, wrap it in a workspace, write or read a text, and compare the
 * result byte for byte or line by line. Reading starts from the workspace's image, so what a text
 * leaves out comes from there; that is why each test chooses its base with care. Random images
 * come from fixed seeds, so a failure repeats on the next run. Successful reads can also hand back
 * notes on values stored otherwise, while refused ones carry a line, a column and a message.
 */
#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/edits/workspace.h"
#include "model/formats/radio_text.h"
#include "model/image/image_map.h"
#include "model/image/radio_model.h"
#include "model/link/image_differ.h"
#include "model/settings/option_lists.h"
#include "model/settings/settings_script.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/text_table.h"
#include "test_images.h"

#include <QRandomGenerator>
#include <QTest>

// The radio as a YAML text: written and read back over the same image it gives that image
// byte for byte, values are checked and stored as the settings script does, and a refused text
// names its line and column.
class TestRadioText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: the data slot runs
    // first, then the test runs once for each row it added. Renaming one of a pair means renaming
    // the other.
    void readingTheWrittenTextGivesBackTheImage_data();
    void readingTheWrittenTextGivesBackTheImage();
    void everyOddSettingsByteRoundTrips();
    void writingTheReadTextGivesBackTheText_data();
    void writingTheReadTextGivesBackTheText();
    void oneChangedValueIsOneChangedLine_data();
    void oneChangedValueIsOneChangedLine();
    void whatTheTextLeavesOutKeepsTheBase();
    void channelsAreEnteredAsTheGridEntersThem();
    void valuesAreEnglishWhateverTheLanguage();
    void listWordsOfEveryLanguage();
    void wordsAsYamlReadersWriteThem_data();
    void wordsAsYamlReadersWriteThem();
    void valuesStoredOtherwiseAreSaid_data();
    void valuesStoredOtherwiseAreSaid();
    void refusedTexts_data();
    void refusedTexts();
    void syntaxFaultsInEveryLanguage();
};

namespace {

// Language 0 is English and 1 is Chinese. The image goes in as a Clean replacement, the kind used
// for opening a file, so the workspace starts without unsaved edits.
std::unique_ptr<Workspace> workspaceOf(const MemoryImage &image, int language = 0)
{
    auto workspace = std::make_unique<Workspace>();
    workspace->setLanguage(language);
    workspace->replaceImage(image, Workspace::Replacement::Clean);
    return workspace;
}

MemoryImage randomImage(quint32 seed)
{
    // A given seed yields the same bytes in every run, so the seed in a row's name is enough to
    // rebuild a failing image. The bound of bounded() is exclusive: 256 gives 0 to 255, the full
    // range of a byte.
    QRandomGenerator random(seed);
    MemoryImage image;
    for (int a = 0; a < MemoryImage::Size; ++a)
        image.set(a, static_cast<quint8>(random.bounded(256)));
    return image;
}

// The default image with the values set as `zr47ctl set` sets them.
MemoryImage withSettings(const QStringList &assignments, const MemoryImage &base = defaultImage())
{
    // The script works on a workspace of its own made from base, and its values are then stored
    // into a copy of base. Neither the caller's image nor any byte the script does not store is
    // touched.
    const auto workspace = workspaceOf(base);
    SettingsScript script(*workspace);
    for (const QString &assignment : assignments) {
        // The split is at the first equals sign only: "tot=5m" gives the key "tot" and the value
        // "5m", and a value that holds an equals sign itself would stay whole.
        const auto refused
            = script.set(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
        // A refused assignment means the test's own data is wrong, so the run is aborted instead
        // of going on with an image that lacks the setting.
        if (refused)
            qFatal("%s", qPrintable(*refused));
    }
    MemoryImage image = base;
    script.store(image);
    return image;
}

// These cover lists, check boxes, text boxes, user tones, both VFOs and keys. The assignments are
// applied from first to last, so qt01 and qt16 fill their tone slots before vfo-a.rx-tone names
// QT001; keep a user tone ahead of the VFO value that refers to it.
const QStringList dealerSettings = {u"tot=5m"_qs, u"beep=Off"_qs, u"apo=2H"_qs,
    u"work-mode=Channel-No.+Name"_qs, u"vox-inhibit=off"_qs, u"poweron-display=Dis. Information"_qs,
    u"message=HI-5"_qs, u"password-on=on"_qs, u"password=12"_qs, u"user-tones=on"_qs,
    u"qt01=88.5"_qs, u"qt16=254.1"_qs, u"dt03=754"_qs, u"vfo-a.step=6.25K"_qs,
    u"vfo-a.freq=145.00625"_qs, u"vfo-a.rx-tone=QT001"_qs, u"vfo-a.tx-tone=D754I"_qs,
    u"vfo-b.freq=438.5"_qs, u"vfo-b.power=Low"_qs, u"vfo-b.bandwidth=Narrow"_qs,
    u"vfo-b.squelch=9"_qs, u"key-p1=TDR"_qs, u"key-p4=1750Hz"_qs};

// A random image whose channel records are all empty.
MemoryImage withoutChannels(MemoryImage image)
{
    // Channels are numbered from 1, so the loop includes ChannelCount itself. A record filled with
    // 0xFF is an empty channel. The image is taken by value, so the caller's one keeps its
    // channels.
    for (int channel = 1; channel <= ImageMap::ChannelCount; ++channel)
        image.write(ImageMap::channelRecord(channel), QByteArray(ImageMap::RecordSize, '\xFF'));
    return image;
}

// Pads with zeros so that failures line up: address 0xE90 with value 0 reads "byte 0xe90 = 0x00".
QString failureAt(int address, int value)
{
    return u"byte 0x%1 = 0x%2"_qs.arg(address, 3, 16, QChar(u'0')).arg(value, 2, 16, QChar(u'0'));
}

} // namespace

void TestRadioText::readingTheWrittenTextGivesBackTheImage_data()
{
    QTest::addColumn<MemoryImage>("image");
    QTest::addColumn<bool>("withPassword");
    QTest::addColumn<int>("language");
    QTest::newRow("default") << defaultImage() << false << 0;
    QTest::newRow("model 0, Chinese") << RadioModel::defaultImageFor(0) << true << 1;
    QTest::newRow("programmed") << programmedImage() << true << 0;
    QTest::newRow("dealer settings") << withSettings(dealerSettings) << true << 1;
    QTest::newRow("all 0x00") << filled(0x00) << true << 0;
    QTest::newRow("all 0xFF") << filled(0xFF) << false << 1;
    QTest::newRow("pattern") << patternImage(3) << true << 0;
    // Even seeds write the password and use English, odd seeds leave it out and use Chinese. Rows
    // without the password must still give back the whole image, because the password bytes then
    // come from the base, which is the same image.
    for (quint32 seed = 1; seed <= 24; ++seed)
        QTest::addRow("random %u", seed) << randomImage(seed) << (seed % 2 == 0) << int(seed % 2);
}

void TestRadioText::readingTheWrittenTextGivesBackTheImage()
{
    QFETCH(MemoryImage, image);
    QFETCH(bool, withPassword);
    QFETCH(int, language);
    const auto workspace = workspaceOf(image, language);
    const QByteArray text = RadioText::write(*workspace, {withPassword}).value();
    QList<RadioText::Problem> storedOtherwise;
    // The text is read over the very workspace that wrote it, so this checks that nothing is
    // altered by the trip, not that the text holds everything. The tests that read onto another
    // base cover that.
    const auto read = RadioText::read(text, *workspace, &storedOtherwise);
    // The conditional asks for error() only when the read failed, because the message expression
    // can be evaluated even when the check holds.
    QVERIFY2(read, qPrintable(read ? QString() : read.error().describe(*workspace)));
    // A text the program wrote itself must read back without a single note. A note here would mean
    // the writer shows a value that the reader's rules then store as something else.
    QCOMPARE(storedOtherwise.size(), 0);
    // On failure the message lists the differing places by name, which says more than two unequal
    // images would.
    QVERIFY2(read.value() == image,
        qPrintable(ImageDiffer::names(*workspace, ImageDiff::between(image, read.value()))
                       .join(u", "_qs)));
}

// Each byte of the model, the VFO records, the settings block with its copy, and the user
// tone table, in turn at the edge values and at random ones over a random image.
void TestRadioText::everyOddSettingsByteRoundTrips()
{
    // The channel records are emptied so that the text is about the settings under test. The rest
    // stays random, so each byte is tried among neighbours that may hold odd values too.
    const MemoryImage base = withoutChannels(randomImage(99));
    QRandomGenerator random(42);
    Workspace workspace;
    using namespace ImageMap;
    // The VFO records are taken as one run of VfoCount records starting at the first, which relies
    // on them lying next to each other in the image.
    const ImageRange ranges[] = {{ModelByte, 1}, {BandBit.address, 1},
        {VfoRecord[0], VfoCount * RecordSize}, OptionBlock, UserTones};
    for (const ImageRange &range : ranges) {
        for (int address = range.address; address < range.address + range.count; ++address) {
            // Four edge values (all bits clear, all set, only the top bit, all but the top bit)
            // and three random ones make seven round trips for each address. The generator is
            // seeded outside the loops, so the same address gets the same random values in each
            // run as long as the ranges keep their order and sizes.
            for (int value : {0x00, 0xFF, 0x80, 0x7F, int(random.bounded(256)),
                     int(random.bounded(256)), int(random.bounded(256))}) {
                // Starting again from base each time means that exactly one byte is under test, so
                // the address and value in the failure message point at the cause.
                MemoryImage image = base;
                image.set(address, static_cast<quint8>(value));
                workspace.replaceImage(image, Workspace::Replacement::Clean);
                const auto read = RadioText::read(RadioText::write(workspace).value(), workspace);
                QVERIFY2(read && read.value() == image, qPrintable(failureAt(address, value)));
            }
        }
    }
}

void TestRadioText::writingTheReadTextGivesBackTheText_data()
{
    QTest::addColumn<MemoryImage>("base");
    QTest::addColumn<bool>("withPassword");
    QTest::addColumn<int>("language");
    QTest::newRow("onto the default") << defaultImage() << true << 0;
    QTest::newRow("onto the default, Chinese") << defaultImage() << true << 1;
    // Channels the text leaves out keep the base's, so these bases have none.
    QTest::newRow("onto a random image") << withoutChannels(randomImage(7)) << true << 0;
    QTest::newRow("onto a random image, no password")
        << withoutChannels(randomImage(8)) << false << 1;
    QTest::newRow("onto model 2") << RadioModel::defaultImageFor(2) << false << 0;
}

void TestRadioText::writingTheReadTextGivesBackTheText()
{
    QFETCH(MemoryImage, base);
    QFETCH(bool, withPassword);
    QFETCH(int, language);
    // The source holds the dealer settings on top of programmed channels, while the target below
    // has an unrelated base. Whatever the text fails to carry over therefore shows up as a
    // difference in the second text.
    const auto source = workspaceOf(withSettings(dealerSettings, programmedImage()), language);
    const QByteArray text = RadioText::write(*source, {withPassword}).value();
    const auto target = workspaceOf(base, language);
    const auto read = RadioText::read(text, *target);
    QVERIFY(read);
    // The image that was read is written out again with the same language and password choice as
    // the first text. Comparing as QString makes the failure output readable.
    QCOMPARE(QString::fromUtf8(
                 RadioText::write(*workspaceOf(read.value(), language), {withPassword}).value()),
        QString::fromUtf8(text));
    // A text written without the password says nothing about it, so the second text cannot show
    // what became of it. The bytes are compared directly: they must be those of the base, not of
    // the source.
    if (!withPassword) {
        const auto password = [](const MemoryImage &image) {
            return image.read(ImageMap::Password.address, ImageMap::Password.count);
        };
        QCOMPARE(password(read.value()), password(base));
    }
}

void TestRadioText::oneChangedValueIsOneChangedLine_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("line");
    QTest::newRow("list") << u"tot=5m"_qs << u"  tot: 5m  # TOT"_qs;
    // Off is quoted because many YAML readers take a bare Off as a boolean and would dump it as
    // false.
    QTest::newRow("check box") << u"beep=Off"_qs << u"  beep: \"Off\"  # Beep"_qs;
    // The message is stored in capitals, so the line shows "AB 1" for the typed "ab 1".
    QTest::newRow("message") << u"message=ab 1"_qs << u"  message: AB 1  # Dis. Information"_qs;
    QTest::newRow("VFO") << u"vfo-b.power=Mid"_qs << u"  power: Mid  # TX Power"_qs;
    QTest::newRow("key") << u"key-p3=TDR"_qs << u"  p3: TDR  # P3"_qs;
    // Typing 47 gives a code of three digits. The quotes keep a YAML reader from taking 047 as a
    // number and dropping or reinterpreting the leading zero.
    QTest::newRow("user tone") << u"dt07=47"_qs << u"  dt07: \"047\"  # DT007"_qs;
}

void TestRadioText::oneChangedValueIsOneChangedLine()
{
    QFETCH(QString, assignment);
    QFETCH(QString, line);
    const QStringList before
        = QString::fromUtf8(RadioText::write(*workspaceOf(defaultImage())).value()).split(u'\n');
    const QStringList after
        = QString::fromUtf8(RadioText::write(*workspaceOf(withSettings({assignment}))).value())
              .split(u'\n');
    // Equal line counts come first, since the loop below compares by index and would run past the
    // end of a shorter text. A failed QCOMPARE leaves the function.
    QCOMPARE(after.size(), before.size());
    QStringList changed;
    for (int i = 0; i < before.size(); ++i) {
        if (before[i] != after[i])
            changed.append(after[i]);
    }
    QCOMPARE(changed, QStringList {line});
}

// A text with one value changes only what that value's section stores: the keys, the user
// tones and the password of the base stay, whatever their bytes.
void TestRadioText::whatTheTextLeavesOutKeepsTheBase()
{
    const MemoryImage base = randomImage(5);
    const auto workspace = workspaceOf(base);
    const auto read = RadioText::read("options:\n  tot: 5m\n", *workspace);
    QVERIFY(read);
    const auto kept = [&](int address, int count) {
        return read.value().read(address, count) == base.read(address, count);
    };
    // Together with the next check this covers the image outside 0xE1C to 0xEFF. Inside that range
    // storing the options section may rewrite other bytes as well, so only chosen bytes are
    // compared there.
    QVERIFY(kept(0, 0xE1C));
    QVERIFY(kept(0xF00, MemoryImage::Size - 0xF00));
    QVERIFY(kept(ImageMap::Password.address, ImageMap::Password.count));
    QVERIFY(kept(0xE90, 1) && kept(0xE94, 1)); // the keys
    // Index 1 is the tot line of the script's list, and its second member is the value. This shows
    // that the new value arrived, which the checks on kept bytes alone would not.
    QCOMPARE(SettingsScript(*workspaceOf(read.value())).lines().at(1).second, u"5m"_qs);
    // Chinese list entries are taken too.
    const auto chinese = RadioText::read("options:\n  tot: 5分\n", *workspace);
    QVERIFY(chinese && chinese.value() == read.value());
}

// Each text goes through the grid's cell rules: the name keeps what the radio can show, a
// list item may be Chinese or in other letter case, a switch true/false, a new RX makes TX equal;
// one edited channel line is one changed line of the text written afterwards.
void TestRadioText::channelsAreEnteredAsTheGridEntersThem()
{
    const auto base = workspaceOf(defaultImage());
    const auto read = RadioText::read(
        "channels:\n  - number: 2\n    rx: 145.5\n    power: 低\n    bandwidth: narrow\n"
        "    scan-add: false\n    bcl: TRUE\n    name: ab!c\n",
        *base);
    QVERIFY2(read, qPrintable(read ? QString() : read.error().message));
    const auto after = workspaceOf(read.value());
    const Channel &channel = after->channel(2);
    // Frequencies are counted in units of 10 Hz: 145.5 MHz is 145500000 Hz, hence 14550000. The
    // text gives no tx, so the next check sees the value that follows from rx.
    QCOMPARE(channel.rx, std::optional<Frequency::F10>(14550000));
    QCOMPARE(channel.tx, 14550000);
    QCOMPARE(channel.power, Channel::Power::Low);
    QCOMPARE(channel.bandwidth, Channel::Bandwidth::Narrow);
    QVERIFY(!channel.scanAdd && channel.bcl);
    QCOMPARE(channel.name, u"ABC"_qs);
    QString text = QString::fromUtf8(RadioText::write(*after).value());
    // The four leading spaces matter: they match power lines of channels, whereas those of the VFO
    // sections are indented by two and stay as they are.
    text.replace(u"    power: Low  # TX Power"_qs, u"    power: Mid  # TX Power"_qs);
    const auto edited = RadioText::read(text.toUtf8(), *after);
    QVERIFY(edited);
    QCOMPARE(workspaceOf(edited.value())->channel(2).power, Channel::Power::Mid);
    // Writing the edited image must reproduce the hand-edited text exactly, so the edit reached
    // the image and nothing else moved.
    QCOMPARE(QString::fromUtf8(RadioText::write(*workspaceOf(edited.value())).value()), text);
}

// An export in another language (Chinese, the test language) differs from the English one in
// its comments only, and begins with the document marker and the format line after the header
// comments.
void TestRadioText::valuesAreEnglishWhateverTheLanguage()
{
    const MemoryImage image = withSettings(dealerSettings, programmedImage());
    const auto withoutComments = [&](int language) {
        QStringList lines;
        for (const QString &line :
            QString::fromUtf8(RadioText::write(*workspaceOf(image, language)).value())
                .split(u'\n')) {
            // Whole comment lines are dropped, and other lines are cut at the first two spaces
            // followed by a hash and a space: "  tot: 5m  # TOT" becomes "  tot: 5m".
            if (!line.startsWith(u'#'))
                lines.append(line.section(u"  # "_qs, 0, 0));
        }
        return lines;
    };
    const QStringList english = withoutComments(0);
    for (int language = 1; language < workspaceOf(image)->texts().languageCount(); ++language)
        QCOMPARE(withoutComments(language), english);
    QCOMPARE(english.mid(0, 2), (QStringList {u"---"_qs, u"format: 1"_qs}));
    // Equal texts in all languages would also result from writing one fixed language other than
    // English, so one English word from the dealer settings is looked for.
    QVERIFY(english.contains(u"  power: Low"_qs));
}

// The list words of every language present are taken, each as the entry at its place in the
// English list: a channel's TX power and the time-out timer in each language's own words.
void TestRadioText::listWordsOfEveryLanguage()
{
    const auto base = workspaceOf(defaultImage());
    const TextTable &texts = base->texts();
    // Finds the place of "Low" and of "5m" in the English lists and takes the entries at the same
    // places in the given language. For language 0 this yields the English words themselves, the
    // reference for the others.
    const auto inLanguage = [&](int language) {
        const QString power
            = ChannelFormat(texts, language)
                  .listItems(ChannelColumn::Power)
                  .at(ChannelFormat(texts, 0).listItems(ChannelColumn::Power).indexOf(u"Low"_qs));
        const QString tot = OptionLists::entries(texts, language, OptionLists::List::TimeOutTimer)
                                .at(OptionLists::entries(texts, 0, OptionLists::List::TimeOutTimer)
                                        .indexOf(u"5m"_qs));
        return QStringLiteral("options:\n  tot: %1\nchannels:\n  - number: 2\n    rx: 145.5\n"
                              "    power: %2\n")
            .arg(tot, power)
            .toUtf8();
    };
    const auto english = RadioText::read(inLanguage(0), *base);
    QVERIFY(english);
    QCOMPARE(workspaceOf(english.value())->channel(2).power, Channel::Power::Low);
    // Asks for at least three languages, so that the loop below tries more than English and
    // Chinese and cannot pass by having nothing to do.
    QVERIFY(texts.languageCount() > 2);
    for (int language = 1; language < texts.languageCount(); ++language) {
        const auto read = RadioText::read(inLanguage(language), *base);
        QVERIFY2(read, inLanguage(language).constData());
        // Compares whole images, so a word taken as the wrong list entry fails here even though
        // the text was accepted.
        QVERIFY(read.value() == english.value());
    }
}

// Check boxes and On/Off entries in any letter case and as true/false, list entries in the
// other letter case: each stores what the dialog's own word stores.
void TestRadioText::wordsAsYamlReadersWriteThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("assignments"); // the same as `zr47ctl set` would store it
    QTest::newRow("check box true")
        << QByteArray("options:\n  password-on: true\n") << QStringList {u"password-on=on"_qs};
    QTest::newRow("check box On") << QByteArray("user-tones:\n  enabled: Off\n")
                                  << QStringList {u"user-tones=off"_qs};
    QTest::newRow("list of On/Off, false")
        << QByteArray("options:\n  beep: false\n") << QStringList {u"beep=Off"_qs};
    QTest::newRow("list of On/Off, lower case")
        << QByteArray("options:\n  voice: off\n") << QStringList {u"voice=Off"_qs};
    QTest::newRow("list entry, upper case")
        << QByteArray("vfo-b:\n  power: LOW\n") << QStringList {u"vfo-b.power=Low"_qs};
    // A reader that takes the frequency as a number writes it without its trailing zeros, so 145.5
    // must store the same as 145.50000.
    QTest::newRow("frequency as a YAML reader dumps it")
        << QByteArray("vfo-a:\n  freq: 145.5\n") << QStringList {u"vfo-a.freq=145.50000"_qs};
}

void TestRadioText::wordsAsYamlReadersWriteThem()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, assignments);
    const auto read = RadioText::read(text, *workspaceOf(defaultImage()));
    QVERIFY2(read, qPrintable(read ? QString() : read.error().message));
    // Both sides start from the default image, which withSettings uses when no base is given, so
    // the bytes that were not set agree as well.
    QCOMPARE(read.value(), withSettings(assignments));
}

// Each value the dialogs' and the grid's rules store otherwise than the text gives it is said at
// its place; so is a value the text gives as the base shows it that its section's store changes.
void TestRadioText::valuesStoredOtherwiseAreSaid_data()
{
    QTest::addColumn<MemoryImage>("base");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("notes");
    // The text asks for a receive tone without a transmit tone, and the VFO's rules store 67.0 for
    // the latter. The note points at the value: two spaces, "tx-tone:" and one more space put None
    // at column 12.
    QTest::newRow("a receive tone takes a transmit tone")
        << defaultImage() << QByteArray("vfo-b:\n  rx-tone: \"141.3\"\n  tx-tone: None\n")
        << QStringList {u"Line 3, column 12: vfo-b.tx-tone: \"None\" stored as \"67.0\""_qs};
    QTest::newRow("user tone clamped")
        << defaultImage() << QByteArray("user-tones:\n  qt01: 746.5\n")
        << QStringList {u"Line 2, column 9: qt01: \"746.5\" stored as \"260.0\""_qs};
    QTest::newRow("a decode tone takes an encode tone")
        << defaultImage()
        << QByteArray("channels:\n  - number: 1\n    rx: 440.5\n    decode: \"241.8\"\n"
                      "    encode: None\n")
        << QStringList {u"Line 5, column 13: channel 1 encode: \"None\" stored as \"67.0\""_qs};
    // Slots are two bytes each and dt07 is the seventh, so it lies 2 * 6 = 12 bytes into the
    // table. The row gives dt07 just as the base shows it; the new dt03 causes the table to be
    // stored, and that changes dt07, which must be said too.
    MemoryImage oddSlot = defaultImage();
    oddSlot.write(ImageMap::UserDcsSlots + 2 * 6, QByteArray::fromHex("50FF")); // dt07 "32377"
    QTest::newRow("the user tone table stored whole")
        << oddSlot << QByteArray("user-tones:\n  dt03: \"023\"\n  dt07: \"32377\"\n")
        << QStringList {u"Line 3, column 9: dt07: \"32377\" stored as \"21177\""_qs};
    // Neither value is noted: "off" and "145.5" differ from the program's own spelling, but not in
    // what they mean.
    QTest::newRow("the same words, other letters") << defaultImage()
                                                   << QByteArray("options:\n  beep: off\n"
                                                                 "vfo-a:\n  freq: 145.5\n")
                                                   << QStringList {};
}

void TestRadioText::valuesStoredOtherwiseAreSaid()
{
    QFETCH(MemoryImage, base);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, notes);
    const auto workspace = workspaceOf(base);
    QList<RadioText::Problem> storedOtherwise;
    const auto read = RadioText::read(text, *workspace, &storedOtherwise);
    // Notes do not make a read fail: the image is returned and the list tells what differs from
    // the text. The comparison below covers their order and, for the last row, that there are
    // none.
    QVERIFY2(read, qPrintable(read ? QString() : read.error().message));
    QStringList said;
    for (const RadioText::Problem &note : storedOtherwise)
        said.append(note.describe(*workspace));
    QCOMPARE(said, notes);
}

// Lines and columns count from 1. A fault in a key points at the key, a fault in a value at the
// value: in "  tot: 9m" the value begins at column 8. The messages are compared as beginnings
// only, so some rows give just the part up to the name.
void TestRadioText::refusedTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown top key")
        << QByteArray("model: 4\nfoo: 1\n") << 2 << 1 << u"foo: unknown key"_qs;
    QTest::newRow("unknown option") << QByteArray("options:\n  tot: 3m\n  tots: 3m\n") << 3 << 3
                                    << u"options.tots: unknown key"_qs;
    QTest::newRow("repeated section") << QByteArray("keys:\n  p1: TDR\nkeys:\n  p2: TDR\n") << 3
                                      << 1 << u"keys: given twice, first on line 1"_qs;
    QTest::newRow("repeated key") << QByteArray("keys:\n  p1: TDR\n  p1: TDR\n") << 3 << 3
                                  << u"keys.p1: given twice, first on line 2"_qs;
    QTest::newRow("not a list entry") << QByteArray("options:\n  tot: 9m\n") << 2 << 8
                                      << u"tot: \"9m\" is not an entry of its list"_qs;
    // Unlike true and false, the number 1 is not taken for a switch.
    QTest::newRow("not on or off") << QByteArray("user-tones:\n  enabled: 1\n") << 2 << 12
                                   << u"user-tones: the value must be on or off"_qs;
    QTest::newRow("frequency box") << QByteArray("vfo-a:\n  freq: 145.5MHz\n") << 2 << 9
                                   << u"vfo-a.freq: \"145.5MHz\" cannot be typed into this box"_qs;
    QTest::newRow("message box") << QByteArray("options:\n  message: TOOLONG\n") << 2 << 12
                                 << u"message: \"TOOLONG\" cannot be typed into this box"_qs;
    QTest::newRow("user tone") << QByteArray("user-tones:\n  qt02: 8.8.5\n") << 2 << 9
                               << u"qt02: \"8.8.5\" is not a valid value"_qs;
    QTest::newRow("tone on an empty user slot")
        << QByteArray("vfo-b:\n  tx-tone: QT004\n") << 2 << 12 << u"vfo-b.tx-tone: "_qs;
    QTest::newRow("a section where a value goes")
        << QByteArray("keys:\n  p1:\n    - TDR\n") << 3 << 5 << u"keys.p1: must be one value"_qs;
    QTest::newRow("a value where a section goes") << QByteArray("model: 4\nvfo-a: 145.5\n") << 2
                                                  << 8 << u"vfo-a: must be a section of keys"_qs;
    QTest::newRow("model") << QByteArray("model: 16\n") << 1 << 8
                           << u"model: \"16\" is not a model number 0..15"_qs;
    QTest::newRow("list not closed")
        << QByteArray("options:\n  tot: [3m\n") << 3 << 1 << u"a \"[\" is not closed by a \"]\""_qs;
    QTest::newRow("map not closed")
        << QByteArray("options: {tot: 3m\n") << 2 << 1 << u"a \"{\" is not closed by a \"}\""_qs;
    QTest::newRow("key indented too far")
        << QByteArray("options:\n  beep: \"On\"\n   tot: 3m\n") << 3 << 4
        << u"this line is indented differently from the keys beside it"_qs;
    QTest::newRow("a colon in a value") << QByteArray("options:\n  message: A: B\n") << 2 << 13
                                        << u"a \":\" where no key can begin"_qs;
    QTest::newRow("key indented too little")
        << QByteArray("options:\n  beep: \"On\"\n - tot\n") << 3 << 2
        << u"this line is indented differently from the keys beside it"_qs;
    QTest::newRow("closing bracket alone")
        << QByteArray("options: ]\n") << 1 << 10 << u"a \"]\" or \"}\" that closes nothing"_qs;
    // The backslash stands at column 14, but the fault is placed at column 16, just after the
    // letter that follows it.
    QTest::newRow("unknown escape") << QByteArray("options:\n  message: \"A\\q\"\n") << 2 << 16
                                    << u"an unknown escape in a double-quoted value"_qs;
    QTest::newRow("alias without anchor")
        << QByteArray("model: *four\n") << 1 << 8 << u"an alias (*name) names no anchor"_qs;
    // YAML reserves the at sign, so no plain key may begin with it. This row stands for faults
    // that get the general message instead of one of their own.
    QTest::newRow("other YAML fault")
        << QByteArray("@model: 4\n") << 1 << 1 << u"the text is not valid YAML here"_qs;
    QTest::newRow("repeated channel")
        << QByteArray("channels:\n  - number: 5\n    rx: 145.5\n  - number: 5\n") << 4 << 5
        << u"channel 5: given twice, first on line 2"_qs;
    QTest::newRow("channel number") << QByteArray("channels:\n  - number: 129\n") << 2 << 13
                                    << u"channels.number \"129\": not a channel 1..128"_qs;
    QTest::newRow("channel without number")
        << QByteArray("channels:\n  - rx: 145.5\n") << 2 << 5 << u"channels.number: "_qs;
    QTest::newRow("channel key") << QByteArray("channels:\n  - number: 5\n    rxx: 1\n") << 3 << 5
                                 << u"channels.rxx: unknown key"_qs;
    QTest::newRow("channel frequency")
        << QByteArray("channels:\n  - number: 5\n    rx: 600\n") << 3 << 9
        << u"Channel 5 Rx Freq \"600\": outside the band; "
           u"allowed: a frequency 100-550 MHz"_qs;
    QTest::newRow("channel list") << QByteArray("channels:\n  - number: 5\n    rx: 145.5\n"
                                                "    power: Max\n")
                                  << 4 << 12
                                  << u"Channel 5 TX Power \"Max\": not one of the choices; "
                                     u"allowed: High, Mid, Low"_qs;
    QTest::newRow("channels not a list")
        << QByteArray("channels: 5\n") << 1 << 11 << u"channels: must be a list"_qs;
    QTest::newRow("not a map") << QByteArray("- 1\n- 2\n") << 1 << 1
                               << u"/: must be a section of keys"_qs;
    QTest::newRow("newer format") << QByteArray("format: 2\nmodel: 4\n") << 1 << 9
                                  << u"format: the text is of format 2; this program reads "
                                     u"format 1 and older."_qs;
    QTest::newRow("format not a number")
        << QByteArray("format: one\n") << 1 << 9 << u"format: \"one\" is not a format number"_qs;
    QTest::newRow("tab indentation")
        << QByteArray("options:\n  tot: 3m\n\tbeep: \"On\"\n") << 3 << 1
        << u"a tab indents this line; YAML indents with spaces only"_qs;
    QTest::newRow("two documents") << QByteArray("---\nmodel: 4\n---\nmodel: 5\n") << 4 << 1
                                   << u"a second YAML document begins here"_qs;
    QTest::newRow("over 1 MB")
        << QByteArray("channels: [") + QByteArray(RadioText::MaxTextSize, '1') + "]\n"
        << 1 << 1 << u"The text is 1048589 bytes; a radio text is at most 1048576 bytes."_qs;
    // Aliases of aliases: a few hundred bytes that stand for ten million values.
    QByteArray aliases = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    // Each level lists the one below ten times: a0 holds 10 values, a1 stands for 100, a4 for
    // 100000 and a5 for 1000000, which is past the bound of 262144. The count must therefore
    // follow aliases, not the length of the text.
    for (int level = 1; level <= 7; ++level) {
        const QByteArray below = "*a" + QByteArray::number(level - 1);
        aliases += "a" + QByteArray::number(level) + ": &a" + QByteArray::number(level) + " ["
            + QList<QByteArray>(10, below).join(", ") + "]\n";
    }
    const QString tooMany = u"The text holds more than 262144 values"_qs;
    QTest::newRow("aliases past the bound") << aliases << 1 << 1 << tooMany;
    // A hundred lists inside each other hold few values, yet such depth is refused as well, with
    // the same message.
    QTest::newRow("nested past the bound") << QByteArray(100, '[') + QByteArray(100, ']') + '\n'
                                           << 1 << 1 << tooMany;
}

void TestRadioText::refusedTexts()
{
    QFETCH(QByteArray, text);
    const MemoryImage base = randomImage(11);
    const auto workspace = workspaceOf(base);
    const auto read = RadioText::read(text, *workspace);
    // This must come before the checks below, since error() may be asked only of a failed read.
    // QTEST fetches the row's column of the given name and compares it.
    QVERIFY(!read);
    QTEST(read.error().line, "line");
    QTEST(read.error().column, "column");
    QFETCH(QString, message);
    QVERIFY2(read.error().message.startsWith(message), qPrintable(read.error().message));
}

// A text that is not YAML is told in the user's language, not in the parser's English.
void TestRadioText::syntaxFaultsInEveryLanguage()
{
    const TextTable texts;
    // English is included. The text has one fixed fault, and the whole message must equal the
    // table's entry for that language, so extra words from the parser would fail the test too.
    for (int language = 0; language < texts.languageCount(); ++language) {
        const auto workspace = workspaceOf(defaultImage(), language);
        const auto read = RadioText::read("options:\n  tot: [3m\n", *workspace);
        QVERIFY(!read);
        QCOMPARE(read.error().message, texts.text(TextId::YamlBracketNotClosed, language));
    }
}

// Supplies a main() that needs no display. The moc file is included below because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRadioText)
#include "test_radio_text.moc"
