#pragma once

#include <QTableView>

class QStyleOptionViewItem;

// A table view that paints itself as QTableView does, cell by cell through the delegate and
// then the solid grid, but draws each grid line as a one-pixel rectangle across the painted
// area and the style's row panel only under selected cells. QTableView draws its grid a pixel at
// a time and prepares every cell through the row panel, which together cost more than all the
// texts of a repaint of a few hundred cells. Right-to-left layouts, other grid styles and
// tables without a grid take QTableView's own paint; so does a subclass that says so through
// paintsItself(). Item hover, which the styles this program runs with do not show in tables,
// is not painted.
//
// The keyboard focus shows only on the current cell, so a change of focus (an editor opening
// over a cell and closing again) repaints that cell. The item view's own focus handlers repaint
// the whole view with its headers, and with them the window behind it. Likewise an editor
// shown or hidden over a cell asks its parent, the viewport, for a layout, which the scroll area
// answers by laying out and repainting its scroll bars; the editors are placed by hand, so the
// request is left to the viewport, which has no layout.
class GridTableView : public QTableView
{
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // Whether this view paints itself; QTableView paints when it does not.
    virtual bool paintsItself() const { return true; }

    // Visual indices of the first and last rows and columns of a painted area.
    struct GridSpan
    {
        int top;
        int bottom;
        int left;
        int right;
    };

    // Paints the cells of the span, each through its delegate; a subclass that draws its cells
    // another way replaces it, and the grid lines are drawn over them all the same.
    virtual void paintCells(
        QPainter &painter, QStyleOptionViewItem &option, const GridSpan &span) const;

private:
    GridSpan fullSpan(GridSpan span) const;
    void updateCurrentCell();
    void paintCell(QPainter &painter, QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintGridLines(QPainter &painter, const QStyleOptionViewItem &option, const QRect &area,
        const GridSpan &span) const;
};
