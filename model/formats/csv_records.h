#pragma once

#include "model/common/result.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// Comma-separated records as spreadsheets write them: fields in double quotes may hold commas,
// line breaks and doubled quotes; lines end in LF or CR LF; empty lines are skipped.
namespace CsvRecords {

struct Record
{
    int line; // where the record starts, from 1
    QStringList fields;
};

struct Error
{
    enum class Kind { NotUtf8, BadQuoting } kind;
    int line = 0;
};

// The records of UTF-8 text (a leading byte order mark is dropped).
Result<QList<Record>, Error> parse(const QByteArray &bytes);

// One record as a line, quoting the fields that need it, ended by CR LF.
QString line(const QStringList &fields);

} // namespace CsvRecords
