/*
 * Takes two bands' limits from bytes 10 to 17 of a reply and tests frequencies against them.
 */
#include "link/band_limits.h"

#include <QtGlobal>

namespace {

int bigEndian16(QByteArrayView bytes, qsizetype at)
{
    // The unsigned casts keep bytes from 0x80 up positive: 0x05, 0xA0 gives 1440.
    return static_cast<quint8>(bytes[at]) << 8 | static_cast<quint8>(bytes[at + 1]);
}

} // namespace

std::optional<BandLimits> BandLimits::fromIdentification(QByteArrayView reply)
{
    if (reply.size() < 18)
        return std::nullopt;
    return BandLimits {bigEndian16(reply, 10), bigEndian16(reply, 12), bigEndian16(reply, 14),
        bigEndian16(reply, 16)};
}

bool BandLimits::contains(Frequency::F10 f) const
{
    // 1440 tenths become 144 MHz.
    const auto limit = [](int tenths) {
        return Frequency::F10(tenths) * (Frequency::PerMhz / 10);
    };
    return f >= limit(lower1) && f <= limit(upper2) && (f <= limit(upper1) || f >= limit(lower2));
}
