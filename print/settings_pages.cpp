/*
 * Flows the settings sections into three columns per page once, in the constructor, and keeps each
 * entry with its finished position. drawPage then only paints the stored entries of one page, so
 * the painter must use the same coordinates as the area given at construction.
 */
#include "print/settings_pages.h"

#include <QPainter>

namespace {

constexpr int ColumnsPerPage = 3;
// A caption takes this part of its column, the value the rest.
constexpr double CaptionPart = 0.55;

} // namespace

SettingsPages::SettingsPages(
    const QList<SettingsSummary::Section> &sections, const QRectF &area, double rowHeight)
    : m_area(area)
    , m_rowHeight(rowHeight)
    , m_columnWidth(area.width() / ColumnsPerPage)
{
    // At least two, so that a heading and its first row fit even in a very low area.
    const int rowsPerColumn = qMax(2, static_cast<int>(area.height() / rowHeight));
    // With no sections no page is created and the page count stays 0.
    int column = ColumnsPerPage; // starts a page at the first entry
    int row = 0;
    const auto place = [&](Placed entry, int rowsNeeded) {
        // With 25 rows per column, a heading due at row 24 needs two rows, and 24 + 2 exceeds 25,
        // so it moves to the next column.
        if (row + rowsNeeded > rowsPerColumn) {
            ++column;
            row = 0;
        }
        if (column >= ColumnsPerPage) {
            m_pages.emplaceBack();
            column = 0;
            row = 0;
        }
        entry.at = QPointF(area.left() + column * m_columnWidth, area.top() + row * rowHeight);
        m_pages.last().append(entry);
        ++row;
    };
    for (const SettingsSummary::Section &section : sections) {
        place({{}, section.heading, {}, true}, 2); // with its first row
        for (const auto &[caption, value] : section.rows)
            place({{}, caption, value, false}, 1);
        // At the foot of a column this only pushes the next heading onward; a column never begins
        // with the blank row.
        ++row; // a blank row between sections
    }
}

void SettingsPages::drawPage(QPainter &painter, int page) const
{
    const QFont normal = painter.font();
    QFont bold = normal;
    bold.setBold(true);
    const double captionWidth = m_columnWidth * CaptionPart;
    // A page number out of range yields an empty list and draws nothing.
    for (const Placed &entry : m_pages.value(page)) {
        painter.setFont(entry.heading ? bold : normal);
        const QRectF caption(
            entry.at, QSizeF(entry.heading ? m_columnWidth : captionWidth, m_rowHeight));
        painter.drawText(
            caption.adjusted(2, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.caption);
        if (entry.heading)
            continue;
        const QRectF value(
            entry.at + QPointF(captionWidth, 0), QSizeF(m_columnWidth - captionWidth, m_rowHeight));
        painter.drawText(
            value.adjusted(2, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.value);
    }
    painter.setFont(normal);
}
