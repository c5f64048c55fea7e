#pragma once

#include <QString>
#include <QStringView>

// How the radio text's values survive the YAML readers people script with: a reader of YAML
// 1.1 (most Python tools) takes `On`, `no`, `047` or `1_000` as a boolean or a number, and its
// dump gives back `true` or `39`. The text quotes every such value, except the figures that are
// numbers by nature (frequencies in MHz), which a reader may turn into `145.5` and back.
namespace YamlScalars {

// Whether a YAML 1.1 or 1.2 reader would take the plain scalar `text` as other than a string
// (a boolean, null, a number of any notation or a date).
bool isTakenAsNonString(QStringView text);

// Whether a figure keeps its meaning unquoted: a plain decimal (`145.50000`, `9`) that a
// reader turns into a number of the same value.
bool isPlainDecimal(QStringView text);

// Two texts that name the same decimal number (`145.5` and `145.50000`), or the same text.
bool sameFigure(const QString &a, const QString &b);

} // namespace YamlScalars
