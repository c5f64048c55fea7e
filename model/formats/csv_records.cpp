/*
 * Builds one CSV record, leaving a field untouched unless a character in it calls for quotes.
 */
#include "model/formats/csv_records.h"

namespace CsvRecords {

QString line(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields) {
        if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n')
            || field.contains(u'\r')) {
            // Copied because replace edits in place; 5" dish comes out as "5"" dish".
            QString doubled = field;
            quoted.append(u'"' + doubled.replace(u"\""_qs, u"\"\""_qs) + u'"');
        } else {
            quoted.append(field);
        }
    }
    return quoted.join(u',') + u"\r\n"_qs;
}

} // namespace CsvRecords
