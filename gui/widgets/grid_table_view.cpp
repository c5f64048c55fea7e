/*
 * Paints a table's cells and grid lines in its own paint event and narrows a focus change to a
 * repaint of the current cell. A paint clips the exposed area to the sections, turns it into a
 * span of visual indices, runs the delegates over that span and then draws the lines on top.
 * Visual indices drive the loops, and each is turned into a logical one before the model or the
 * geometry is asked, so moved sections paint where the user sees them.
 */
#include "gui/widgets/grid_table_view.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>

void GridTableView::paintEvent(QPaintEvent *event)
{
    if (!showGrid() || gridStyle() != Qt::SolidLine || isRightToLeft() || !paintsItself()) {
        QTableView::paintEvent(event);
        return;
    }
    const QHeaderView *rows = verticalHeader();
    const QHeaderView *columns = horizontalHeader();
    // A header's length less its scroll offset is where its last section ends in the viewport:
    // with length 1000 and offset 900, painting stops after y 99. An empty table has length 0 and
    // so leaves no area.
    const QRect area = event->rect()
        & QRect(0, 0, columns->length() - columns->offset(), rows->length() - rows->offset());
    if (area.isEmpty())
        return;
    const GridSpan span
        = fullSpan({rows->visualIndexAt(area.top()), rows->visualIndexAt(area.bottom()),
            columns->visualIndexAt(area.left()), columns->visualIndexAt(area.right())});
    if (span.top < 0 || span.left < 0)
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    paintCells(painter, option, span);
    paintGridLines(painter, option, area, span);
}

// As the item view does, a focus that does not come from the mouse gives a view without a
// current cell its first one, and input methods follow whether the current cell is editable.
void GridTableView::focusInEvent(QFocusEvent *event)
{
    if (selectionModel() && !currentIndex().isValid() && event->reason() != Qt::MouseFocusReason) {
        const QModelIndex first = moveCursor(MoveNext, Qt::NoModifier);
        // NoUpdate makes the cell current without selecting it.
        if (first.isValid() && (first.flags() & Qt::ItemIsEnabled))
            selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }
    setAttribute(Qt::WA_InputMethodEnabled, currentIndex().flags() & Qt::ItemIsEditable);
    updateCurrentCell();
}

void GridTableView::focusOutEvent(QFocusEvent *)
{
    updateCurrentCell();
}

bool GridTableView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        return false;
    return QTableView::viewportEvent(event);
}

void GridTableView::updateCurrentCell()
{
    // visualRect() is in viewport coordinates, so the update goes to the viewport and not to the
    // view.
    if (currentIndex().isValid())
        viewport()->update(visualRect(currentIndex()));
}

// The span with a bottom or right edge past the last section ending at the last section.
GridTableView::GridSpan GridTableView::fullSpan(GridSpan span) const
{
    if (span.bottom < 0)
        span.bottom = verticalHeader()->count() - 1;
    if (span.right < 0)
        span.right = horizontalHeader()->count() - 1;
    return span;
}

void GridTableView::paintCells(
    QPainter &painter, QStyleOptionViewItem &option, const GridSpan &span) const
{
    const QModelIndex current = currentIndex();
    // An editor holding the focus makes both tests false, so the cell beneath it is drawn without
    // the focus state.
    const bool focus = hasFocus() || viewport()->hasFocus();
    // One option serves all cells; each starts again from this state, so that selection, focus or
    // a disabled look does not carry over to the next.
    const QStyle::State viewState = option.state;
    if (viewState & QStyle::State_Enabled)
        option.palette.setCurrentColorGroup(QPalette::Normal);
    for (int visualRow = span.top; visualRow <= span.bottom; ++visualRow) {
        const int row = verticalHeader()->logicalIndex(visualRow);
        // Hidden sections keep their visual index, so a span can include them.
        if (isRowHidden(row))
            continue;
        for (int visualColumn = span.left; visualColumn <= span.right; ++visualColumn) {
            const int column = horizontalHeader()->logicalIndex(visualColumn);
            if (isColumnHidden(column))
                continue;
            const QModelIndex index = model()->index(row, column, rootIndex());
            // The last pixel row and column are left to the grid line: a row at y 40 with height
            // 20 gives a cell from 40 to 58 and its line at 59.
            option.rect = QRect(columnViewportPosition(column), rowViewportPosition(row),
                columnWidth(column) - 1, rowHeight(row) - 1);
            option.state = viewState;
            if (selectionModel()->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (focus && index == current)
                option.state |= QStyle::State_HasFocus;
            paintCell(painter, option, index);
        }
    }
}

void GridTableView::paintCell(
    QPainter &painter, QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only a disabled cell in an enabled view needs the switch; in a disabled view the state
    // already lacks the flag.
    const bool disabled
        = (option.state & QStyle::State_Enabled) && !(index.flags() & Qt::ItemIsEnabled);
    if (disabled) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    // The panel goes first, because the delegate paints over it.
    if (option.state & QStyle::State_Selected)
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    itemDelegateForIndex(index)->paint(&painter, option, index);
    // The palette must go back here, since paintCells() resets only the state between cells.
    if (disabled)
        option.palette.setCurrentColorGroup(QPalette::Normal);
}

void GridTableView::paintGridLines(QPainter &painter, const QStyleOptionViewItem &option,
    const QRect &area, const GridSpan &span) const
{
    // The style returns the colour as an integer holding its ARGB bits.
    const QColor color
        = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    for (int visualRow = span.top; visualRow <= span.bottom; ++visualRow) {
        const int row = verticalHeader()->logicalIndex(visualRow);
        // A hidden row has height 0, so its line would fall on the pixel row just above its
        // position.
        if (!isRowHidden(row)) {
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            painter.fillRect(QRect(area.left(), y, area.width(), 1), color);
        }
    }
    for (int visualColumn = span.left; visualColumn <= span.right; ++visualColumn) {
        const int column = horizontalHeader()->logicalIndex(visualColumn);
        if (!isColumnHidden(column)) {
            const int x = columnViewportPosition(column) + columnWidth(column) - 1;
            painter.fillRect(QRect(x, area.top(), 1, area.height()), color);
        }
    }
}
