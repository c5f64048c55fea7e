/*
 * Maps known fields to the columns of a table's header row by folding their names into one lookup
 * and running the row's cells through it.
 */
#include "model/formats/csv_header.h"

#include "model/formats/csv_table.h"

#include <QHash>

CsvHeader CsvHeader::match(const CsvTable &table, int row, const QList<QStringList> &names)
{
    // Names and cells are trimmed and case-folded alike. A name listed under two fields belongs to
    // the later one.
    QHash<QString, int> fieldOfName;
    for (int field = 0; field < names.size(); ++field) {
        for (const QString &name : names.at(field))
            fieldOfName.insert(name.trimmed().toCaseFolded(), field);
    }
    CsvHeader header;
    // Sized before the early return, so a missing row still yields -1 for a field.
    header.m_columns = QList<int>(names.size(), -1);
    header.m_names = QStringList(names.size());
    if (row >= table.rowCount())
        return header;
    header.m_columnCount = table.fieldCount(row);
    for (int column = 0; column < table.fieldCount(row); ++column) {
        const QString text = table.field(row, column).trimmed().toString();
        const int field = fieldOfName.value(text.toCaseFolded(), -1);
        if (field < 0)
            continue;
        // The first column wins: "Name,name" keeps column 0 and reports "name" as repeated.
        if (header.m_columns[field] >= 0) {
            if (header.m_repeated.isEmpty())
                header.m_repeated = text;
            continue;
        }
        header.m_columns[field] = column;
        header.m_names[field] = text;
        ++header.m_matched;
    }
    return header;
}
