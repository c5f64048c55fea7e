#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints the cells of the channel grid as the standard delegate does, the text centred in the
// cell in the palette's text colour, a selected cell in the highlight colours and the current
// cell with the style's focus frame, but lays out each distinct text only once. The grid shows
// some three hundred cells made of a few hundred distinct texts (frequencies, tone names, the
// on/off words), and laying every cell out again on each paint was most of what a refresh of
// the grid cost. The text comes from the model's display role, so what a screen reader reads
// is unchanged; the grid lines stay the view's.
class ChannelCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

private:
    // A text laid out, and its advance: a glyph may reach beyond the advance (the last "f" of
    // "Off"), but the text is centred by its advance.
    struct Layout
    {
        QStaticText text;
        qreal advance = 0;
    };

    const Layout &layoutOf(const QString &text, const QFont &font) const;

    mutable QHash<QString, Layout> m_layouts;
    mutable QFont m_layoutFont; // the font every layout in m_layouts was made with
    mutable int m_lineHeight = 0; // the height of a line of that font, in whole pixels
};
