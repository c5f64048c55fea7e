#pragma once

// The numbered interface texts of the compare window; the texts several parts of the program
// show are in text_ids.h.
namespace TextId {

constexpr int MenuCompareWith = 8503; // Compare &With...
constexpr int CompareWindowTitle = 8504; // Compare with %1
constexpr int CompareThisSide = 8505; // This radio
constexpr int CompareOtherSide = 8506; // Compared
constexpr int HideUnchanged = 8507; // &Hide unchanged channels
constexpr int NextDifference = 8508; // &Next Difference
constexpr int PreviousDifference = 8509; // &Previous Difference
constexpr int CopyChannelsHere = 8510; // &Copy Channels to This Side
constexpr int CopySectionHere = 8511; // Copy &Section to This Side
constexpr int CopyFromComparedStep = 8512; // Copy from Compared Radio
constexpr int RowSame = 8513; // %1: same
constexpr int NoDifferences = 8514; // The two radios are the same.
constexpr int DifferenceCount = 8515; // Channels that differ: %1, settings sections that differ: %2
constexpr int CompareNotRead = 8516; // %1 cannot be compared: %2
constexpr int ChannelsSideBySide = 8517; // Channels side by side
constexpr int SettingsThatDiffer = 8518; // Settings that differ
constexpr int SettingColumn = 8519; // Setting
constexpr int RadioFilesFilter = 8520; // Radio files (*.dat *.yaml *.yml);;All files (*)
constexpr int ChangedMarkNote = 8521; // ≠ marks a value that differs.
constexpr int MenuCompareWithRadio = 9500; // Compare with &Radio on the Cable...
constexpr int ReadingToCompareCaption = 9501; // Reading the radio to compare
constexpr int RadioOnPort = 9502; // Radio on COM%1

} // namespace TextId
