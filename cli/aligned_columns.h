#pragma once

#include <QList>
#include <QStringList>

class QTextStream;

namespace AlignedColumns {

// Prints rows (the first one the column titles) as a table for the terminal: every column but
// the last padded to its widest entry and two spaces (in terminal columns: a Chinese character
// takes two), so that a long last column (a path, a status) does not push every row out.
void print(const QList<QStringList> &rows, QTextStream &out);

} // namespace AlignedColumns
