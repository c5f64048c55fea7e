/*
 * Paints the visible bytes by placing hex digit glyphs itself instead of drawing a text per cell.
 * paintCells() gets the measured digits from hexGlyphs(), lets addByte() append two glyphs per
 * byte to a GlyphRow, and draws the unselected cells in one run and each selected cell in its own.
 * hexGlyphs() must come before addByte(), which reads m_glyphs without checking that it is filled.
 * The values are read directly from the table's copy, not through the model's data().
 */
#include "gui/memory_map/hex_grid_view.h"

#include "gui/memory_map/memory_map_table.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QVarLengthArray>
#include <algorithm>

HexGridView::HexGridView(const MemoryMapTable &table, QWidget *parent)
    : GridTableView(parent)
    , m_table(table)
{
}

// The cache is mutable because painting is const. It is filled at the first call and replaced when
// the view's font differs from the one it was measured in.
const HexGridView::HexGlyphs &HexGridView::hexGlyphs() const
{
    if (m_glyphs && m_glyphs->font == font())
        return *m_glyphs;
    HexGlyphs glyphs;
    glyphs.font = font();
    glyphs.raw = QRawFont::fromFont(font());
    const QList<quint32> indexes = glyphs.raw.glyphIndexesForString(u"0123456789ABCDEF"_qs);
    const QList<QPointF> advances = glyphs.raw.advancesForGlyphIndexes(indexes);
    // Bounded by both sizes: digits for which the font returned no index keep glyph 0 and a zero
    // advance.
    for (std::size_t digit = 0; digit < glyphs.index.size() && digit < std::size_t(indexes.size());
         ++digit) {
        glyphs.index.at(digit) = indexes.at(qsizetype(digit));
        glyphs.advance.at(digit) = advances.at(qsizetype(digit)).x();
    }
    const QFontMetricsF metrics(font());
    glyphs.ascent = metrics.ascent();
    glyphs.height = metrics.height();
    m_glyphs = glyphs;
    return *m_glyphs;
}

// The two digits of a byte, centred in its cell as a text of their width and the font's height.
void HexGridView::addByte(GlyphRow &row, const QRect &cell, quint8 value) const
{
    const HexGlyphs &glyphs = *m_glyphs;
    const std::size_t high = value >> 4;
    const std::size_t low = value & 0x0F;
    const qreal width = glyphs.advance.at(high) + glyphs.advance.at(low);
    // With advances of 8 and 8 in a cell 30 wide at x = 100, the first digit starts at 100 + (30 -
    // 16) / 2 = 107 and the second at 115.
    const qreal x = cell.x() + (cell.width() - width) / 2;
    // Glyph positions lie on the baseline, not at the top of the text, hence the added ascent.
    const qreal baseline = cell.y() + (cell.height() - glyphs.height) / 2 + glyphs.ascent;
    row.indexes << glyphs.index.at(high) << glyphs.index.at(low);
    row.positions << QPointF(x, baseline) << QPointF(x + glyphs.advance.at(high), baseline);
}

// The unselected cells of all rows painted as one glyph run in the text colour; the selected
// cell on its highlight, in the highlighted text's colour. The columns' places are looked up
// once for the page, not for each of its cells.
void HexGridView::paintCells(
    QPainter &painter, QStyleOptionViewItem &option, const GridSpan &span) const
{
    // Keeps an enabled view in its normal colours while its window is inactive.
    if (option.state & QStyle::State_Enabled)
        option.palette.setCurrentColorGroup(QPalette::Normal);
    // The span counts visual columns, while the table and the position lookups need logical ones.
    QVarLengthArray<ColumnPlace, MemoryImage::Columns> columns;
    for (int visualColumn = span.left; visualColumn <= span.right; ++visualColumn) {
        const int column = horizontalHeader()->logicalIndex(visualColumn);
        if (!isColumnHidden(column))
            columns.append({column, columnViewportPosition(column), columnWidth(column) - 1});
    }
    // Searched in full for each visible cell, so painting slows as the selection grows.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    const auto isSelected = [&selected](int row, int column) {
        return std::ranges::any_of(selected, [row, column](const QModelIndex &index) {
            return index.row() == row && index.column() == column;
        });
    };
    GlyphRow glyphs;
    // This call also fills m_glyphs for the addByte() calls below.
    glyphs.run.setRawFont(hexGlyphs().raw);
    painter.setPen(option.palette.color(QPalette::Text));
    for (int visualRow = span.top; visualRow <= span.bottom; ++visualRow) {
        const int row = verticalHeader()->logicalIndex(visualRow);
        if (isRowHidden(row))
            continue;
        const int y = rowViewportPosition(row);
        // One pixel less than the row, as in cellRect(), so that selected and unselected bytes are
        // centred alike.
        const int height = rowHeight(row) - 1;
        for (const ColumnPlace &column : columns) {
            if (!isSelected(row, column.logical)) {
                addByte(glyphs, QRect(column.x, y, column.width, height),
                    m_table.copy().at(row, column.logical));
            }
        }
    }
    glyphs.draw(painter);
    for (const QModelIndex &index : selected) {
        // Emptied so that the run holds this byte alone; its raw font stays set.
        glyphs.indexes.clear();
        glyphs.positions.clear();
        const QRect cell = cellRect(index.row(), index.column());
        painter.fillRect(cell, option.palette.highlight());
        painter.setPen(option.palette.color(QPalette::HighlightedText));
        addByte(glyphs, cell, m_table.copy().at(index.row(), index.column()));
        glyphs.draw(painter);
    }
}

QRect HexGridView::cellRect(int row, int column) const
{
    return {columnViewportPosition(column), rowViewportPosition(row), columnWidth(column) - 1,
        rowHeight(row) - 1};
}

// The positions are already in viewport coordinates, so the run is drawn at the origin. Both lists
// must be equally long, which addByte() ensures by adding two entries to each.
void HexGridView::GlyphRow::draw(QPainter &painter)
{
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(), run);
}
