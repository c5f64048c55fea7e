#pragma once

#include "model/channels/frequency.h"

#include <QString>
#include <optional>

// The frequency bounds of every frequency box and cell: a frequency outside checkLow..checkHigh
// MHz is out of range and becomes the nearer of low and high. A model change and every clone
// session set them back to the radio's whole span.
struct FrequencyLimits
{
    static constexpr int LowestMhz = 100;
    static constexpr int HighestMhz = 550;

    int checkLow = LowestMhz;
    int checkHigh = HighestMhz;
    int low = LowestMhz;
    int high = HighestMhz;

    // The limit, in MHz with five decimals, that a frequency text beyond the checked range
    // becomes; nothing for a text within it.
    std::optional<QString> clamped(const QString &text) const;
    QString lowText() const;

    bool operator==(const FrequencyLimits &) const = default;
};

// Whether a frequency lies inside the band of a radio model, its edges included: a channel
// outside it is written to that radio as empty.
bool insideModelBand(int model, Frequency::F10 frequency);
