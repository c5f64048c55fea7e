#include "model/link/device_node.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Two names of a serial device stand for one device when the system opens the same node for
// both, however each is spelled; names of nothing that exists are compared as written.
class TestDeviceNode : public QObject
{
    Q_OBJECT

private slots:
    void sameDevice_data();
    void sameDevice();
};

void TestDeviceNode::sameDevice_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("one name twice") << u"/dev/null"_qs << u"/dev/null"_qs << true;
    QTest::newRow("doubled slash") << u"/dev/null"_qs << u"/dev//null"_qs << true;
    QTest::newRow("dot in the path") << u"/dev/./null"_qs << u"/dev/null"_qs << true;
    QTest::newRow("a link to it") << u"LINK"_qs << u"/dev/null"_qs << true;
    QTest::newRow("two devices") << u"/dev/null"_qs << u"/dev/zero"_qs << false;
    QTest::newRow("missing, twice") << u"/dev/ttyNONE7"_qs << u"/dev/ttyNONE7"_qs << true;
    QTest::newRow("missing, spelled otherwise")
        << u"/dev/ttyNONE7"_qs << u"/dev//ttyNONE7"_qs << false;
    QTest::newRow("missing and present") << u"/dev/ttyNONE7"_qs << u"/dev/null"_qs << false;
    QTest::newRow("Windows port names") << u"COM3"_qs << u"COM3"_qs << true;
}

void TestDeviceNode::sameDevice()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QTemporaryDir dir;
    const QString link = dir.filePath(u"by-id"_qs);
    QVERIFY(QFile::link(u"/dev/null"_qs, link));
    if (first == u"LINK")
        first = link;
    QCOMPARE(isSameDevice(first, second), same);
    QCOMPARE(isSameDevice(second, first), same);
}

QTEST_GUILESS_MAIN(TestDeviceNode)
#include "test_device_node.moc"
