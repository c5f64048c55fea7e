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
constexpr int WriteStoppedPartWay = 7304; // The write stopped after %1 of %2 steps: the radio n ...
constexpr int VerifyFailedHeading = 7305; // Verify failed!
constexpr int RetryWritesAgain = 7306; // Retry writes the radio again.

} // namespace TextId
