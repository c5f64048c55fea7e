/*
 * Pins the cell reached from an edited one, written as {channel, column}: typed text moves one
 * column right and wraps from column 12 to column 1 of the next channel.
 */
#include "model/edits/cell_navigation.h"

#include <QTest>

// Where Enter leaves the current cell of the channel grid after an editor closes.
class TestCellNavigation : public QObject
{
    Q_OBJECT

private slots:
    void movesAfterEnter();
};

void TestCellNavigation::movesAfterEnter()
{
    QCOMPARE(CellNavigation::afterTextEnter({5, 1}), (GridCell {5, 2}));
    QCOMPARE(CellNavigation::afterTextEnter({5, 2}), (GridCell {5, 3}));
    QCOMPARE(CellNavigation::afterTextEnter({5, 12}), (GridCell {6, 1}));
    // Channel 128 has no successor, so its last cell returns itself.
    QCOMPARE(CellNavigation::afterTextEnter({128, 12}), (GridCell {128, 12}));
    QCOMPARE(CellNavigation::afterListEnter({5, 3}), (GridCell {5, 4}));
    QCOMPARE(CellNavigation::afterListEnter({5, 4}), (GridCell {5, 5}));
    // A list pick passes over columns 8 and 11.
    QCOMPARE(CellNavigation::afterListEnter({5, 7}), (GridCell {5, 9}));
    QCOMPARE(CellNavigation::afterListEnter({5, 10}), (GridCell {5, 12}));
}

QTEST_GUILESS_MAIN(TestCellNavigation)
#include "test_cell_navigation.moc"
