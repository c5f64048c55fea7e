#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// How a channel list file is written: the text encoding and the field separator. Spreadsheets
// save lists in UTF-8 with or without a byte order mark, in UTF-16 ("Unicode text") or in the
// locale's 8-bit code page, and separate fields with a comma, or with a semicolon or tab where
// the comma is the decimal mark. A file is read as it comes rather than refused for its shape.
namespace CsvDialect {

// A full list of 128 channels is about 11 KB; a file larger than this is not a channel list
// and is refused before it is read.
constexpr qint64 MaxFileBytes = 1024 * 1024;

enum class Encoding { Utf8, Utf8WithBom, Utf16, Latin1 };

struct DecodedText
{
    QString text;
    Encoding encoding = Encoding::Utf8;
};

// UTF-8 (a leading byte order mark dropped), UTF-16 after its byte order mark, and Latin-1 for
// bytes that are not UTF-8 (every byte is a Latin-1 character, so nothing is lost).
DecodedText decode(const QByteArray &bytes);

// The separator of the first line that holds a field: the one of comma, semicolon and tab that
// occurs most often outside quotes (a comma when none does).
QChar detectSeparator(QStringView text);

// The name shown in messages: "UTF-8", "Latin-1", ...
QString encodingName(Encoding encoding);

} // namespace CsvDialect
