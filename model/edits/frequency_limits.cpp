/*
 * Turns frequency texts beyond the checked range into the text of the nearer limit, and tests
 * numeric frequencies against a model's band; the edges count as inside in both.
 */
#include "model/edits/frequency_limits.h"

#include "model/channels/frequency.h"
#include "model/image/radio_model.h"

namespace {

QString mhzText(int mhz)
{
    return Frequency::mhzText(Frequency::F10(mhz) * Frequency::PerMhz);
}

} // namespace

std::optional<QString> FrequencyLimits::clamped(const QString &text) const
{
    if (Frequency::compareWithMhz(text, checkHigh) > 0)
        return mhzText(high);
    if (Frequency::compareWithMhz(text, checkLow) < 0)
        return mhzText(low);
    return std::nullopt;
}

QString FrequencyLimits::lowText() const
{
    return mhzText(low);
}

bool insideModelBand(int model, Frequency::F10 frequency)
{
    // A frequency counts in units of 10 Hz, so 136 MHz compares as 13,600,000.
    constexpr Frequency::F10 UnitsPerMhz = 100'000;
    const auto [low, high] = RadioModel::bandMhz(model);
    return frequency >= low * UnitsPerMhz && frequency <= high * UnitsPerMhz;
}
