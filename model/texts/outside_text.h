#pragma once

#include <QString>
#include <QStringView>

// Text that comes from outside the program (a field of a channel list, a key or value of a
// radio text, a file or device name, an argument) as a message box or a terminal shows it.
// Control characters, format characters (the bidirectional overrides and isolates among them)
// and line and paragraph separators are shown as escapes (\n, \t, \r, \xNN, \uNNNN), so that
// nothing such a text holds can move the terminal's cursor, ring its bell, reorder what the
// line shows or start a line that looks like a message of its own.
namespace OutsideText {

// The longest part of a field a message shows.
constexpr int ShownFieldLength = 40;

// A field as a message shows it: escaped, and cut to ShownFieldLength characters with "…"
// after them, so that a field of megabytes is a short line.
QString field(QStringView text);

// A file or device name as a message shows it: escaped, never cut, as the whole name is what
// the user needs to find the file.
QString name(QStringView text);

} // namespace OutsideText
