/*
 * Paints one set of vector shapes at six pixel sizes and gathers the pixmaps in a QIcon, so that
 * each listed size is drawn for itself rather than scaled from another.
 */
#include "app/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap radioPixmap(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes below use a 32-unit grid: at size 16 the factor is 0.5, so the 16-unit body is 8
    // pixels wide.
    p.scale(size / 32.0, size / 32.0);
    // Antenna, body, display and keypad.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawRoundedRect(QRectF(19, 1, 3.5, 10), 1.5, 1.5);
    p.setBrush(QColor(0x2b, 0x5b, 0x84));
    p.drawRoundedRect(QRectF(8, 8, 16, 23), 3, 3);
    p.setBrush(QColor(0xc8, 0xe6, 0xc9));
    p.drawRoundedRect(QRectF(10.5, 11, 11, 6), 1, 1);
    p.setBrush(QColor(0xe0, 0xe0, 0xe0));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            p.drawEllipse(QRectF(11 + col * 3.6, 19.5 + row * 3.4, 2.4, 2.4));
    }
    return pixmap;
}

} // namespace

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(radioPixmap(size));
    return icon;
}
