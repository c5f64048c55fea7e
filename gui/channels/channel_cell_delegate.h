#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints the cells of the channel grid as the standard delegate does, the text centred in the
// cell in the palette's text colour, a selected cell in the highlight colours and the current
// cell with the style's focus frame, but lays out each distinct text only once and keeps a
// picture of each plain cell's text. The grid shows some three hundred cells made of a few
// hundred distinct texts (frequencies, tone names, the on/off words); laying out and blending
// every glyph again on each paint was most of what a refresh of the grid cost. The text comes
// from the model's display role, so what a screen reader reads is unchanged; the grid lines
// stay the view's.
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

    // What a plain cell's picture depends on, beside the font.
    struct CellKey
    {
        QString text;
        QSize size;
        QRgb textColor;
        QRgb baseColor;
        int alignment;
        friend bool operator==(const CellKey &, const CellKey &) = default;
        friend size_t qHash(const CellKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.textColor,
                key.baseColor, key.alignment);
        }
    };

    // A cell's picture and where it goes in the cell; a null image for a text that does not
    // fit.
    struct CellImage
    {
        QImage image;
        QPoint offset;
    };

    void useFont(const QFont &font) const;
    static QRect textRectOf(const QStyleOptionViewItem &option, const QRect &cell);
    bool fits(const Layout &layout, const QRect &textRect) const;
    const Layout &layoutOf(const QString &text) const;
    const CellImage &cellImage(const CellKey &key, const QStyleOptionViewItem &option) const;

    mutable QHash<QString, Layout> m_layouts;
    mutable QHash<CellKey, CellImage> m_cells;
    mutable qsizetype m_cellBytes = 0; // the pixels kept in m_cells
    mutable QFont m_layoutFont; // the font every layout and cell image was made with
    mutable int m_lineHeight = 0; // the height of a line of that font, in whole pixels
};
