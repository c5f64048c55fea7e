#include "cli/aligned_columns.h"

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
            widths[column] = std::max(widths[column], row.at(column).size());
    }
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype column = 0; column + 1 < row.size(); ++column)
            line += row.at(column).leftJustified(widths.value(column) + 2);
        out << line << (row.isEmpty() ? QString() : row.last()) << u'\n';
    }
}

} // namespace AlignedColumns
