#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Frequencies inside the channel codec are whole numbers of 10 Hz ("F10"); the grid shows and
// takes them as MHz texts with five decimals. Texts are read as exact decimals, never through
// binary floating point, so that "145.125" is 14512500 and not one unit less, and the raster
// ties of the rounding rules are decided on the digits the user typed.
namespace Frequency {

using F10 = qint64;

constexpr F10 PerMhz = 100000;
constexpr int FineUnit = 625; // 6.25 kHz in 10 Hz
constexpr int CoarseUnit = 250; // 2.5 kHz in 10 Hz

// The lenient numeric value of a MHz text (leading blanks skipped, the leading number counts,
// non-numeric is 0) times 100000, rounded to the nearest integer with halves to even. Texts
// beyond 100000 MHz read as 100000 MHz.
F10 f10FromText(QStringView mhzText);

// An F10 as MHz with exactly five decimals: 14512500 gives "145.12500".
QString mhzText(F10 f10);

// Compares the exact numeric value of a MHz text with a whole number of MHz: negative, zero or
// positive as the text is below, equal to or above it.
int compareWithMhz(QStringView mhzText, int mhz);

// Snaps a typed MHz text to the channel raster of a grid column: in the RX column (1) to the
// nearer of the 2.5 kHz and 6.25 kHz rasters, a tie going to 2.5 kHz; in the TX column (2) to
// the raster of the row's RX text (6.25 kHz when the RX is off the 2.5 kHz raster); any other
// column returns the text as it is.
QString roundFrequency(const QString &text, int gridCol, QStringView rowRxText);

// Snaps a MHz text to the nearest multiple of `unit` (in 10 Hz), halves going up.
QString roundToUnit(const QString &text, int unit);

// True when two decimal texts have the same value ("145.500000" and "145.5"; not "145.5003"),
// which tells whether a frequency was stored as it was given.
bool sameDecimal(const QString &a, const QString &b);

} // namespace Frequency
