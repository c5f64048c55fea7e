#pragma once

// The numbered interface texts of the channel window, the batch edit and the channel list tools;
// the texts several parts of the program show are in text_ids.h.
namespace TextId {

constexpr int ChannelWindowCaption = 1100; // Channel Information
constexpr int AllChannels = 1244; // All
constexpr int RX = 1262; // RX
constexpr int TX = 1263; // TX
constexpr int ApplyButton = 1347; // &Apply
constexpr int Area = 1351; // Area
constexpr int Channel = 1352; // Channel
constexpr int From = 1353; // From
constexpr int To = 1354; // To
constexpr int Start = 1356; // Incept (the start of a range)
constexpr int ASC = 1358; // ASC
constexpr int DESC = 1359; // DESC
constexpr int Default = 1360; // Default
constexpr int OffsetFreq = 1361; // Offset Freq
constexpr int Plus = 1362; // Plus
constexpr int Minus = 1363; // Minus
constexpr int DECODE = 1364; // DECODE
constexpr int ENCODE = 1365; // ENCODE
constexpr int Interval = 1366; // Interval
constexpr int Random = 1367; // Random
constexpr int MoveChannelUp = 1400; // CH Up
constexpr int MoveChannelDown = 1401; // CH Down
constexpr int DeleteChannel = 1402; // CH Del
constexpr int CutStep = 5526; // Cut
constexpr int ImportCsvCaption = 5562; // Import CSV
constexpr int CloseBatchWindow = 5910; // Cl&ose (Alt+C is the Clone menu of the main window aro ...
constexpr int InsertRefusedLastProgrammed = 6407; // Channel 128 is programmed: inserting a chan ...
constexpr int SortCaption = 6420; // Sort Channels
constexpr int SortByLabel = 6421; // Sort &by:
constexpr int SortDescending = 6422; // &Descending
constexpr int SortSelectedOnly = 6423; // Only the &selected channels
constexpr int FindLabel = 6431; // &Look for (name, frequency or tone):
constexpr int FindNoMatch = 6432; // No channel matches "%1".
constexpr int FindFound = 6433; // Channel %1 matches "%2".
constexpr int DuplicatesCaption = 6440; // Duplicate Channels
constexpr int DuplicateFrequencies = 6441; // Same frequencies and tones: channels %1
constexpr int DuplicateNames = 6442; // Same name %1: channels %2
constexpr int NoDuplicates = 6443; // No two channels have the same frequencies and tones or the ...
constexpr int DuplicatesSelected = 6444; // The duplicate channels are selected in the grid.
constexpr int ImportPreviewFile = 7130; // %1: %2 rows, read as %3, fields separated by %4
constexpr int ImportByLocation = 7132; // By the file's &Location
constexpr int ImportInFileOrder = 7133; // In file &order from channel
constexpr int ImportOnlySelected = 7134; // Only the &selected rows
constexpr int ImportButton = 7135; // &Import
constexpr int ImportColumnLine = 7137; // Line
constexpr int ImportColumnResult = 7139; // Result
constexpr int ImportColumnDetails = 7140; // Details
constexpr int ImportTaken = 7141; // taken
constexpr int ImportChanged = 7142; // changed
constexpr int ImportRefused = 7143; // refused
constexpr int SeparatorTab = 7145; // Tab
constexpr int ImportPlacement = 7146; // Where the rows go:
constexpr int PasteRowsLost = 7147; // %1 of the rows pasted do not fit after channel 128 ...
constexpr int TxMovedToRaster = 7522; // Tx Freq moved to %1 to stay on the channel's raster
constexpr int PasteRowLost = 7520; // %1 of the rows pasted does not fit after channel 128 ...
constexpr int PasteSummary = 7148; // %1 channels pasted.
constexpr int PasteRefused = 7182; // Nothing was pasted: %1
constexpr int ImportCutNames = 7164; // Cu&t names longer than five characters

} // namespace TextId
