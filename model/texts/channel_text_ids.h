#pragma once

// The numbered interface texts of channel values and their words; the texts several parts of the
// program show are in text_ids.h.
namespace TextId {

constexpr int ChannelNumberColumn = 1120; // CH.
constexpr int Yes = 1151; // Yes
constexpr int No = 1152; // No
constexpr int Compand = 1384; // Compand
constexpr int Scramble = 1385; // Scramble

} // namespace TextId
