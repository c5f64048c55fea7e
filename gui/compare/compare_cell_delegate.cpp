/*
 * Draws a cell in three layers: the style's item panel, one line of text, then the focus frame.
 * Font, colours and text come from the option that initStyleOption() fills from the model's roles.
 * Text too wide for the cell is clipped, not elided.
 */
#include "gui/compare/compare_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void CompareCellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *view = cell.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);
    const bool selected = cell.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (cell.state & QStyle::State_Active)                                ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(
        cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // CompareWindow::sizeColumns() adds this same margin twice to its text widths; change both
    // together or texts get cut.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect text = cell.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetrics metrics(cell.font);
    // Centres the line: top 100, height 24, font height 16 and ascent 12 give 100 + 4 + 12 = 116.
    const int baseline = text.top() + (text.height() - metrics.height()) / 2 + metrics.ascent();
    painter->setClipRect(text);
    painter->drawText(QPoint(text.left(), baseline), cell.text);
    painter->restore();
    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base part, such as state, rectangle and palette, which both option types
        // share.
        focus.QStyleOption::operator=(cell);
        focus.backgroundColor
            = cell.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
}
