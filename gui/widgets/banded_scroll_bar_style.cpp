#include "gui/widgets/banded_scroll_bar_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Below the raster engine's threshold of 96 spans, a span being one pixel row of a fill.
constexpr int BandRows = 90;

} // namespace

BandedScrollBarStyle *BandedScrollBarStyle::instance()
{
    static QPointer<BandedScrollBarStyle> style;
    if (!style) {
        style = new BandedScrollBarStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

// Each band is drawn into an image of its own, the style's own clips included, and the image
// then onto the scroll bar.
void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
    const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (control != CC_ScrollBar || option->rect.height() < BandRows || !painter->device()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect &area = option->rect;
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QSize size = QSize(area.width(), BandRows) * ratio;
    if (m_band.size() != size || m_band.devicePixelRatio() != ratio) {
        m_band = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_band.setDevicePixelRatio(ratio);
    }
    for (int top = area.top(); top <= area.bottom(); top += BandRows) {
        m_band.fill(Qt::transparent);
        QPainter band(&m_band);
        band.translate(-area.left(), -top);
        QProxyStyle::drawComplexControl(control, option, &band, widget);
        band.end();
        painter->drawImage(QPoint(area.left(), top), m_band);
    }
}
