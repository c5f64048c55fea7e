#pragma once

#include <QString>
#include <array>

// What the optional features dialog shows for one VFO: list positions, a tone table index per
// tone list and the text of the frequency box.
struct VfoValues
{
    QString frequency; // MHz text; empty: the VFO has no frequency
    int step = 5; // position in the step list, -1 for no selection (the stored step stays)
    int power = 2; // 0 Low, 1 Mid, 2 High
    int txTone = 0; // tone table index, 0 for none
    int rxTone = 0;
    int bandwidth = 0; // 0 Wide, 1 Narrow
    int squelch = 5; // 0..9

    bool operator==(const VfoValues &) const = default;
};

// Every radio-wide option of the optional features dialog as plain values: list positions,
// check states and box texts. The option layout moves them between the image and this form;
// the dialog and zr47ctl only show and change them.
struct OptionValues
{
    int batterySave = 1; // 0 Off, 1 On
    int timeOutTimer = 3; // 0 Off, 1..7 minutes
    int scanMode = 1; // 0 Carrier Operation, 1 Time Operation
    int beep = 1; // 0 Off, 1 On
    int voice = 1; // 0 Off, 1 On
    int autoPowerOff = 0; // 0 Off, 1..15 hours
    int workMode = 0; // Channel-No., +Freq, +Name, Freq
    int voxGain = 2; // level - 1
    int voxDelay = 1; // seconds - 1
    int channelDisplay = 1; // 0 Alias, 1 Frequency
    bool voxInhibit = true;
    int powerOnDisplay = 0; // 0 Off, 1 message, 2 battery voltage, -1 no selection
    QString message;
    bool passwordOn = false;
    QString password;
    std::array<VfoValues, 2> vfo;

    bool operator==(const OptionValues &) const = default;
};
