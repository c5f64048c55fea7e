#include "channel_test_rows.h"
#include "model/edits/cell_edit_rules.h"
#include "model/edits/workspace.h"
#include "test_images.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <malloc.h>

// The undo history of the workspace: every kind of change is one step that undo takes back
// byte for byte and redo does again, with its name; the modified state follows the bytes.
class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void undoAndRedoRestoreTheImage_data();
    void undoAndRedoRestoreTheImage();
    void undoBackToTheSavedImageLeavesNothingToSave();
    void newAndOpenStartAFreshHistory();
    void readIsAStepAndTheCleanPoint();
    void changeOfNoByteMakesNoStep();
    void thousandStepsCostLittleMemory();
    void pastItsBoundTheOldestStepsAreDropped();
};

using Step = std::function<void(Workspace &)>;
Q_DECLARE_METATYPE(Step)

void TestUndoHistory::undoAndRedoRestoreTheImage_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("name");
    QTest::newRow("typed Rx Freq") << Step([](Workspace &ws) {
        CellEditRules(ws).validateText({5, ChannelColumn::Rx}, u"145.5"_qs);
    }) << u"Edit channel 5 Rx Freq"_qs;
    QTest::newRow("chosen power") << Step([](Workspace &ws) {
        CellEditRules(ws).validateList({3, ChannelColumn::Power}, u"High"_qs);
    }) << u"Edit channel 3 TX Power"_qs;
    QTest::newRow("CH Up") << Step([](Workspace &ws) { ChannelEdits(ws).moveUp(7); })
                           << u"Move channel 7 up"_qs;
    QTest::newRow("CH Down") << Step([](Workspace &ws) { ChannelEdits(ws).moveDown(7); })
                             << u"Move channel 7 down"_qs;
    QTest::newRow("CH Del") << Step([](Workspace &ws) { ChannelEdits(ws).deleteChannel(3); })
                            << u"Delete channel 3"_qs;
    QTest::newRow("rows written at once") << Step([](Workspace &ws) {
        ChannelRows(ws).writeRows(1, ChannelRows(ws).rows(64, 64), u"Paste"_qs);
    }) << u"Paste"_qs;
    QTest::newRow("a dialog's bytes") << Step([](Workspace &ws) {
        ws.edit(u"Optional features"_qs, [](MemoryImage &image) {
            image.set(0xE90, 0x12);
            image.set(0xEB3, 0x00);
        });
    }) << u"Optional features"_qs;
    QTest::newRow("unnamed change")
        << Step([](Workspace &ws) { setByte(ws, 0xF00, 1); }) << u"Edit"_qs;
    QTest::newRow("read from radio") << Step([](Workspace &ws) {
        ws.replaceImage(patternImage(3), Workspace::Replacement::Read);
    }) << u"Read from radio"_qs;
}

void TestUndoHistory::undoAndRedoRestoreTheImage()
{
    QFETCH(Step, step);
    QFETCH(QString, name);
    Workspace ws;
    ws.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ChannelRows(ws).setText(9, ChannelColumn::Name, u"NINE"_qs); // an earlier step
    const MemoryImage before = ws.image();
    const ChannelRow row9 = ChannelRows(ws).row(9);
    step(ws);
    const MemoryImage after = ws.image();
    QVERIFY(!(after == before));
    QCOMPARE(ws.history().count(), 2);
    QCOMPARE(ws.history().undoText(), name);

    QSignalSpy changes(&ws, &Workspace::imageChanged);
    ws.undo();
    QCOMPARE(ws.image(), before);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<ImageDiff>(), ImageDiff::between(after, before));
    QCOMPARE(ChannelRows(ws).row(9), row9); // the grid follows
    ws.redo();
    QCOMPARE(ws.image(), after);
    ws.undo();
    ws.undo();
    QCOMPARE(ws.image(), programmedImage());
    QCOMPARE(ChannelRows(ws).text(9, ChannelColumn::Name), u"CH009"_qs);
}

void TestUndoHistory::undoBackToTheSavedImageLeavesNothingToSave()
{
    Workspace ws;
    setByte(ws, 0x10, 1);
    ws.takeSnapshot(); // saved
    QVERIFY(ws.history().isClean());
    setByte(ws, 0x10, 2);
    setByte(ws, 0x11, 2);
    QVERIFY(ws.imageModified() && !ws.history().isClean());
    ws.undo();
    ws.undo();
    QVERIFY(!ws.imageModified());
    QVERIFY(ws.history().isClean());
    ws.undo(); // before the save
    QVERIFY(ws.imageModified());
    QVERIFY(!ws.history().isClean());
    ws.redo();
    ws.redo();
    ws.takeSnapshot(); // a second save renews the clean point
    ws.undo();
    QVERIFY(ws.imageModified() && !ws.history().isClean());
}

void TestUndoHistory::newAndOpenStartAFreshHistory()
{
    Workspace ws;
    setByte(ws, 0x10, 1);
    ws.replaceImage(patternImage(), Workspace::Replacement::Clean); // Open
    QCOMPARE(ws.history().count(), 0);
    QVERIFY(ws.history().isClean() && !ws.imageModified());
    setByte(ws, 0x10, 1);
    ws.replaceImage(defaultImage()); // New: nothing to undo, but not what the file holds
    QCOMPARE(ws.history().count(), 0);
    QVERIFY(ws.imageModified());
    QVERIFY(!ws.history().isClean());
}

void TestUndoHistory::readIsAStepAndTheCleanPoint()
{
    Workspace ws;
    setByte(ws, 0x10, 1); // unsaved work the read replaces
    ws.replaceImage(patternImage(), Workspace::Replacement::Read);
    QVERIFY(!ws.imageModified() && ws.history().isClean());
    ws.undo();
    QCOMPARE(ws.image().at(0x10), quint8(1));
    QVERIFY(ws.imageModified()); // it differs from what the radio holds
    QVERIFY(!ws.history().isClean());
    ws.redo();
    QCOMPARE(ws.image(), patternImage());
    QVERIFY(!ws.imageModified());
}

void TestUndoHistory::changeOfNoByteMakesNoStep()
{
    Workspace ws;
    ws.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ChannelRows(ws).setText(4, ChannelColumn::Rx, ChannelRows(ws).text(4, ChannelColumn::Rx));
    ChannelRows(ws).setText(4, ChannelColumn::BeatShift, u"Beat Shift1"_qs); // not stored
    setByte(ws, 0x20, ws.image().at(0x20));
    ws.replaceImage(ws.image(), Workspace::Replacement::Read);
    QCOMPARE(ws.history().count(), 0);
}

// Each step keeps the bytes it changed and its name, not the image: 1000 edits of a channel's
// frequency stay far below a megabyte. The allocator's own count is what is measured.
void TestUndoHistory::thousandStepsCostLittleMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps its own books");
#endif
    Workspace ws;
    ws.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    CellEditRules rules(ws);
    const size_t before = mallinfo2().uordblks;
    for (int n = 0; n < 1000; ++n) {
        const int row = 1 + n % 128;
        rules.validateText({row, ChannelColumn::Rx}, QString::number(140.0 + n * 0.0125, 'f', 4));
    }
    const size_t used = mallinfo2().uordblks - before;
    QCOMPARE(ws.history().count(), 1000);
    qInfo("1000 steps: %zu bytes", used);
    QVERIFY2(used < 512 * 1024, qPrintable(QString::number(used)));
}

// Steps of the whole image, each changing every byte, past the history's bound: the oldest are
// dropped, the memory held stays near the bound, the steps kept undo and redo byte for byte,
// and the saved point stays honest: dropped, the document stays modified at the oldest step
// kept; kept across a drop, undoing back to it leaves nothing to save.
void TestUndoHistory::pastItsBoundTheOldestStepsAreDropped()
{
    const MemoryImage images[2] = {patternImage(1), patternImage(2)};
    Workspace ws;
    ws.replaceImage(programmedImage(), Workspace::Replacement::Clean); // opened
    const auto push = [&ws, &images](int steps) {
        for (int n = 0; n < steps; ++n) {
            const MemoryImage &next = images[ws.image() == images[0] ? 1 : 0];
            ws.edit(u"Whole image"_qs, [&next](MemoryImage &image) { image = next; });
        }
    };
    const size_t before = mallinfo2().uordblks;
    const int filled = 9000; // about 8.5 KB a step: 64 MB hold some 7900 of them
    push(filled);
    const size_t used = mallinfo2().uordblks - before;
    const int kept = ws.history().count();
    qInfo("%d whole-image steps kept of %d: %zu bytes", kept, filled, used);
    QVERIFY2(kept < filled && kept > filled / 2, qPrintable(QString::number(kept)));
#if !defined(__SANITIZE_ADDRESS__) // the sanitizer's allocator keeps its own books
    QVERIFY2(
        used < size_t(UndoHistory::MaxBytes + 8 * 1024 * 1024), qPrintable(QString::number(used)));
#endif
    const MemoryImage last = ws.image();
    while (ws.history().canUndo())
        ws.undo();
    // The opened image is out of reach: the oldest step kept undoes to a pattern.
    QVERIFY(ws.image() == images[0] || ws.image() == images[1]);
    QVERIFY(ws.imageModified() && !ws.history().isClean());
    while (ws.history().canRedo())
        ws.redo();
    QCOMPARE(ws.image(), last);

    ws.takeSnapshot(); // saved, then enough steps to drop the oldest again
    const int more = 1201; // odd: the image ends on the other pattern
    push(more);
    QVERIFY(ws.history().count() < kept + more);
    QVERIFY(ws.imageModified() && !ws.history().isClean());
    for (int n = 0; n < more; ++n)
        ws.undo();
    QCOMPARE(ws.image(), last);
    QVERIFY(!ws.imageModified() && ws.history().isClean());
    ws.undo();
    QVERIFY(ws.imageModified() && !ws.history().isClean());
}

QTEST_GUILESS_MAIN(TestUndoHistory)
#include "test_undo_history.moc"
