/*
 * Tests a text against checkLow and checkHigh but answers with low or high; a text equal to a
 * bound passes, so with the defaults 550 stays and 600 becomes 550.
 */
#include "model/edits/frequency_limits.h"

#include "model/channels/frequency.h"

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
