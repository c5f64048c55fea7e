/*
 * Builds pairs of memory images, compares them and checks the resulting ImageDiff: where its runs
 * start, how long they are and which bytes they hold from before and after. Further tests apply,
 * invert and restrict such a diff. The last one changes a Workspace through edit, replaceImage and
 * apply and counts the imageChanged signals with a QSignalSpy, taking the diff out of one signal
 * and sending its inverse back in.
 */
#include "model/edits/workspace.h"
#include "model/image/image_diff.h"
#include "test_images.h"

#include <QSignalSpy>
#include <QTest>

// The bytes a change changed, and the workspace's door that announces them.
class TestImageDiff : public QObject
{
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void invertAndApplyRestoreBothImages();
    void restrictedToRanges();
    void doorAnnouncesEachChangeOnce();
};

void TestImageDiff::runs_data()
{
    QTest::addColumn<QList<int>>("changed"); // addresses set to 0x00 in an all-0xFF image
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<int>>("lengths");
    QTest::newRow("nothing") << QList<int> {} << QList<int> {} << QList<int> {};
    QTest::newRow("first byte") << QList<int> {0} << QList<int> {0} << QList<int> {1};
    QTest::newRow("last byte") << QList<int> {0xFFF} << QList<int> {0xFFF} << QList<int> {1};
    // Byte 8 is unchanged, so it splits the change into a run of three at 5 and a run of one at 9.
    QTest::newRow("neighbours join")
        << QList<int> {5, 6, 7, 9} << QList<int> {5, 9} << QList<int> {3, 1};
    QTest::newRow("across a row") << QList<int> {0x0F, 0x10} << QList<int> {0x0F} << QList<int> {2};
    // The comparison goes in blocks of 64 bytes: runs at, across and just inside block edges.
    QTest::newRow("block edges") << QList<int> {0x3F, 0x40, 0x7F, 0xFC0, 0xFFE}
                                 << QList<int> {0x3F, 0x7F, 0xFC0, 0xFFE}
                                 << QList<int> {2, 1, 1, 1};
}

void TestImageDiff::runs()
{
    QFETCH(QList<int>, changed);
    MemoryImage after;
    for (int a : changed)
        after.set(a, 0x00);
    const ImageDiff diff = ImageDiff::between(MemoryImage(), after);
    QList<int> starts;
    QList<int> lengths;
    for (const ImageDiff::Run &run : diff.runs()) {
        starts.append(run.address);
        lengths.append(int(run.after.size()));
        // A default image is all 0xFF, so a run must hold that as its old bytes, over the same
        // length as the new ones.
        QCOMPARE(run.before.toByteArray(), QByteArray(run.after.size(), '\xFF'));
    }
    // QTEST fetches the expected column by name itself, which is why starts and lengths have no
    // QFETCH above.
    QTEST(starts, "starts");
    QTEST(lengths, "lengths");
    QCOMPARE(diff.byteCount(), int(changed.size()));
    QCOMPARE(diff.isEmpty(), changed.isEmpty());
}

void TestImageDiff::invertAndApplyRestoreBothImages()
{
    const MemoryImage before = patternImage(1);
    MemoryImage after = before;
    after.write(0x100, QByteArray(20, '\x00'));
    after.set(0xFFF, 0x12);
    const ImageDiff diff = ImageDiff::between(before, after);
    MemoryImage image = before;
    diff.applyTo(image);
    QCOMPARE(image, after);
    diff.inverted().applyTo(image);
    QCOMPARE(image, before);
    QCOMPARE(diff.inverted().inverted(), diff);
}

void TestImageDiff::restrictedToRanges()
{
    MemoryImage after;
    after.write(0x10, QByteArray(16, '\x01')); // 0x10..0x1F
    const ImageDiff diff = ImageDiff::between(MemoryImage(), after);
    // The ranges are given out of address order and cut one run in two, yet the result is sorted:
    // 0x00..0x11 leaves 0x10 and 0x11, and 0x18..0x1B leaves four bytes.
    const ImageDiff inside = diff.restrictedTo({{0x18, 4}, {0x00, 0x12}});
    QCOMPARE(inside.runs().size(), 2);
    QCOMPARE(inside.runs()[0].address, 0x10);
    QCOMPARE(inside.runs()[0].after.toByteArray(), QByteArray(2, '\x01'));
    QCOMPARE(inside.runs()[1].address, 0x18);
    QCOMPARE(inside.runs()[1].before.toByteArray(), QByteArray(4, '\xFF'));
    QVERIFY(diff.restrictedTo({{0x20, 0x100}}).isEmpty());
    QVERIFY(diff.touches({0x1F, 1}) && !diff.touches({0x20, 1}) && !diff.touches({0x0F, 1}));
}

// One signal per change, carrying exactly its bytes; a change of no byte says nothing.
void TestImageDiff::doorAnnouncesEachChangeOnce()
{
    Workspace workspace;
    QSignalSpy changes(&workspace, &Workspace::imageChanged);
    // The byte already holds 0xFF in a new workspace, so edit reports no change.
    QVERIFY(!workspace.edit({}, [](MemoryImage &image) { image.set(0x0F00, 0xFF); }));
    workspace.replaceImage(workspace.image(), Workspace::Replacement::Clean);
    QCOMPARE(changes.size(), 0);
    QVERIFY(workspace.edit({}, [](MemoryImage &image) { image.write(0x0F00, "\x01\x02"); }));
    QCOMPARE(changes.size(), 1);
    // takeFirst also empties the spy, so the next count of 1 belongs to apply alone.
    const auto diff = changes.takeFirst().at(0).value<ImageDiff>();
    QCOMPARE(diff.runs().size(), 1);
    QCOMPARE(diff.runs()[0].address, 0x0F00);
    QVERIFY(workspace.imageModified());
    workspace.apply({QString(), diff.inverted()});
    QCOMPARE(changes.size(), 1);
    QVERIFY(!workspace.imageModified());
    workspace.replaceImage(patternImage(), Workspace::Replacement::Clean);
    QCOMPARE(changes.size(), 2);
    QVERIFY(!workspace.imageModified());
}

QTEST_GUILESS_MAIN(TestImageDiff)
#include "test_image_diff.moc"
