/*
 * Runs SettingsEdits against a real Workspace and judges it by what the workspace then holds:
 * image, model, undo history and snapshot. A SettingsEdits is built over a workspace and changes
 * that workspace, so the checks read the workspace and not the object. Where signals are counted,
 * the spy is created after the image is loaded, which keeps the setup out of the counts. Data rows
 * carry plain values and, for the stores, the call itself as a function, so one test body serves
 * several dialogs.
 */
#include "channel_test_rows.h"
#include "model/channels/channel_record.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/image/radio_model.h"
#include "model/settings/option_layout.h"
#include "model/settings/settings_edits.h"
#include "model/settings/settings_script.h"
#include "model/texts/text_ids.h"
#include "test_images.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

// The edits of the radio-wide settings: each store is one change through the workspace's door,
// one undo step under its dialog's name, and nothing at all when it changes no byte; a model
// change clears the image as New does.
class TestSettingsEdits : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: a slot ending in _data fills a table, and the slot without the
    // suffix then runs once for each row. Renaming one of a pair means renaming the other.
    void everyStoreIsOneNamedStep_data();
    void everyStoreIsOneNamedStep();
    void aScriptStepIsNamedAfterItsDialog_data();
    void aScriptStepIsNamedAfterItsDialog();
    void anImageThatRecordsAnotherModelChangesTheModel();
    void changeModelClearsAndRecords_data();
    void changeModelClearsAndRecords();
    void modelChangeIsOneUndoStep_data();
    void modelChangeIsOneUndoStep();
};

using Store = std::function<bool(SettingsEdits &, const MemoryImage &)>;
// Qt's meta-type system carries a column's value from addColumn to QFETCH, so the function type is
// declared to it here.
Q_DECLARE_METATYPE(Store)

void TestSettingsEdits::everyStoreIsOneNamedStep_data()
{
    QTest::addColumn<Store>("store");
    QTest::addColumn<QString>("stepName");
    // Each row derives its new values from the image it is handed, not from the workspace, so
    // calling it twice with the same image asks for the same result twice.
    QTest::newRow("options") << Store([](SettingsEdits &edits, const MemoryImage &image) {
        OptionValues values = OptionLayout::read(image);
        values.timeOutTimer = 5;
        // Flips between 0 and 1, so the bandwidth differs from the image's whatever it holds.
        values.vfo[1].bandwidth = 1 - values.vfo[1].bandwidth;
        return edits.storeOptions(values);
    }) << u"Optional Features"_qs;
    QTest::newRow("message") << Store([](SettingsEdits &edits, const MemoryImage &) {
        return edits.storeMessage(u"HELLO"_qs);
    }) << u"Optional Features"_qs;
    QTest::newRow("password") << Store([](SettingsEdits &edits, const MemoryImage &) {
        return edits.storePassword(u"123456"_qs);
    }) << u"Optional Features"_qs;
    QTest::newRow("keys") << Store([](SettingsEdits &edits, const MemoryImage &image) {
        KeyLayout::Keys keys = KeyLayout::readKeys(image);
        // Picks a value the key does not have yet: 1 becomes 2, and anything else becomes 1.
        // Without this the first store might change no byte and fail the test.
        keys[0] = keys[0] == 1 ? 2 : 1;
        return edits.storeKeys(keys);
    }) << u"Key Assignment"_qs;
    QTest::newRow("user tones") << Store([](SettingsEdits &edits, const MemoryImage &image) {
        UserToneTable::Slots table = UserToneTable::read(image);
        table.ctcss[0] = table.ctcss[0] == u"88.5" ? u"91.5"_qs : u"88.5"_qs;
        return edits.storeUserTones(table);
    }) << u"Nonstandard CTS/DCS"_qs;
}

// The store changes the image once, as one step that undo takes back whole; the very same store
// again changes no byte and makes no step.
void TestSettingsEdits::everyStoreIsOneNamedStep()
{
    QFETCH(Store, store);
    QFETCH(QString, stepName);
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    SettingsEdits edits(workspace);
    QSignalSpy changes(&workspace, &Workspace::imageChanged);

    // Passing a fresh programmedImage() instead of workspace.image() matters for the repeat below:
    // the workspace already holds the flipped bandwidth by then, and deriving from it would flip
    // it back and make a second step.
    QVERIFY(store(edits, programmedImage()));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(workspace.history().count(), 1);
    QCOMPARE(workspace.history().undoText(), stepName);
    const MemoryImage stored = workspace.image();

    // False means nothing was stored; the signal count and the history both stay at 1.
    QVERIFY(!store(edits, programmedImage()));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(workspace.history().count(), 1);
    workspace.undo();
    QCOMPARE(workspace.image(), programmedImage());
    workspace.redo();
    QCOMPARE(workspace.image(), stored);
}

void TestSettingsEdits::aScriptStepIsNamedAfterItsDialog_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("stepName");
    QTest::newRow("an option") << QStringList {u"tot=5m"_qs} << u"Optional Features"_qs;
    QTest::newRow("a key") << QStringList {u"key-p1=1750Hz"_qs} << u"Key Assignment"_qs;
    QTest::newRow("a user tone") << QStringList {u"qt01=88.5"_qs} << u"Nonstandard CTS/DCS"_qs;
    // With values from two dialogs neither dialog's name fits, so the step takes the general name.
    QTest::newRow("two dialogs") << QStringList {u"tot=5m"_qs, u"key-p1=1750Hz"_qs} << u"Edit"_qs;
}

// All values of one script are one step, whichever dialogs they belong to.
void TestSettingsEdits::aScriptStepIsNamedAfterItsDialog()
{
    QFETCH(QStringList, assignments);
    QFETCH(QString, stepName);
    Workspace workspace;
    SettingsScript script(workspace);
    for (const QString &assignment : assignments) {
        // Each assignment needs exactly one equals sign: the part before it is the key, the part
        // after it the value.
        const QStringList parts = assignment.split(u'=');
        QCOMPARE(script.set(parts.at(0), parts.at(1)), std::nullopt);
    }
    // The script is applied to a local copy first, which leaves the workspace alone and gives the
    // image that storeScript must produce.
    MemoryImage expected = workspace.image();
    script.store(expected);

    QVERIFY(SettingsEdits(workspace).storeScript(script));
    QCOMPARE(workspace.image(), expected);
    QCOMPARE(workspace.history().count(), 1);
    QCOMPARE(workspace.history().undoText(), stepName);
}

// A radio text that names another model: its image is one step, and the model follows it there
// and back.
void TestSettingsEdits::anImageThatRecordsAnotherModelChangesTheModel()
{
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    // Pins the starting model, so the change to 2 and the return on undo are both measured from a
    // known value.
    workspace.setModel(RadioModel::DefaultModel);
    MemoryImage text = programmedImage();
    RadioModel::record(text, 2);
    // Changes a byte besides the recorded model, so the comparison below also shows that the rest
    // of the text's image arrives.
    text.set(0xE98, 0x55);

    QVERIFY(SettingsEdits(workspace).storeImage(text, InterfaceText(TextId::ImportTextStep)));
    QCOMPARE(workspace.image(), text);
    QCOMPARE(workspace.state().model, 2);
    QCOMPARE(workspace.history().undoText(), u"Import Text"_qs);
    workspace.undo();
    QCOMPARE(workspace.state().model, RadioModel::DefaultModel);

    // After the undo the workspace holds the programmed image again. This image differs from it by
    // the one byte set below and names no other model, so the store must leave the model as it is.
    MemoryImage sameModel = programmedImage();
    sameModel.set(0xE98, 0x55);
    QVERIFY(SettingsEdits(workspace).storeImage(sameModel, InterfaceText(TextId::ImportTextStep)));
    QCOMPARE(workspace.state().model, RadioModel::DefaultModel);
}

void TestSettingsEdits::changeModelClearsAndRecords_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("modelByte");
    QTest::addColumn<int>("bandByte");
    // The expected model byte is 0xF0 plus the model number: 1 gives 0xF1 and 10 gives 0xFA. The
    // band byte differs between the rows in its lowest bit, clear for model 1 and set for model
    // 10.
    QTest::newRow("VHF 136-150") << 1 << 0xF1 << 0xFE;
    QTest::newRow("UHF 350-370") << 10 << 0xFA << 0xFF;
}

// Like New: every channel empty, file name and snapshot kept, so the image counts as modified.
void TestSettingsEdits::changeModelClearsAndRecords()
{
    QFETCH(int, model);
    QFETCH(int, modelByte);
    QFETCH(int, bandByte);
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    workspace.setFileName(u"radio.dat"_qs);
    QSignalSpy changes(&workspace, &Workspace::imageChanged);

    SettingsEdits(workspace).changeModel(model);

    QCOMPARE(changes.count(), 1);
    QCOMPARE(workspace.state().model, model);
    QCOMPARE(workspace.image().at(ImageMap::ModelByte), modelByte);
    QCOMPARE(workspace.image().at(ImageMap::BandBit.address), bandByte);
    // Channel rows count from 1, so the last one is Count itself.
    for (int row = 1; row <= ChannelRecord::Count; ++row)
        QVERIFY2(!ChannelRows(workspace).isProgrammed(row), qPrintable(QString::number(row)));
    // Comparing the whole image catches leftovers outside the channels. The same expected image
    // also checks defaultImageFor, which must equal the default image with the model recorded in
    // it.
    MemoryImage expected = defaultImage();
    RadioModel::record(expected, model);
    QCOMPARE(workspace.image(), expected);
    QCOMPARE(RadioModel::defaultImageFor(model), expected);
    // The snapshot still holds the image loaded as clean, and the cleared image differs from it;
    // hence imageModified below.
    QCOMPARE(workspace.snapshot(), programmedImage());
    QCOMPARE(workspace.state().fileName, u"radio.dat"_qs);
    QVERIFY(workspace.imageModified());
}

// From a saved image or after an edit of its own: undo gives back the image, channels
// included, the model and the modified state of before; redo the model's default image.
void TestSettingsEdits::modelChangeIsOneUndoStep_data()
{
    QTest::addColumn<bool>("editedFirst");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("stepName");
    QTest::newRow("saved image") << false << 0 << u"Model"_qs;
    QTest::newRow("edited image, Chinese") << true << 1 << u"型号"_qs;
}

void TestSettingsEdits::modelChangeIsOneUndoStep()
{
    QFETCH(bool, editedFirst);
    QFETCH(int, language);
    QFETCH(QString, stepName);
    Workspace workspace;
    // Set before the model change, because the step's name is expected in this language.
    workspace.setLanguage(language);
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    // The edit is given an empty name; the undo text checked after the undo shows that such a step
    // gets the general edit text. It also leaves the image modified before the model changes.
    if (editedFirst)
        workspace.edit({}, [](MemoryImage &image) { image.set(0xE98, 0x55); });
    const MemoryImage before = workspace.image();
    // Zero for the saved image and one after the edit, so the check below counts just the step the
    // model change adds.
    const int stepsBefore = workspace.history().count();
    QSignalSpy changes(&workspace, &Workspace::imageChanged);

    SettingsEdits(workspace).changeModel(1);
    QCOMPARE(workspace.history().count(), stepsBefore + 1);
    QCOMPARE(workspace.history().undoText(), stepName);
    QVERIFY(!ChannelRows(workspace).isProgrammed(1));

    workspace.undo();
    QCOMPARE(workspace.image(), before);
    // Undo returns to the state before the change, not necessarily to the saved one: the edited
    // row must still count as modified.
    QCOMPARE(workspace.imageModified(), editedFirst);
    QCOMPARE(workspace.state().model, RadioModel::DefaultModel);
    QVERIFY(ChannelRows(workspace).isProgrammed(1));
    QCOMPARE(workspace.history().undoText(),
        editedFirst ? workspace.loadText(TextId::EditStep) : QString());

    workspace.redo();
    QCOMPARE(workspace.image(), RadioModel::defaultImageFor(1));
    QCOMPARE(workspace.state().model, 1);
    QVERIFY(workspace.imageModified());
    // One signal each for the change, the undo and the redo; the earlier edit came before the spy.
    QCOMPARE(changes.count(), 3);
}

// The guiless main runs the tests under QCoreApplication, so no display is needed. The moc include
// after it is required because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSettingsEdits)
#include "test_settings_edits.moc"
