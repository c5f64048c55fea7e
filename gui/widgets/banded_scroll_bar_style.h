#pragma once

#include <QImage>
#include <QProxyStyle>

// The application's style for scroll bars, drawing a tall one in bands of fewer than 96 pixel
// rows, each in a column of an image of that height. Qt's raster engine hands every gradient or
// line fill of 96 rows or more to its thread pool and waits for it, which on a busy machine costs
// far more than the fill itself: the Fusion style's vertical scroll bar beside the memory map took
// longer to paint than the page of bytes it scrolls. In a band no fill reaches that size, and
// since the style fills the whole bar opaque first, the pixels are the same. (A clip would not
// do: the style replaces the painter's clip with its own.)
class BandedScrollBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The one instance, made on first use as a proxy of the application's style at that time
    // and deleted with the application object.
    static BandedScrollBarStyle *instance();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;
    // A scroll bar of the Fusion style is filled whole, so what lies beneath it (the scroll
    // area's frame and the window's background) need not be painted first.
    using QProxyStyle::polish;
    void polish(QWidget *widget) override;

private:
    using QProxyStyle::QProxyStyle;

    // The bands being drawn, kept so that a paint allocates nothing.
    mutable QImage m_bands;
};
