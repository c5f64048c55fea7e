#include "channel_test_rows.h"
#include "gui/channels/channel_cell_delegate.h"
#include "gui/channels/channel_grid_model.h"
#include "gui/channels/channel_grid_view.h"
#include "model/edits/workspace.h"

#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>

// The grid's delegate lays out each text once, but what it paints must be what the standard
// delegate paints: the same pixels for plain cells, the selected and the current cell, in a
// light and a dark palette, and after a change of font (which changes every layout).
class TestChannelCellDelegate : public QObject
{
    Q_OBJECT

private slots:
    void paintsAsTheStandardDelegate_data();
    void paintsAsTheStandardDelegate();
};

namespace {

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xD0));
    palette.setColor(QPalette::Highlight, QColor(0x40, 0x70, 0xC0));
    palette.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    return palette;
}

// The cells painted as on a screen of one device pixel per pixel and of two, where the texts
// fall on other fractions of a device pixel.
QList<QImage> cells(ChannelGridView &grid)
{
    QList<QImage> images;
    for (int ratio : {1, 2}) {
        QImage image(grid.viewport()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        grid.viewport()->render(&image);
        images.append(image);
    }
    return images;
}

// Whether the image holds the colour exactly, as the solid stems of text do.
bool holds(const QImage &image, QColor color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

} // namespace

void TestChannelCellDelegate::paintsAsTheStandardDelegate_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("pointSize"); // 0: the application font
    QTest::newRow("light") << QPalette() << 0;
    QTest::newRow("dark") << darkPalette() << 0;
    // The frequencies no longer fit their cells and are elided; the shorter texts still fit.
    QTest::newRow("dark, larger font") << darkPalette() << 12;
}

void TestChannelCellDelegate::paintsAsTheStandardDelegate()
{
    QFETCH(QPalette, palette);
    QFETCH(int, pointSize);
    Workspace workspace;
    ChannelRows table(workspace);
    setRowCells(table, 1, NewChannel145);
    setRowCells(table, 2, u"146.00625|146.60625|67.0|D023N|Low|Narrow|No|Off|On|On|Compand|AB"_qs);
    setRowCells(table, 4, u"439.99375|430.00000|254.1|D754I|Mid|Wide|Yes|Off|Off|Off|Off|Z-9"_qs);
    ChannelGridView grid;
    ChannelGridModel model(workspace);
    grid.setModel(&model);
    grid.resize(grid.sizeHint());
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    grid.setCurrentCell({2, ChannelColumn::Decode});
    QVERIFY(qobject_cast<ChannelCellDelegate *>(grid.itemDelegate()));
    cells(grid); // the layouts in the application font, before any change of font
    grid.setPalette(palette);
    if (pointSize) {
        QFont font = grid.font();
        font.setPointSize(pointSize);
        grid.setFont(font);
    }

    const QList<QImage> painted = cells(grid);
    QStyledItemDelegate standard;
    grid.setItemDelegate(&standard);
    const QList<QImage> expected = cells(grid);
    QVERIFY(holds(expected[0], palette.color(QPalette::Text)));
    QVERIFY(holds(expected[0], palette.color(QPalette::Highlight)));
    QCOMPARE(painted[0], expected[0]);
    QCOMPARE(painted[1], expected[1]);
}

QTEST_MAIN(TestChannelCellDelegate)
#include "test_channel_cell_delegate.moc"
