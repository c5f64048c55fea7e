/*
 * Checks how a model number turns into a variant and a position in that variant's band list, and
 * how a selection turns back into a number. The lists do not follow the model numbers, so position
 * and model differ: 136 - 150(MHz) is first in the VHF list but belongs to model 1.
 */
#include "model/image/radio_model.h"

#include <QTest>

// The model number as the model dialog shows it (variant and band position) and back.
class TestRadioModel : public QObject
{
    Q_OBJECT

private slots:
    void mappingBothWays_data();
    void mappingBothWays();
    void positionOutsideTheListTakesTheLastBand();
    void bandListsPerVariant();
};

void TestRadioModel::mappingBothWays_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("vhf");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("backTo"); // the model OK computes from what the dialog shows
    // Models 13 and 15 show the band of model 4 and come back as 4, so for them the round trip
    // does not keep the number.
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
    // value() gives an empty text for a position outside the list, so a wrong position fails the
    // comparison instead of asserting.
    QCOMPARE(RadioModel::bandTexts(vhf).value(position), band);
    QCOMPARE(RadioModel::fromSelection(vhf, position), backTo);
}

void TestRadioModel::positionOutsideTheListTakesTheLastBand()
{
    // Positions below zero and past the end both lead to the last entry. The VHF list has
    // positions 0 to 3 and the UHF list 0 to 8, so 9 is the first one too high.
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

QTEST_GUILESS_MAIN(TestRadioModel)
#include "test_radio_model.moc"
