#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CsvTable;

// Which column of a file holds each field a reader knows, found by the names in the file's
// header row, in any order, without regard to case or surrounding spaces. A field may be known
// by several names (the exchange format's and the grid's captions in either language).
class CsvHeader
{
public:
    // `names[f]` lists the names of field f.
    static CsvHeader match(const CsvTable &table, int row, const QList<QStringList> &names);

    // The file's column of field f, or -1 when the file lacks it.
    int column(int field) const { return m_columns.value(field, -1); }
    bool has(int field) const { return column(field) >= 0; }
    // How many fields the row names.
    int matched() const { return m_matched; }
    // The header's own text of field f, as the file spells it.
    const QString &name(int field) const { return m_names.at(field); }
    // A field the header names twice, first seen; empty when none is.
    const QString &repeated() const { return m_repeated; }
    int columnCount() const { return m_columnCount; }

private:
    QList<int> m_columns;
    QStringList m_names;
    QString m_repeated;
    int m_matched = 0;
    int m_columnCount = 0;
};
