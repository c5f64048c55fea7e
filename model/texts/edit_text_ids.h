#pragma once

// The numbered interface texts of the undo steps and edit checks of the workspace; the texts
// several parts of the program show are in text_ids.h.
namespace TextId {

constexpr int MoveChannelUpStep = 5522; // Move channel %1 up
constexpr int MoveChannelDownStep = 5523; // Move channel %1 down
constexpr int DeleteChannelStep = 5524; // Delete channel %1
constexpr int ReadFromRadioStep = 5527; // Read from radio
constexpr int ChannelCellProblem = 5531; // Channel %1 %2 "%3": %4
constexpr int OutsideTheBand = 5532; // outside the band
constexpr int NotInTheList = 5534; // not one of the choices
constexpr int ChannelNotProgrammed = 5536; // the channel has no Rx Freq
constexpr int SortChannelsStep = 6400; // Sort channels by %1
constexpr int TonesSortKey = 6401; // Tones
constexpr int InsertChannelStep = 6402; // Insert channel %1
constexpr int DeleteAndCloseStep = 6403; // Delete channels and close the gap
constexpr int CompactChannelsStep = 6404; // Compact channels
constexpr int MoveChannelsStep = 6405; // Move channels
constexpr int ClearChannelsStep = 6406; // Clear channels
constexpr int BatchUserTonesNotSet = 7352; // Channels %1 have the tone None: the user tone ...
constexpr int FieldChangeNotProgrammed = 8400; // not programmed: give it an Rx Freq to change it
constexpr int ChangeChannelsStep = 8401; // Change %1 channels: %2
constexpr int ChangeChannelsFieldsStep = 8402; // Change %1 channels: %2 fields

} // namespace TextId
