#pragma once

#include <QChar>
#include <QString>
#include <optional>

struct AppState;

// The text boxes of the batch edit window as rules: which keys each box takes, what its arrow
// keys do, how it rewrites itself on every change, and how Enter validates it. The window
// only routes key presses and changes here.
namespace BatchBoxes {

enum class Box {
    Range, // first or last channel, 1..128
    Frequency, // RX or TX start in MHz
    Offset, // TX offset in MHz, below MaxOffsetMhz
    Step, // RX or TX step in kHz, up to 1000
    Interval, // tone interval, 0..20
    Name, // channel name, five characters
};

// Offsets at or above this are refused: every band of the radio but one is narrower, duplex
// offsets in use are a few MHz, and a figure such as "600" meant as 0.6 MHz gets caught.
inline constexpr int MaxOffsetMhz = 100;
inline constexpr int MaxStepKhz = 1000;
inline constexpr int MaxInterval = 20;

int maxLength(Box box);

// The character a box takes for an incoming one, typed or pasted (names upper-cased), or a
// null character when the box drops it.
QChar takenCharacter(Box box, QChar c);
// The character a box takes for a typed key: takenCharacter(), unless a full name box or a
// number box already past its limit drops the key. `text` is the box's text before the key,
// `selected` whether part of it is selected.
QChar takenKey(Box box, QChar key, const QString &text, bool selected);

// Up or Down in a range or interval box: the new text (Up counts down, Down counts up, both
// wrapping), or nothing for the other boxes.
std::optional<QString> arrowText(Box box, const QString &text, bool up);
// Before any other key, a range or interval box shows its text as a whole number.
QString beforeKeyText(Box box, const QString &text);
// The text a box shows after each change, with the caret at its end when it differs.
QString changedText(Box box, const QString &text);

struct Validated
{
    QString text;
    bool outOfRange = false; // the user is told "Frequency is out of range."
};
// What Enter makes of a box's text. Frequencies and offsets snap to the nearer channel raster;
// range boxes are settled against each other with settleRange().
Validated validated(Box box, const QString &text, const AppState &state);

// After the first (`firstEdited`) or last range box was validated: a first channel past the
// last moves the last one up to it, a last channel before the first moves the first one down.
void settleRange(QString &first, QString &last, bool firstEdited);

// The whole-number value of a box text ("" and non-numbers are 0).
int wholeValue(const QString &text);

} // namespace BatchBoxes
