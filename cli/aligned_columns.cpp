/*
 * Lays out text rows in two passes: the first measures the widest entry of each column, the second
 * pads the cells and writes the lines.
 */
#include "cli/aligned_columns.h"

#include "cli/display_width.h"

#include <QTextStream>
#include <algorithm>

namespace AlignedColumns {

void print(const QList<QStringList> &rows, QTextStream &out)
{
    if (rows.isEmpty())
        return;
    QList<qsizetype> widths(rows.first().size(), 0);
    for (const QStringList &row : rows) {
        for (qsizetype column = 0; column < row.size() && column < widths.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth::of(row.at(column)));
    }
    for (const QStringList &row : rows) {
        QString line;
        // A cell beyond the first row's columns has no measured width: value() gives 0.
        for (qsizetype column = 0; column + 1 < row.size(); ++column)
            line += DisplayWidth::padded(row.at(column), widths.value(column) + 2);
        out << line << (row.isEmpty() ? QString() : row.last()) << u'\n';
    }
}

} // namespace AlignedColumns
