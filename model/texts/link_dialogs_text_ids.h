#pragma once

// The numbered interface texts of the port, read, write and backup dialogs; the texts several
// parts of the program show are in text_ids.h.
namespace TextId {

constexpr int ReadDataFromRadio = 1246; // Read data from radio
constexpr int WriteDataToRadio = 1247; // Write data to radio
constexpr int CommunicationPortCaption = 1248; // Communication Port
constexpr int ComPrefix = 1249; // COM
constexpr int CheckConnectionRetry = 1331; // Check Connection. Retry or Cancel?
constexpr int ReadingCompleted = 1332; // Reading completed!
constexpr int WritingCompleted = 1333; // Writing completed!
constexpr int DoYouWishToContinue = 1606; // Do you wish to continue?
constexpr int ErrorTitle = 1608; // Error
constexpr int VerifyAfterWrite = 5610; // &Verify after writing
constexpr int VerifyingCaption = 5613; // Verifying
constexpr int VerifyFailedHeading = 7305; // Verify failed!
constexpr int RetryWritesAgain = 7306; // Retry writes the radio again.
constexpr int RetryOrCancel = 7607; // Retry or Cancel?
constexpr int ReadingBeforeWriteCaption = 7620; // Reading the radio before writing
constexpr int RestoreQuestion = 7632; // Write the backup of %1 back to the radio?
constexpr int RestoringCompleted = 7633; // Restoring completed!
constexpr int RestoreOffered = 7635; // Clone > Restore What the Radio Held writes back what the ...
constexpr int BackupNotReadable = 7636; // The backup %1 cannot be opened: %2
constexpr int NothingWrittenWithoutBackup = 7637; // Nothing was written: the radio is written o ...

} // namespace TextId
