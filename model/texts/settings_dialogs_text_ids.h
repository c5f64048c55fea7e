#pragma once

// The numbered interface texts of the settings dialogs; the texts several parts of the program
// show are in text_ids.h.
namespace TextId {

constexpr int VoxCaption = 1171; // VOX
constexpr int UserCtcssFrequencies = 5106; // User CTCSS frequencies
constexpr int UserDcsCodes = 5107; // User DCS codes
constexpr int SameUserTones = 6810; // Some slots hold the same tone:\n%1\nStore them anyway?
constexpr int SameKeyFunctions = 6811; // Some keys have the same function:\n%1\nStore them anyway?

} // namespace TextId
