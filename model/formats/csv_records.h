#pragma once

#include <QString>
#include <QStringList>

// Comma-separated records as spreadsheets read them: fields that hold a comma, a double quote
// or a line break are put in double quotes, with their quotes doubled.
namespace CsvRecords {

// One record as a line, quoting the fields that need it, ended by CR LF.
QString line(const QStringList &fields);

} // namespace CsvRecords
