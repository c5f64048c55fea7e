#pragma once

#include <QStringView>

// The numeric value of a text read the lenient way: leading blanks are skipped, then the
// longest prefix that forms a decimal number (sign, digits, one point) counts. An empty or
// non-numeric text is 0. "7x" is 7, "x7" is 0, "145.5 MHz" is 145.5.
double leadingNumber(QStringView text);
