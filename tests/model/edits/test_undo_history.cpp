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
    QTest::newRow("typed Rx Freq") << Step([](Workspace &workspace) {
        CellEditRules(workspace).validateText({5, ChannelColumn::Rx}, u"145.5"_qs);
    }) << u"Edit channel 5 Rx Freq"_qs;
    QTest::newRow("chosen power") << Step([](Workspace &workspace) {
        CellEditRules(workspace).validateList({3, ChannelColumn::Power}, u"High"_qs);
    }) << u"Edit channel 3 TX Power"_qs;
    QTest::newRow("CH Up") << Step([](Workspace &workspace) { ChannelEdits(workspace).moveUp(7); })
                           << u"Move channel 7 up"_qs;
    QTest::newRow("CH Down") << Step([](Workspace &workspace) {
        ChannelEdits(workspace).moveDown(7);
    }) << u"Move channel 7 down"_qs;
    QTest::newRow("CH Del") << Step([](Workspace &workspace) {
        ChannelEdits(workspace).deleteChannel(3);
    }) << u"Delete channel 3"_qs;
    QTest::newRow("rows written at once") << Step([](Workspace &workspace) {
        ChannelRows(workspace).writeRows(1, ChannelRows(workspace).rows(64, 64), u"Paste"_qs);
    }) << u"Paste"_qs;
    QTest::newRow("a dialog's bytes") << Step([](Workspace &workspace) {
        workspace.edit(u"Optional features"_qs, [](MemoryImage &image) {
            image.set(0xE90, 0x12);
            image.set(0xEB3, 0x00);
        });
    }) << u"Optional features"_qs;
    QTest::newRow("unnamed change")
        << Step([](Workspace &workspace) { setByte(workspace, 0xF00, 1); }) << u"Edit"_qs;
    QTest::newRow("read from radio") << Step([](Workspace &workspace) {
        workspace.replaceImage(patternImage(3), Workspace::Replacement::Read);
    }) << u"Read from radio"_qs;
}

void TestUndoHistory::undoAndRedoRestoreTheImage()
{
    QFETCH(Step, step);
    QFETCH(QString, name);
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ChannelRows(workspace).setText(9, ChannelColumn::Name, u"NINE"_qs); // an earlier step
    const MemoryImage before = workspace.image();
    const ChannelRow row9 = ChannelRows(workspace).row(9);
    step(workspace);
    const MemoryImage after = workspace.image();
    QVERIFY(!(after == before));
    QCOMPARE(workspace.history().count(), 2);
    QCOMPARE(workspace.history().undoText(), name);

    QSignalSpy changes(&workspace, &Workspace::imageChanged);
    workspace.undo();
    QCOMPARE(workspace.image(), before);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<ImageDiff>(), ImageDiff::between(after, before));
    QCOMPARE(ChannelRows(workspace).row(9), row9); // the grid follows
    workspace.redo();
    QCOMPARE(workspace.image(), after);
    workspace.undo();
    workspace.undo();
    QCOMPARE(workspace.image(), programmedImage());
    QCOMPARE(ChannelRows(workspace).text(9, ChannelColumn::Name), u"CH009"_qs);
}

void TestUndoHistory::undoBackToTheSavedImageLeavesNothingToSave()
{
    Workspace workspace;
    setByte(workspace, 0x10, 1);
    workspace.takeSnapshot(); // saved
    QVERIFY(workspace.history().isClean());
    setByte(workspace, 0x10, 2);
    setByte(workspace, 0x11, 2);
    QVERIFY(workspace.imageModified() && !workspace.history().isClean());
    workspace.undo();
    workspace.undo();
    QVERIFY(!workspace.imageModified());
    QVERIFY(workspace.history().isClean());
    workspace.undo(); // before the save
    QVERIFY(workspace.imageModified());
    QVERIFY(!workspace.history().isClean());
    workspace.redo();
    workspace.redo();
    workspace.takeSnapshot(); // a second save renews the clean point
    workspace.undo();
    QVERIFY(workspace.imageModified() && !workspace.history().isClean());
}

void TestUndoHistory::newAndOpenStartAFreshHistory()
{
    Workspace workspace;
    setByte(workspace, 0x10, 1);
    workspace.replaceImage(patternImage(), Workspace::Replacement::Clean); // Open
    QCOMPARE(workspace.history().count(), 0);
    QVERIFY(workspace.history().isClean() && !workspace.imageModified());
    setByte(workspace, 0x10, 1);
    workspace.replaceImage(defaultImage()); // New: nothing to undo, but not what the file holds
    QCOMPARE(workspace.history().count(), 0);
    QVERIFY(workspace.imageModified());
    QVERIFY(!workspace.history().isClean());
}

void TestUndoHistory::readIsAStepAndTheCleanPoint()
{
    Workspace workspace;
    setByte(workspace, 0x10, 1); // unsaved work the read replaces
    workspace.replaceImage(patternImage(), Workspace::Replacement::Read);
    QVERIFY(!workspace.imageModified() && workspace.history().isClean());
    workspace.undo();
    QCOMPARE(workspace.image().at(0x10), quint8(1));
    QVERIFY(workspace.imageModified()); // it differs from what the radio holds
    QVERIFY(!workspace.history().isClean());
    workspace.redo();
    QCOMPARE(workspace.image(), patternImage());
    QVERIFY(!workspace.imageModified());
}

void TestUndoHistory::changeOfNoByteMakesNoStep()
{
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    ChannelRows(workspace).setText(
        4, ChannelColumn::Rx, ChannelRows(workspace).text(4, ChannelColumn::Rx));
    ChannelRows(workspace).setText(4, ChannelColumn::BeatShift, u"Beat Shift1"_qs); // not stored
    setByte(workspace, 0x20, workspace.image().at(0x20));
    workspace.replaceImage(workspace.image(), Workspace::Replacement::Read);
    QCOMPARE(workspace.history().count(), 0);
}

// Each step keeps the bytes it changed and its name, not the image: 1000 edits of a channel's
// frequency stay far below a megabyte. The allocator's own count is what is measured.
void TestUndoHistory::thousandStepsCostLittleMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps its own books");
#endif
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean);
    CellEditRules rules(workspace);
    const size_t before = mallinfo2().uordblks;
    for (int n = 0; n < 1000; ++n) {
        const int row = 1 + n % 128;
        rules.validateText({row, ChannelColumn::Rx}, QString::number(140.0 + n * 0.0125, 'f', 4));
    }
    const size_t used = mallinfo2().uordblks - before;
    QCOMPARE(workspace.history().count(), 1000);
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
    Workspace workspace;
    workspace.replaceImage(programmedImage(), Workspace::Replacement::Clean); // opened
    const auto push = [&workspace, &images](int steps) {
        for (int n = 0; n < steps; ++n) {
            const MemoryImage &next = images[workspace.image() == images[0] ? 1 : 0];
            workspace.edit(u"Whole image"_qs, [&next](MemoryImage &image) { image = next; });
        }
    };
    const size_t before = mallinfo2().uordblks;
    const int filled = 9000; // about 8.5 KB a step: 64 MB hold some 7900 of them
    push(filled);
    const size_t used = mallinfo2().uordblks - before;
    const int kept = workspace.history().count();
    qInfo("%d whole-image steps kept of %d: %zu bytes", kept, filled, used);
    QVERIFY2(kept < filled && kept > filled / 2, qPrintable(QString::number(kept)));
#if !defined(__SANITIZE_ADDRESS__) // the sanitizer's allocator keeps its own books
    QVERIFY2(
        used < size_t(UndoHistory::MaxBytes + 8 * 1024 * 1024), qPrintable(QString::number(used)));
#endif
    const MemoryImage last = workspace.image();
    while (workspace.history().canUndo())
        workspace.undo();
    // The opened image is out of reach: the oldest step kept undoes to a pattern.
    QVERIFY(workspace.image() == images[0] || workspace.image() == images[1]);
    QVERIFY(workspace.imageModified() && !workspace.history().isClean());
    while (workspace.history().canRedo())
        workspace.redo();
    QCOMPARE(workspace.image(), last);

    workspace.takeSnapshot(); // saved, then enough steps to drop the oldest again
    const int more = 1201; // odd: the image ends on the other pattern
    push(more);
    QVERIFY(workspace.history().count() < kept + more);
    QVERIFY(workspace.imageModified() && !workspace.history().isClean());
    for (int n = 0; n < more; ++n)
        workspace.undo();
    QCOMPARE(workspace.image(), last);
    QVERIFY(!workspace.imageModified() && workspace.history().isClean());
    workspace.undo();
    QVERIFY(workspace.imageModified() && !workspace.history().isClean());
}

QTEST_GUILESS_MAIN(TestUndoHistory)
#include "test_undo_history.moc"
