#pragma once

#include "model/common/result.h"
#include "model/formats/csv_dialect.h"

#include <QList>
#include <QString>
#include <QStringView>

class QIODevice;

// The rows of a delimited text file as fields of text, before any field is given a meaning.
// Fields in double quotes may hold separators, line breaks and doubled quotes; lines end in
// CR, LF or CR LF; empty lines are skipped. The fields are kept as slices of one text, so a
// file of the largest accepted size costs a few megabytes however it is shaped.
class CsvTable
{
public:
    struct Error
    {
        enum class Kind { TooLarge, Unreadable, UnclosedQuote } kind;
        qint64 size = 0; // TooLarge: the size of the file in bytes
        int line = 0; // UnclosedQuote: the line the quoted field starts on
        QString detail; // Unreadable: the device's error
    };

    // Reads the whole device, refusing one larger than CsvDialect::MaxFileBytes before reading.
    static Result<CsvTable, Error> read(QIODevice &device);
    static Result<CsvTable, Error> parse(const QByteArray &bytes);
    // Text that is already decoded, such as the clipboard's; the separator is detected.
    static Result<CsvTable, Error> parseText(const QString &text);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int fieldCount(int row) const { return m_rows.at(row).fieldCount; }
    // The field without its quotes; empty past the end of the row.
    QStringView field(int row, int column) const;
    // The line of the file the row starts on, from 1.
    int line(int row) const { return m_rows.at(row).line; }
    // True when a quoted field of the row is followed by text before the next separator.
    bool hasTextAfterQuote(int row) const { return m_rows.at(row).textAfterQuote; }
    // True when every field of the row is empty (",,,").
    bool isBlank(int row) const;

    QChar separator() const { return m_separator; }
    CsvDialect::Encoding encoding() const { return m_encoding; }

private:
    struct Span
    {
        qint32 start;
        qint32 length;
    };
    struct Row
    {
        qint32 line;
        qint32 firstField;
        qint32 fieldCount;
        bool textAfterQuote;
    };
    class Parser;

    QString m_fieldText; // the fields' characters one after another, quotes undone
    QList<Span> m_fields;
    QList<Row> m_rows;
    QChar m_separator = u',';
    CsvDialect::Encoding m_encoding = CsvDialect::Encoding::Utf8;
};
