#pragma once

// The numbered interface texts of the radio settings and their script; the texts several parts of
// the program show are in text_ids.h.
namespace TextId {

constexpr int Mode = 1178; // Mode
constexpr int Password = 1325; // PassWord:
constexpr int SecondsUnit = 1387; // s
constexpr int MinutesUnit = 1388; // m
constexpr int TimeOperation = 1392; // Time Operation
constexpr int CarrierOperation = 1393; // Carrier Operation
constexpr int HoursUnit = 1394; // H
constexpr int FMRadio = 1450; // FM Radio
constexpr int FlashLight = 1456; // FlashLight
constexpr int Current = 1468; // Current
constexpr int TXCTCSS = 1469; // TX-CTCSS
constexpr int RXCTCSS = 1470; // RX-CTCSS
constexpr int BattVoltage = 1480; // Batt Voltage
constexpr int ChannelNumber = 1487; // Channel-No.
constexpr int ChangeABFreq = 1543; // Change A/B Freq
constexpr int DisplayInformation = 1545; // Dis. Information
constexpr int ScanAddDelete = 5100; // Scan Add Delete
constexpr int NotOnOrOff = 5103; // %1: the value must be on or off
constexpr int StoredWithoutBeingGiven = 7487; // %1: stored as "%2" (was "%3")
constexpr int ScanModeCaption = 8601; // ScanMode

} // namespace TextId
