#pragma once

#include <QStyledItemDelegate>

// Paints a compare table cell: its background (selection, or the changed mark's colour) and
// its one line of text, drawn at its baseline without the text layout the style builds for
// every cell, which cost most of the window's paint.
class CompareCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};
