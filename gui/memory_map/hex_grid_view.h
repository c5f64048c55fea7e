#pragma once

#include "gui/widgets/grid_table_view.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <optional>

class MemoryMapTable;

// The memory map's table of bytes. The two-digit hex texts of all rows are drawn as one run of
// glyphs placed from the digits' advances, which are measured once per font: drawn cell by
// cell through a delegate, the text calls of a page's 256 cells cost more than the blending of
// their glyphs. The selected cell shows in the highlight colours, as in any item view.
class HexGridView : public GridTableView
{
    Q_OBJECT

public:
    HexGridView(const MemoryMapTable &table, QWidget *parent);

protected:
    void paintCells(
        QPainter &painter, QStyleOptionViewItem &option, const GridSpan &span) const override;

private:
    // The glyphs of the hex digits "0".."F" in a font, with their advances and the line's
    // ascent and height, by which two digits are centred in a cell.
    struct HexGlyphs
    {
        QFont font;
        QRawFont raw;
        std::array<quint32, 16> index {};
        std::array<qreal, 16> advance {};
        qreal ascent = 0;
        qreal height = 0;
    };

    // The glyphs of one paint call and where they go.
    struct GlyphRow
    {
        QGlyphRun run;
        QList<quint32> indexes;
        QList<QPointF> positions;

        void draw(QPainter &painter);
    };

    // A visible column: its logical index, left edge in the viewport and cell width.
    struct ColumnPlace
    {
        int logical = 0;
        int x = 0;
        int width = 0;
    };

    const HexGlyphs &hexGlyphs() const;
    QRect cellRect(int row, int column) const;
    void addByte(GlyphRow &row, const QRect &cell, quint8 value) const;

    const MemoryMapTable &m_table;
    mutable std::optional<HexGlyphs> m_glyphs;
};
