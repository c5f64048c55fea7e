/*
 * Splits delimited text into rows of fields held as slices of one shared string. Bytes pass from
 * read to parse, which decodes them, and on to parseText, which detects the separator and runs the
 * Parser; decoded text can start at parseText. The Parser fills three stores together: field
 * characters, spans into those characters, and rows that point at their first span. The accessors
 * then follow a row to its span and the span to its text.
 */
#include "model/formats/csv_table.h"

#include <QIODevice>

// Walks the text once, appending each field's characters to the table's field text.
class CsvTable::Parser
{
public:
    Parser(CsvTable &table, QStringView text)
        : m_table(table)
        , m_text(text)
        , m_separator(table.m_separator)
    {
        // Enough for the whole text, since separators, line ends and enclosing quotes are dropped
        // and a doubled quote shrinks to one.
        m_table.m_fieldText.reserve(text.size());
    }

    // False with the line of a quoted field that runs to the end of the text.
    bool run(int &unclosedLine)
    {
        while (m_at < m_text.size()) {
            // A line end met here, between rows, is an empty line: it makes no row but still
            // advances the line count.
            if (atLineEnd()) {
                skipLineEnd();
                continue;
            }
            // Kept because readRow moves m_line on, and the error must name the line where the row
            // began.
            const int line = m_line;
            Row row {line, static_cast<qint32>(m_table.m_fields.size()), 0, false};
            if (!readRow(row)) {
                unclosedLine = line;
                return false;
            }
            m_table.m_rows.append(row);
        }
        return true;
    }

private:
    bool atLineEnd() const { return m_text[m_at] == u'\n' || m_text[m_at] == u'\r'; }

    void skipLineEnd()
    {
        // CR LF is stepped over as a pair, so it counts as one line.
        if (m_text[m_at] == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n')
            ++m_at;
        ++m_at;
        ++m_line;
    }

    // Reads fields until a line end or the end of the text. After a separator the loop always
    // reads another field, even with no text left, so "a,b," gives three fields, the last one
    // empty.
    bool readRow(Row &row)
    {
        for (;;) {
            const qsizetype start = m_table.m_fieldText.size();
            if (m_at < m_text.size() && m_text[m_at] == u'"') {
                if (!readQuoted(row))
                    return false;
            } else {
                readPlain();
            }
            // The span is measured by how much the shared text grew, which covers a quoted field
            // appended in several pieces.
            m_table.m_fields.append({static_cast<qint32>(start),
                static_cast<qint32>(m_table.m_fieldText.size() - start)});
            ++row.fieldCount;
            if (m_at >= m_text.size())
                return true;
            if (atLineEnd()) {
                skipLineEnd();
                return true;
            }
            ++m_at; // the separator
        }
    }

    // Stops before the separator or line end that follows the field. A quote inside a field
    // that does not start with one is taken as a character (5" dish).
    void readPlain()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text[m_at] != m_separator && !atLineEnd())
            ++m_at;
        m_table.m_fieldText.append(m_text.sliced(start, m_at - start));
    }

    // Starts on the opening quote and appends the content piece by piece, because doubled quotes
    // split it. Returns false when the text ends before a closing quote.
    bool readQuoted(Row &row)
    {
        ++m_at;
        for (;;) {
            const qsizetype start = m_at;
            while (m_at < m_text.size() && m_text[m_at] != u'"') {
                // Line breaks inside quotes stay in the field but must still be counted, or later
                // rows would report wrong lines. The CR of a CR LF is passed over here and its LF
                // counted.
                if (m_text[m_at] == u'\n'
                    || (m_text[m_at] == u'\r'
                        && (m_at + 1 >= m_text.size() || m_text[m_at + 1] != u'\n')))
                    ++m_line;
                ++m_at;
            }
            m_table.m_fieldText.append(m_text.sliced(start, m_at - start));
            if (m_at >= m_text.size())
                return false;
            ++m_at; // the quote
            // Two quotes in a row stand for one character, and the field goes on.
            if (m_at < m_text.size() && m_text[m_at] == u'"') {
                m_table.m_fieldText.append(u'"');
                ++m_at;
                continue;
            }
            // Text after the closing quote joins the same field: "ab"cd becomes abcd, and the row
            // is flagged so that a caller can tell.
            if (m_at < m_text.size() && m_text[m_at] != m_separator && !atLineEnd()) {
                row.textAfterQuote = true;
                readPlain();
            }
            return true;
        }
    }

    CsvTable &m_table;
    QStringView m_text;
    const QChar m_separator;
    qsizetype m_at = 0;
    int m_line = 1;
};

Result<CsvTable, CsvTable::Error> CsvTable::read(QIODevice &device)
{
    if (!device.isReadable())
        return Failure {Error {Error::Kind::Unreadable, 0, 0, device.errorString()}};
    // A sequential device cannot tell its full size in advance, so it is left to the bounded read
    // below.
    if (!device.isSequential() && device.size() > CsvDialect::MaxFileBytes)
        return Failure {Error {Error::Kind::TooLarge, device.size(), 0, {}}};
    // One byte past the limit tells a file of exactly the limit, which is accepted, from a longer
    // one.
    const QByteArray bytes = device.read(CsvDialect::MaxFileBytes + 1);
    if (bytes.size() > CsvDialect::MaxFileBytes) {
        // A pipe's size is known only by reading it: it is larger than the bound at least.
        return Failure {Error {Error::Kind::TooLarge, bytes.size(), 0, {}}};
    }
    return parse(bytes);
}

Result<CsvTable, CsvTable::Error> CsvTable::parse(const QByteArray &bytes)
{
    // Checked here as well, since parse can be called without read.
    if (bytes.size() > CsvDialect::MaxFileBytes)
        return Failure {Error {Error::Kind::TooLarge, bytes.size(), 0, {}}};
    const CsvDialect::DecodedText decoded = CsvDialect::decode(bytes);
    auto table = parseText(decoded.text);
    if (table) {
        CsvTable value = std::move(table).value();
        // Set afterwards because parseText sees only text; a table made directly from text keeps
        // the default encoding.
        value.m_encoding = decoded.encoding;
        return value;
    }
    return table;
}

Result<CsvTable, CsvTable::Error> CsvTable::parseText(const QString &text)
{
    CsvTable table;
    // Must come before the Parser is built, as its constructor copies the separator.
    table.m_separator = CsvDialect::detectSeparator(text);
    int unclosedLine = 0;
    if (!Parser(table, text).run(unclosedLine))
        return Failure {Error {Error::Kind::UnclosedQuote, 0, unclosedLine, {}}};
    return table;
}

// The row must exist, but a column may be out of range, so the -1 that CsvHeader::column gives for
// a missing field reads as empty. The view points into m_fieldText and must not outlive the table.
QStringView CsvTable::field(int row, int column) const
{
    const Row &r = m_rows.at(row);
    if (column < 0 || column >= r.fieldCount)
        return {};
    // If a row's firstField is 4, its column 2 is span 6.
    const Span span = m_fields.at(r.firstField + column);
    return QStringView(m_fieldText).sliced(span.start, span.length);
}

bool CsvTable::isBlank(int row) const
{
    const Row &r = m_rows.at(row);
    for (int column = 0; column < r.fieldCount; ++column) {
        // Only lengths are compared: a field written as "" is empty, while one holding a space is
        // not.
        if (m_fields.at(r.firstField + column).length != 0)
            return false;
    }
    return true;
}
