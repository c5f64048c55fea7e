#pragma once

// The numbered interface texts of data files, CSV, the YAML text, import and paste; the texts
// several parts of the program show are in text_ids.h.
namespace TextId {

constexpr int NotRegularFile = 5151; // Not a regular file: a data file can only replace a regul ...
constexpr int CsvNoHeader = 5542; // The file has no header line of a channel list.
constexpr int CsvRepeatedColumn = 5544; // The header names the %1 column twice.
constexpr int CsvRepeatedChannel = 5550; // the channel is already on line %1
constexpr int CsvUnknownValue = 5551; // not a value this column takes
constexpr int TextHeader = 5954; // ZR47 radio: every value as the windows show it.\nA key or ch ...
constexpr int TextProblemAt = 5955; // Line %1, column %2: %3
constexpr int TextRepeatedKey = 5956; // %1: given twice, first on line %2
constexpr int TextRepeatedChannel = 5957; // channel %1: given twice, first on line %2
constexpr int TextNotAValue = 5958; // %1: must be one value
constexpr int TextNotASection = 5959; // %1: must be a section of keys
constexpr int TextNotAList = 5960; // %1: must be a list
constexpr int TextNotAModel = 5961; // %1: "%2" is not a model number 0..15
constexpr int ImportLine = 7100; // Line %1
constexpr int ImportLineRange = 7101; // Lines %1-%2
constexpr int ImportRangeColumnProblem = 7103; // %1, %2: %3
constexpr int ImportMoreLines = 7105; // ... and %1 more lines
constexpr int CsvTooLarge = 7106; // The file is %1 bytes; a channel list is at most %2 bytes.
constexpr int CsvUnclosedQuote = 7107; // Line %1: a quoted field is not closed.
constexpr int CsvShortRow = 7108; // the row has %1 fields; the header has %2
constexpr int CsvTextAfterQuote = 7109; // a quoted field is followed by text
constexpr int ImportModeNotOnRadio = 7110; // the radio has only FM and NFM
constexpr int ImportNoFrequency = 7111; // the row has no frequency
constexpr int ImportRoundedTo = 7113; // rounded to %1
constexpr int ImportReceiveOnly = 7114; // receive only: the radio would transmit on it
constexpr int ImportUnknownDuplex = 7115; // not a Duplex of the format (+, -, split, off or empty)
constexpr int ImportTxRoundedTo = 7117; // TX rounded to %1
constexpr int ImportUnknownTone = 7118; // not a tone of the radio
constexpr int ImportUnknownCommentWord = 7119; // not a setting of the radio; not read
constexpr int ImportCommentDropped = 7120; // comment text the radio cannot keep; not read
constexpr int ImportNoChannelLeft = 7124; // no channel left after channel 128
constexpr int CsvTooManyRows = 7149; // The file has %1 rows; a channel list has at most %2.
constexpr int ImportNameMadeDistinct = 7160; // stored as %1 to tell it apart from another chann ...
constexpr int PasteChannelRange = 7181; // Channels %1-%2
constexpr int PasteTooLarge = 7183; // The pasted text has %1 characters; a channel list has at ...
constexpr int PasteNoSuchChannel = 7184; // There is no channel %1 to paste at: the channels are ...
constexpr int ImportNameNothingShown = 7350; // %1 has no characters the radio can show; stored ...
constexpr int PasteOutsideModelBand = 7351; // stored; outside the radio's band %1-%2 MHz: it wo ...
constexpr int FileLockedByAnotherSave = 7450; // %1 is being saved by another program, which has ...
constexpr int FileCannotBeLocked = 7451; // %1 cannot be locked for saving: %2. Nothing was saved.
constexpr int TextTooLarge = 7470; // The text is %1 bytes; a radio text is at most %2 bytes.
constexpr int TextSeveralDocuments = 7471; // a second YAML document begins here; a radio text i ...
constexpr int TextNewerFormat = 7472; // %1: the text is of format %2; this program reads format ...
constexpr int TextNotAFormat = 7473; // %1: "%2" is not a format number
constexpr int TextTabIndent = 7474; // a tab indents this line; YAML indents with spaces only
constexpr int ChoiceChannelFrequency = 7489; // a frequency %1-%2 MHz
constexpr int ImportGroupedRows = 7490; // %1 rows, %2: lines %3
constexpr int ImportGroupedRowsColumn = 7491; // %1 rows, %2: %3: lines %4
constexpr int PasteGroupedRows = 7492; // %1 rows, %2: channels %3
constexpr int PasteGroupedRowsColumn = 7493; // %1 rows, %2: %3: channels %4
constexpr int ImportFirstPlaces = 7494; // %1 ... (first %2)
constexpr int BackupReasonRead = 7614; // read
constexpr int BackupReasonBeforeWrite = 7615; // before write
constexpr int BackupReasonBeforeRestore = 7616; // before restore
constexpr int BackupReasonUnknown = 7617; // not recorded
constexpr int ImportNameBecame = 7161; // %1 -> %2
constexpr int ImportNamesShortened = 7162; // %1 names shortened to five characters: %2
constexpr int ImportNamesWithoutSpaces = 7163; // %1 names stored without their spaces: %2
constexpr int YamlKeyIndentedApart = 9301; // this line is indented differently ... keys
constexpr int YamlEntryIndentedApart = 9302; // this line is indented ... list entries
constexpr int YamlBraceNotClosed = 9303; // a "{" is not closed by a "}"
constexpr int YamlBracketNotClosed = 9304; // a "[" is not closed by a "]"
constexpr int YamlColonOutOfPlace = 9305; // a ":" where no key can begin: ...
constexpr int YamlEntryOutOfPlace = 9306; // a list entry ("- ") where a key was expected
constexpr int YamlCloserOutOfPlace = 9307; // a "]" or "}" that closes nothing
constexpr int YamlBadEscape = 9308; // an unknown escape in a double-quoted value: write a backs...
constexpr int YamlQuoteNotClosed = 9309; // a quoted value is not closed
constexpr int YamlUnknownAlias = 9310; // an alias (*name) names no anchor (&name) before it
constexpr int YamlNotValidHere = 9311; // the text is not valid YAML here
constexpr int TextTooManyValues = 9102; // The text holds more than %1 values; ...

} // namespace TextId
