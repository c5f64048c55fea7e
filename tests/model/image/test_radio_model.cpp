#include "channel_test_rows.h"
#include "model/channels/channel_record.h"
#include "model/edits/model_change.h"
#include "model/edits/workspace.h"
#include "model/image/image_map.h"
#include "model/image/radio_model.h"
#include "model/texts/edit_text_ids.h"
#include "test_images.h"

#include <QSignalSpy>
#include <QTest>

// The model number as the model dialog shows it (variant and band position) and back, and
// what a confirmed model change leaves in the workspace.
class TestRadioModel : public QObject
{
    Q_OBJECT

private slots:
    void mappingBothWays_data();
    void mappingBothWays();
    void positionOutsideTheListTakesTheLastBand();
    void bandListsPerVariant();
    void changeModelClearsAndRecords_data();
    void changeModelClearsAndRecords();
    void modelChangeIsOneUndoStep_data();
    void modelChangeIsOneUndoStep();
};

void TestRadioModel::mappingBothWays_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("vhf");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("backTo"); // the model OK computes from what the dialog shows
    const QList<std::tuple<int, bool, const char *, int>> cases = {
        {0, true, "150 - 174(MHz)", 0}, {1, true, "136 - 150(MHz)", 1},
        {2, true, "136 - 174(MHz)", 2}, {3, true, "216 - 223(MHz)", 3},
        {4, false, "400 - 470(MHz)", 4}, {5, false, "450 - 490(MHz)", 5},
        {6, false, "470 - 650(MHz)", 6}, {7, false, "450 - 470(MHz)", 7},
        {8, false, "400 - 420(MHz)", 8}, {9, false, "440 - 480(MHz)", 9},
        {10, false, "350 - 370(MHz)", 10}, {11, false, "350 - 390(MHz)", 11},
        {12, false, "370 - 390(MHz)", 12}, {13, false, "400 - 470(MHz)", 4},
        {15, false, "400 - 470(MHz)", 4}, // a stored "255"
    };
    for (const auto &[model, vhf, band, backTo] : cases) {
        QTest::addRow("model %d", model) << model << vhf << QString::fromLatin1(band) << backTo;
    }
}

void TestRadioModel::mappingBothWays()
{
    QFETCH(int, model);
    QFETCH(bool, vhf);
    QFETCH(QString, band);
    QFETCH(int, backTo);
    QCOMPARE(RadioModel::isVhf(model), vhf);
    const int position = RadioModel::bandPosition(model);
    QCOMPARE(RadioModel::bandTexts(vhf).value(position), band);
    QCOMPARE(RadioModel::fromSelection(vhf, position), backTo);
}

void TestRadioModel::positionOutsideTheListTakesTheLastBand()
{
    QCOMPARE(RadioModel::fromSelection(true, 7), 3);
    QCOMPARE(RadioModel::fromSelection(true, -1), 3);
    QCOMPARE(RadioModel::fromSelection(false, 9), 6);
}

void TestRadioModel::bandListsPerVariant()
{
    const QStringList vhf = RadioModel::bandTexts(true);
    const QStringList uhf = RadioModel::bandTexts(false);
    QCOMPARE(vhf.size(), 4);
    QCOMPARE(vhf.first(), u"136 - 150(MHz)"_qs);
    QCOMPARE(uhf.size(), 9);
    QCOMPARE(uhf.first(), u"350 - 370(MHz)"_qs);
    QCOMPARE(uhf.last(), u"470 - 650(MHz)"_qs);
}

void TestRadioModel::changeModelClearsAndRecords_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("modelByte");
    QTest::addColumn<int>("bandByte");
    QTest::newRow("VHF 136-150") << 1 << 0xF1 << 0xFE;
    QTest::newRow("UHF 350-370") << 10 << 0xFA << 0xFF;
}

// Like New: every channel empty, file name and snapshot kept, so the image counts as modified.
void TestRadioModel::changeModelClearsAndRecords()
{
    QFETCH(int, model);
    QFETCH(int, modelByte);
    QFETCH(int, bandByte);
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    workspace.setFileName(u"radio.dat"_qs);
    QSignalSpy changes(&workspace, &Workspace::imageChanged);

    RadioModel::changeModel(workspace, model);

    QCOMPARE(changes.count(), 1);
    QCOMPARE(workspace.state().model, model);
    QCOMPARE(workspace.image().at(ImageMap::ModelByte), modelByte);
    QCOMPARE(workspace.image().at(ImageMap::BandBit.address), bandByte);
    for (int row = 1; row <= ChannelRecord::Count; ++row)
        QVERIFY2(!ChannelRows(workspace).isProgrammed(row), qPrintable(QString::number(row)));
    MemoryImage expected = defaultImage();
    RadioModel::record(expected, model);
    QCOMPARE(workspace.image(), expected);
    QCOMPARE(RadioModel::defaultImageFor(model), expected);
    QCOMPARE(workspace.snapshot(), programmedImage());
    QCOMPARE(workspace.state().fileName, u"radio.dat"_qs);
    QVERIFY(workspace.imageModified());
}

// From a saved image or after an edit of its own: undo gives back the image, channels
// included, the model and the modified state of before; redo the model's default image.
void TestRadioModel::modelChangeIsOneUndoStep_data()
{
    QTest::addColumn<bool>("editedFirst");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("stepName");
    QTest::newRow("saved image") << false << 0 << u"Model"_qs;
    QTest::newRow("edited image, Chinese") << true << 1 << u"型号"_qs;
}

void TestRadioModel::modelChangeIsOneUndoStep()
{
    QFETCH(bool, editedFirst);
    QFETCH(int, language);
    QFETCH(QString, stepName);
    Workspace workspace;
    workspace.setLanguage(language);
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    if (editedFirst)
        workspace.edit({}, [](MemoryImage &image) { image.set(0xE98, 0x55); });
    const MemoryImage before = workspace.image();
    const int stepsBefore = workspace.history().count();
    QSignalSpy changes(&workspace, &Workspace::imageChanged);

    RadioModel::changeModel(workspace, 1);
    QCOMPARE(workspace.history().count(), stepsBefore + 1);
    QCOMPARE(workspace.history().undoText(), stepName);
    QVERIFY(!ChannelRows(workspace).isProgrammed(1));

    workspace.undo();
    QCOMPARE(workspace.image(), before);
    QCOMPARE(workspace.imageModified(), editedFirst);
    QCOMPARE(workspace.state().model, RadioModel::DefaultModel);
    QVERIFY(ChannelRows(workspace).isProgrammed(1));
    QCOMPARE(workspace.history().undoText(),
        editedFirst ? workspace.loadText(TextId::EditStep) : QString());

    workspace.redo();
    QCOMPARE(workspace.image(), RadioModel::defaultImageFor(1));
    QCOMPARE(workspace.state().model, 1);
    QVERIFY(workspace.imageModified());
    QCOMPARE(changes.count(), 3);
}

QTEST_GUILESS_MAIN(TestRadioModel)
#include "test_radio_model.moc"
