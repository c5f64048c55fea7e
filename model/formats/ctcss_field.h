#pragma once

#include <QString>
#include <optional>

// A CTCSS tone field of a channel list in tenths of a hertz: the number rounded to a tenth
// ("88.50" and "88.46" give 885), or nothing when the field is not a number from 0 to 10000.
// The CSV reader of the clipboard and the import's row reader share it.
std::optional<int> ctcssTenthsOfHertz(const QString &field);
