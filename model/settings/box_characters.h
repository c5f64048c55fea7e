#pragma once

#include <QChar>
#include <QString>
#include <optional>

// Which characters the text boxes of the settings dialogs take: the rule a box applies to
// every character that comes in, typed, pasted or dropped, and that `zr47ctl set` applies to
// a value, so that a value the command takes is one a user could have typed.
namespace BoxCharacters {

// Each rule gives the character a box takes for an incoming one (a small letter may come in
// as a capital), or a null character when the box drops it.
using Rule = QChar (*)(QChar);

QChar frequency(QChar c); // a VFO frequency: digits, "." and ","
QChar message(QChar c); // the power-on message alphabet, letters as capitals
QChar password(QChar c); // digits
QChar ctcss(QChar c); // a user CTCSS frequency: digits and "."
QChar dcs(QChar c); // a user DCS code: octal digits

// The text as the box takes it when every character passes `rule`, or nothing when the box
// would drop one of them.
std::optional<QString> takenWhole(const QString &text, Rule rule);

} // namespace BoxCharacters
