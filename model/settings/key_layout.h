#pragma once

#include "model/image/image_map.h"

#include <QStringList>
#include <array>

class MemoryImage;
class TextTable;

// The functions of the four programmable keys P1..P4: a 4-bit function code each, the code
// being the position in the key lists (Scan Add Delete, FM Radio, TDR, 1750Hz, FlashLight,
// Change A/B Freq).
namespace KeyLayout {

constexpr int KeyCount = 4;
constexpr int FunctionCount = 6;
constexpr int NoSelection = -1;

using Keys = std::array<int, KeyCount>;

// The list position of each key; a code without an entry (6..15) loads as entry 0.
Keys readKeys(const MemoryImage &image);
// Writes P2, P1, P4, P3 in that order, each keeping the other half of its byte. A key without
// a selection (NoSelection) keeps its stored code.
void storeKeys(MemoryImage &image, const Keys &keys);

// Keys that share their function with another key: one group of keys (0 = P1) per function
// chosen more than once, in key order. Keys without a selection share nothing.
QList<QList<int>> sameFunctions(const Keys &keys);

// The six entries of every key list in the current language.
QStringList functionNames(const TextTable &texts, int language);

} // namespace KeyLayout
