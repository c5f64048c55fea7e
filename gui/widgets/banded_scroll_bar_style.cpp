#include "gui/widgets/banded_scroll_bar_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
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

void BandedScrollBarStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QScrollBar *>(widget) && baseStyle()->name() == u"fusion"
        && !styleHint(SH_ScrollBar_Transient, nullptr, widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

// The bands are drawn side by side into one image, each in a column of the bar's width and
// within its own clip, and each column then onto its place on the scroll bar.
void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
    const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    if (control != CC_ScrollBar || option->rect.height() < BandRows || !painter->device()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect &area = option->rect;
    const int bands = (area.height() + BandRows - 1) / BandRows;
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QSize size = QSize(area.width() * bands, BandRows) * ratio;
    if (m_bands.size() != size || m_bands.devicePixelRatio() != ratio) {
        m_bands = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_bands.setDevicePixelRatio(ratio);
    }
    m_bands.fill(Qt::transparent);
    QPainter bandPainter(&m_bands);
    for (int band = 0; band < bands; ++band) {
        const QPoint place(area.left(), area.top() + band * BandRows);
        bandPainter.save();
        bandPainter.translate(band * area.width() - place.x(), -place.y());
        bandPainter.setClipRect(QRect(place, QSize(area.width(), BandRows)));
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        bandPainter.restore();
    }
    bandPainter.end();
    for (int band = 0; band < bands; ++band) {
        const QRectF column(band * area.width() * ratio, 0, area.width() * ratio, BandRows * ratio);
        painter->drawImage(QPointF(area.left(), area.top() + band * BandRows), m_bands, column);
    }
}
