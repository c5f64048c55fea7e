#pragma once

// The numbered interface texts of the main window, its menus, files and the about box; the texts
// several parts of the program show are in text_ids.h.
namespace TextId {

constexpr int MenuFile = 1001; // &File
constexpr int MenuNew = 1002; // &New
constexpr int MenuOpen = 1003; // &Open
constexpr int MenuSave = 1004; // &Save
constexpr int MenuSaveAs = 1005; // Save &As
constexpr int MenuPrint = 1006; // &Print
constexpr int MenuPrintPreview = 1007; // Print Pre&view
constexpr int MenuExit = 1008; // E&xit
constexpr int MenuChannelInformation = 1012; // &Channel Information
constexpr int MenuOptionalFeatures = 1013; // &Optional Features
constexpr int MenuKeyAssignment = 1014; // &Key Assignment
constexpr int MenuProgram = 1020; // &Program
constexpr int MenuReadFromRadio = 1021; // &Read from Radio
constexpr int MenuWriteToRadio = 1022; // &Write to Radio
constexpr int MenuTestMode = 1023; // &Test Mode
constexpr int MenuSetup = 1027; // &Setup
constexpr int MenuCommunicationPort = 1028; // &Communication Port
constexpr int MenuLanguageSetup = 1029; // &Language Setup
constexpr int MenuClone = 1040; // &Clone
constexpr int MenuHelp = 1041; // &Help
constexpr int MenuAbout = 1043; // &About...
constexpr int New = 1112; // New
constexpr int Open = 1113; // Open
constexpr int Save = 1114; // Save
constexpr int Print = 1115; // Print
constexpr int About = 1118; // About
constexpr int FileModifiedSaveNow = 1320; // File has been modified, save it now?
constexpr int AllDataWillBeCleared = 1322; // All data will be cleared.
constexpr int Software = 1335; // Software
constexpr int VersionPrefix = 1336; // Version
constexpr int Released = 1337; // Released
constexpr int Copyright = 1338; // Copyright
constexpr int AllRightsReserved = 1339; // All rights reserved.
constexpr int ModelInformationCaption = 1368; // Model Information
constexpr int MenuExportPdf = 5003; // Export P&DF...
constexpr int MenuUndo = 5501; // &Undo
constexpr int MenuRedo = 5502; // &Redo
constexpr int MenuSelectAll = 5506; // Select &All
constexpr int MenuImportCsv = 5507; // &Import CSV...
constexpr int MenuExportCsv = 5508; // &Export CSV...
constexpr int MenuRecentFiles = 5509; // Recent &Files
constexpr int UndoStep = 5510; // &Undo %1
constexpr int RedoStep = 5511; // &Redo %1
constexpr int Undo = 5512; // Undo
constexpr int Redo = 5513; // Redo
constexpr int CsvFilesFilter = 5540; // CSV Files (*.csv)
constexpr int CsvFileRefused = 5547; // The file was not imported: %1
constexpr int RecentFileMissing = 5560; // %1 no longer exists; it was removed from the recent f ...
constexpr int NoRecentFiles = 5561; // (none)
constexpr int MenuOpenBackup = 5631; // Open &Backup...
constexpr int OpenBackupCaption = 5632; // Open Backup
constexpr int PdfWritten = 5900; // The PDF file was written:\n%1
constexpr int ClearRecentFiles = 5903; // &Clear List
constexpr int MenuBatchEdit = 5904; // &Batch ChannelEdit
constexpr int MenuNonstandardTone = 5905; // &Nonstandard CTS/DCS
constexpr int MenuModel = 5906; // &Model Information
constexpr int MenuExportText = 5950; // Export as &Text...
constexpr int MenuImportText = 5951; // I&mport Text...
constexpr int TextFilesFilter = 5953; // YAML Files (*.yaml *.yml)
constexpr int TextImportChanges = 5962; // Importing this text changes:
constexpr int TextStoredOtherwise = 7488; // These values are stored otherwise than the text ...
constexpr int TextImportChangesNothing = 5963; // Importing this text changes nothing.
constexpr int TextNotImported = 5964; // The text was not imported: %1
constexpr int TextExported = 5965; // The radio was exported as text.
constexpr int MenuCompactChannels = 6413; // Co&mpact Channels
constexpr int MenuDuplicates = 6418; // Duplicate C&hannels
constexpr int FileChangedOnDisk = 7301; // %1 has been changed on disk since it was opened or sa ...
constexpr int RecoveryQuestion = 7460; // The program ended without saving the changes to %1. ...
constexpr int RecoveryLastChangeTorn = 7461; // The last change was cut short when the program ...
constexpr int RecoveryAsNewDocument = 7462; // %1 was changed or removed after these changes ...
constexpr int RecoveryStep = 7463; // Restore Unsaved Changes
constexpr int MenuReadBeforeWrite = 7623; // &Read the Radio Before Writing
constexpr int MenuRestore = 7630; // Re&store What the Radio Held...
constexpr int RestoreButton = 7631; // &Restore to Radio...
constexpr int MemoryMapHowToOpen = 7521; // Memory map (the radio's bytes): %1 on CH Del ...
constexpr int DataWillBeClearedContinue = 10000; // Datas will be Cleared,continue?

} // namespace TextId
