#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/settings/settings_script.h"
#include "test_images.h"

#include <QTest>

// The settings script as zr47ctl settings and set use it: what it prints for any image it takes
// back, and its checks run whatever else is set.
class TestSettingsScript : public QObject
{
    Q_OBJECT

private slots:
    void everySettingsByteRoundTrips_data();
    void everySettingsByteRoundTrips();
    void clearedUserToneIsCheckedWhateverElseIsSet_data();
    void clearedUserToneIsCheckedWhateverElseIsSet();
};

namespace {

// One round of `settings` (in `language`) then `set` with every line printed, as zr47ctl runs
// them on a data file; the reason when a line is refused.
std::optional<QString> setWhatIsShown(Workspace &workspace, MemoryImage &image, int language)
{
    workspace.replaceImage(image, Workspace::Replacement::Clean);
    workspace.setLanguage(language);
    const QList<SettingsScript::Line> shown = SettingsScript(workspace).lines();
    workspace.setLanguage(0);
    SettingsScript script(workspace);
    for (const auto &[key, text] : shown) {
        if (auto refused = script.set(key, text))
            return refused;
    }
    if (auto refused = script.check(image))
        return refused;
    script.store(image);
    return std::nullopt;
}

// Values with nibbles above 9 (no decimal digit), beyond the short lists, and 0xFF; every
// value 0..255 was tried once by hand. Odd values print in Chinese, even ones in English.
const int OddValues[] = {0x00, 0x0A, 0x69, 0x99, 0xFA, 0xFF};

// VFO B receives on QT001, slot 1 defined as 88.5.
MemoryImage vfoOnUserSlot()
{
    MemoryImage image = defaultImage();
    image.write(ImageMap::UserCtcssSlots, QByteArray::fromHex("088501"));
    image.set(ImageMap::CtcssEmptyBits, 0xFE);
    image.set(ImageMap::VfoRecord[1] + 6, 50);
    image.set(ImageMap::VfoRecord[1] + 9, 0x69);
    return image;
}

} // namespace

// Bytes a radio may hold that the dialogs never write (codes without a message character, a
// password digit above 9, a user tone that is no decimal number, a list position beyond its
// list): every line printed, in English or Chinese, is taken back, and the second round changes
// no byte.
void TestSettingsScript::everySettingsByteRoundTrips_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<MemoryImage>("base");
    const struct
    {
        const char *name;
        ImageRange range;
    } regions[] = {{"VFO A", {ImageMap::VfoRecord[0], ImageMap::RecordSize}},
        {"VFO B", {ImageMap::VfoRecord[1], ImageMap::RecordSize}},
        {"options", ImageMap::OptionBlock}, {"user CTCSS slots", {ImageMap::UserCtcssSlots, 48}},
        {"user DCS slots", {ImageMap::UserDcsSlots, 32}},
        {"slot empty bits", {ImageMap::CtcssEmptyBits, 16}}};
    for (const auto &[name, range] : regions)
        QTest::addRow("%s, default image", name) << range.address << range.count << defaultImage();
    for (const auto &[name, range] : {regions[1], regions[3], regions[5]})
        QTest::addRow("%s, VFO on a user slot", name)
            << range.address << range.count << vfoOnUserSlot();
}

void TestSettingsScript::everySettingsByteRoundTrips()
{
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(MemoryImage, base);
    Workspace workspace;
    for (int address = first; address < first + count; ++address) {
        for (int value : OddValues) {
            MemoryImage image = base;
            image.set(address, quint8(value));
            const QString where = u"byte %1 = %2: "_qs.arg(address, 3, 16).arg(value, 2, 16);
            const int language = value % 2;
            if (const auto refused = setWhatIsShown(workspace, image, language))
                QFAIL(qPrintable(where + u"first round: "_qs + *refused));
            const MemoryImage once = image;
            if (const auto refused = setWhatIsShown(workspace, image, language))
                QFAIL(qPrintable(where + u"second round: "_qs + *refused));
            for (int a = 0; a < MemoryImage::Size; ++a) {
                if (image.at(a) != once.at(a))
                    QFAIL(qPrintable(where
                        + u"the second round changed byte %1 from %2 to %3"_qs.arg(a, 3, 16)
                              .arg(once.at(a), 2, 16)
                              .arg(image.at(a), 2, 16)));
            }
        }
    }
}

void TestSettingsScript::clearedUserToneIsCheckedWhateverElseIsSet_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::newRow("alone") << QStringList {u"qt01="_qs};
    QTest::newRow("with an option") << QStringList {u"qt01="_qs, u"tot=5m"_qs};
    QTest::newRow("with a key") << QStringList {u"key-p1=1750Hz"_qs, u"qt01="_qs};
    QTest::newRow("with the function off") << QStringList {u"user-tones=off"_qs, u"qt01="_qs};
}

void TestSettingsScript::clearedUserToneIsCheckedWhateverElseIsSet()
{
    QFETCH(QStringList, assignments);
    Workspace workspace;
    const MemoryImage image = vfoOnUserSlot();
    workspace.replaceImage(image, Workspace::Replacement::Clean);
    SettingsScript script(workspace);
    for (const QString &assignment : assignments)
        QCOMPARE(
            script.set(assignment.section(u'=', 0, 0), assignment.section(u'=', 1)), std::nullopt);
    const QString refused = script.check(image).value_or(u"(taken)"_qs);
    QVERIFY2(
        refused.startsWith(u"vfo-b.rx-tone: Nonstandard CTS/DCS is invalid"), qPrintable(refused));
}

QTEST_GUILESS_MAIN(TestSettingsScript)
#include "test_settings_script.moc"
