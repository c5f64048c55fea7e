#pragma once

// The numbered interface texts of the test mode window; the texts several parts of the program
// show are in text_ids.h.
namespace TextId {

constexpr int TestFrequency = 1245; // Test Frequency
constexpr int RFHighPower = 1268; // RF High Power
constexpr int RFLowPower = 1269; // RF Low Power
constexpr int MaxDeviation = 1271; // Max Deviation
constexpr int Min = 1328; // Min
constexpr int Max = 1329; // Max
constexpr int CloseBatch = 1348; // &Close
constexpr int TestModeCaption = 1403; // Test Mode
constexpr int TuningItems = 1404; // Tuning Items
constexpr int RFMidPower = 1405; // RF Mid Power
constexpr int Deviation = 1406; // Deviation
constexpr int Data = 1407; // Data
constexpr int RunButton = 1408; // &Run
constexpr int DataSlider = 5300; // Data slider
constexpr int DataUpDown = 5301; // Data up-down
constexpr int RadioLeftTestMode = 5901; // The radio on %1 stopped answering. It has been taken ...
constexpr int RadioStillInTestMode = 5902; // The radio on %1 stopped answering and could not be ...

} // namespace TextId
