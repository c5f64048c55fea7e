/*
 * Draws one list of coloured shapes either as a bitmap of a given size or as SVG text. Both ways
 * walk the list from radioShapes() in the same order, and later shapes cover earlier ones, so the
 * body must stay ahead of the display and the keys. icon() collects the bitmaps of the theme
 * sizes.
 */
#include "gui/app/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <vector>

namespace {

// One filled shape on the icon's 32 x 32 canvas.
struct Shape
{
    QRectF rect;
    qreal radius; // of the rounded corners; an ellipse when negative
    QColor color;
};

// Antenna, body, display and the 3 x 3 keypad.
std::vector<Shape> radioShapes()
{
    std::vector<Shape> shapes = {
        {{19, 1, 3.5, 10}, 1.5, QColor(0x33, 0x33, 0x33)},
        {{8, 8, 16, 23}, 3, QColor(0x2b, 0x5b, 0x84)},
        {{10.5, 11, 11, 6}, 1, QColor(0xc8, 0xe6, 0xc9)},
    };
    for (int row = 0; row < 3; ++row) {
        // The last key, row 2 and col 2, starts at x 18.2 and y 26.3 and ends at 20.6 and 28.7,
        // inside the body, which ends at 24 and 31.
        for (int col = 0; col < 3; ++col)
            shapes.push_back(
                {{11 + col * 3.6, 19.5 + row * 3.4, 2.4, 2.4}, -1, QColor(0xe0, 0xe0, 0xe0)});
    }
    return shapes;
}

QString svgShape(const Shape &shape)
{
    const QRectF &r = shape.rect;
    // SVG wants a centre and radii: the first key, at 11, 19.5 and 2.4 wide, becomes centre 12.2,
    // 20.7 and radius 1.2.
    if (shape.radius < 0)
        return u"  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"/>\n"_qs
            .arg(r.center().x())
            .arg(r.center().y())
            .arg(r.width() / 2)
            .arg(r.height() / 2)
            .arg(shape.color.name());
    return u"  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n"_qs
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(shape.radius)
        .arg(shape.color.name());
}

} // namespace

QImage AppIcon::image(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes keep their 32-unit coordinates; size 64 doubles them and size 16 halves them.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);
    for (const Shape &shape : radioShapes()) {
        p.setBrush(shape.color);
        if (shape.radius < 0)
            p.drawEllipse(shape.rect);
        else
            p.drawRoundedRect(shape.rect, shape.radius, shape.radius);
    }
    return image;
}

QByteArray AppIcon::svg()
{
    QString svg = u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                  u"viewBox=\"0 0 32 32\">\n"_qs;
    for (const Shape &shape : radioShapes())
        svg += svgShape(shape);
    return (svg + u"</svg>\n"_qs).toUtf8();
}

QIcon AppIcon::icon()
{
    QIcon icon;
    for (int size : ThemeSizes)
        icon.addPixmap(QPixmap::fromImage(image(size)));
    return icon;
}
