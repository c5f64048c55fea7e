#pragma once

// The numbered interface texts of the command line; the texts several parts of the program show
// are in text_ids.h.
namespace TextId {

constexpr int NothingWrittenUseForce = 5153; // Nothing was written to the radio. Add --force to ...
constexpr int CsvImported = 5553; // %1 channels imported.
constexpr int FleetPortColumn = 5660; // Port
constexpr int FleetResultColumn = 5661; // Result
constexpr int FleetVerifyColumn = 5662; // Verify
constexpr int FleetWritten = 5663; // written
constexpr int FleetFailed = 5664; // failed
constexpr int FleetVerifyClean = 5665; // clean
constexpr int FleetVerifyDifferences = 5666; // differs: %1
constexpr int FleetVerifyNotRun = 5667; // not run
constexpr int FleetFailedPorts = 5668; // The write failed on: %1
constexpr int VerifyDifferencesOn = 5669; // The radio on %1 holds other data than was written.
constexpr int NoSerialDevices = 5708; // No serial device is present. Plug in the programming ca ...
constexpr int FileChangedMeanwhile = 7302; // %1 was changed by another program meanwhile; it wa ...
constexpr int PortGivenTwice = 7303; // %1 and %2 are the same device: give each radio once.
constexpr int VerifyFailedOn = 7308; // Verify failed on %1: the radio does not hold what was wr ...
constexpr int BackupFileColumn = 7618; // File
constexpr int BackupOfRadioKept = 7624; // %1: the radio was read first and kept as %2
constexpr int CableAdaptersToWrite = 8460; // Writing to the programming cable adapters ...
constexpr int NoCableAdapters = 8461; // No USB serial adapter of a programming cable ...
constexpr int UnknownLanguage = 9300; // --lang %1: no such language. The languages present: %2.

} // namespace TextId
