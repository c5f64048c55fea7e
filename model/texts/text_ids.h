#pragma once

// The numbered interface texts by name: the id of each message in resources/translations.
// Code asks for a text only through these names. This file names the texts several parts of
// the program show; a text only one part shows is named in that part's file beside it
// (channel_window_text_ids.h ...), so that a new text rebuilds only the files that show it.
namespace TextId {

constexpr int KeyAssignmentCaption = 1102; // Key Assignment
constexpr int Write = 1117; // Write
constexpr int RxFreqColumn = 1121; // Rx Freq
constexpr int TxFreqColumn = 1122; // Tx Freq
constexpr int DecodeColumn = 1123; // Dec.
constexpr int EncodeColumn = 1124; // Enc.
constexpr int TxPowerColumn = 1127; // TX Power
constexpr int BandwidthColumn = 1128; // W/N
constexpr int BclColumn = 1129; // BCL
constexpr int BeatShiftColumn = 1131; // Beat Shift
constexpr int ScanAddColumn = 1132; // Scan Add
constexpr int CloseButton = 1135; // &Close
constexpr int NoneTone = 1137; // None
constexpr int Wide = 1145; // Wide
constexpr int Narrow = 1146; // Narrow
constexpr int High = 1147; // High
constexpr int Low = 1148; // Low
constexpr int On = 1149; // On
constexpr int Off = 1150; // Off
constexpr int OkButton = 1156; // &OK
constexpr int CancelButton = 1157; // &Cancel
constexpr int SquelchLevel = 1161; // SQ Level
constexpr int VoiceAnnounce = 1163; // Voice Announce
constexpr int BatterySave = 1164; // Battery Save
constexpr int Beep = 1165; // Beep
constexpr int VoxGainLevel = 1173; // VOX Gain Level
constexpr int VoxDelayTime = 1174; // VOX Delay Time[s]
constexpr int VoxInhibitOnReceive = 1177; // VOX inhibit on Receive
constexpr int English = 1181; // English
constexpr int Chinese = 1182; // Chinese
constexpr int Scan = 1195; // Scan
constexpr int IncorrectFileType = 1319; // Incorrect File Type.
constexpr int FrequencyIsOutOfRange = 1321; // Frequency is out of range.
constexpr int BatchChannelEdit = 1346; // Batch ChannelEdit
constexpr int NameColumn = 1349; // Name
constexpr int Freq = 1355; // Freq
constexpr int Step = 1357; // Step
constexpr int Model = 1369; // Model
constexpr int Frequency = 1370; // Frequency
constexpr int OptionalFeaturesCaption = 1371; // Optional Features
constexpr int VoxColumn = 1382; // VOX
constexpr int OptionColumn = 1383; // OPTION
constexpr int TOT = 1386; // TOT
constexpr int AutoPowerOff = 1390; // APO[H]
constexpr int ChannelDisplay = 1391; // Channel Dis.
constexpr int Alias = 1398; // Alias
constexpr int Mid = 1399; // Mid
constexpr int WorkMode = 1499; // Work Mode
constexpr int PowerOnDisplay = 1500; // PowOn Dis.
constexpr int PowerOnPassword = 1544; // PowOn Password
constexpr int NonstandardTone = 1604; // Nonstandard CTS/DCS
constexpr int NonstandardToneInvalid = 1605; // Nonstandard CTS/DCS is invalid,Please set Nonsta ...
constexpr int CannotOpenPort = 1607; // Cannot Open Communication Port.
constexpr int RadioDoesNotAnswer = 5002; // The radio on %1 does not answer.
constexpr int PdfNotWritten = 5004; // The PDF file could not be written.
constexpr int UnknownSettingsKey = 5101; // %1: unknown key
constexpr int NotAListEntry = 5102; // %1: "%2" is not an entry of its list
constexpr int CannotBeTyped = 5104; // %1: "%2" cannot be typed into this box
constexpr int NotAValidValue = 5105; // %1: "%2" is not a valid value
constexpr int ChannelsOutsideBands = 5152; // Programmed channels outside the radio's bands (%2) ...
constexpr int EditMenu = 5500; // &Edit
constexpr int MenuCut = 5503; // Cu&t
constexpr int MenuCopy = 5504; // &Copy
constexpr int MenuPaste = 5505; // &Paste
constexpr int EditChannelStep = 5521; // Edit channel %1 %2
constexpr int PasteStep = 5525; // Paste
constexpr int ImportCsvStep = 5528; // Import CSV
constexpr int NotAFrequency = 5533; // not a frequency
constexpr int UserToneNotSet = 5535; // user tone not set
constexpr int CsvNotAChannel = 5549; // not a channel 1..128
constexpr int CsvImportedWithProblems = 5554; // %1 channels imported. These fields were not taken:
constexpr int CsvExported = 5555; // %1 channels exported.
constexpr int ExportCsvCaption = 5563; // Export CSV
constexpr int RecordAndField = 5603; // %1: %2
constexpr int VerifyFailed = 5614; // Verify could not read the radio back; what it holds is not ...
constexpr int BackupFailed = 5630; // The backup of this read could not be saved: %1
constexpr int PortDeviceColumn = 5650; // Device
constexpr int PortDescriptionColumn = 5651; // Description
constexpr int PortUsbIdColumn = 5653; // USB vendor:product
constexpr int PortSerialNumberColumn = 5654; // Serial number
constexpr int PortLost = 5707; // %1 disappeared during the session: the adapter was unplugged o ...
constexpr int PortNumberColumn = 5710; // Port
constexpr int PortStatusColumn = 5711; // Status
constexpr int PortStablePathColumn = 5712; // Stable name
constexpr int PortStatusCannotOpen = 5716; // cannot be opened
constexpr int MenuSortChannels = 6410; // &Sort Channels...
constexpr int MenuInsertChannel = 6411; // &Insert Channel
constexpr int MenuDeleteAndClose = 6412; // &Delete and Close Gap
constexpr int MenuClearChannels = 6414; // C&lear Channels
constexpr int MenuFind = 6415; // &Find...
constexpr int MenuFindNext = 6416; // Find &Next
constexpr int MenuFindPrevious = 6417; // Find Pre&vious
constexpr int FindCaption = 6430; // Find Channel
constexpr int ImportZeroBased = 7131; // The file numbers its channels from 0: Location 0 goes t ...
constexpr int ImportCounts = 7136; // Rows: %1 taken, %2 changed, %3 refused.
constexpr int ImportColumnChannel = 7138; // Channel
constexpr int ImportNoLocation = 7144; // The file has no Location column: rows go in file order.
constexpr int CsvWouldReplaceDataFile = 7300; // %1 is the data file being exported; choose anot ...

} // namespace TextId
