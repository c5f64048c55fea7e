#include "gui/widgets/when_active.h"

#include <QTest>
#include <QWidget>

// A step for a window waits until the window is the active one: a window that another window
// (a dialog just closed, another program) keeps inactive runs it when it is activated, once.
class TestWhenActive : public QObject
{
    Q_OBJECT

private slots:
    void runsAtOnceWhenActiveOrHidden();
    void waitsForTheNextActivation();
};

void TestWhenActive::runsAtOnceWhenActiveOrHidden()
{
    QWidget hidden;
    int runs = 0;
    whenActive(hidden, [&runs] { ++runs; });
    QCOMPARE(runs, 1);

    QWidget shown;
    shown.show();
    shown.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    whenActive(shown, [&runs] { ++runs; });
    QCOMPARE(runs, 2);
}

void TestWhenActive::waitsForTheNextActivation()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!window.isActiveWindow());

    int runs = 0;
    whenActive(window, [&runs] { ++runs; });
    QCOMPARE(runs, 0);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(runs, 1);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::qWait(20);
    QCOMPARE(runs, 1);
}

QTEST_MAIN(TestWhenActive)
#include "test_when_active.moc"
