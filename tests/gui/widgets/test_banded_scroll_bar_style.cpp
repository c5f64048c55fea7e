#include "gui/widgets/banded_scroll_bar_style.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

// The banded style draws a scroll bar pixel for pixel as the application's style does, with its
// slider anywhere along a bar several bands tall, and leaves a short bar to the style.
class TestBandedScrollBarStyle : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsTheApplicationsStyle_data();
    void drawsAsTheApplicationsStyle();
};

void TestBandedScrollBarStyle::drawsAsTheApplicationsStyle_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("value");
    QTest::newRow("slider at the top") << Qt::Vertical << QSize(14, 340) << 0;
    QTest::newRow("slider across a band's edge") << Qt::Vertical << QSize(14, 340) << 61;
    QTest::newRow("slider at the end") << Qt::Vertical << QSize(14, 340) << 240;
    QTest::newRow("one band and a row") << Qt::Vertical << QSize(17, 91) << 120;
    QTest::newRow("shorter than a band") << Qt::Vertical << QSize(14, 60) << 30;
    QTest::newRow("horizontal") << Qt::Horizontal << QSize(400, 14) << 100;
}

void TestBandedScrollBarStyle::drawsAsTheApplicationsStyle()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, size);
    QFETCH(int, value);
    QScrollBar bar(orientation);
    bar.setRange(0, 240);
    bar.setPageStep(16);
    bar.setValue(value);
    bar.resize(size);
    const QImage plain = bar.grab().toImage();
    bar.setStyle(BandedScrollBarStyle::instance());
    const QImage banded = bar.grab().toImage();
    QCOMPARE(banded.size(), plain.size());
    QCOMPARE(banded, plain);
}

QTEST_MAIN(TestBandedScrollBarStyle)
#include "test_banded_scroll_bar_style.moc"
