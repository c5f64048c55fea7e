#include "link/band_limits.h"

#include <QtGlobal>

namespace {

int bigEndian16(QByteArrayView bytes, qsizetype at)
{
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

bool BandLimits::contains(double mhz) const
{
    // Compared in whole 10 Hz so that a text such as "136.10000" meets a limit of 1361 exactly.
    const qint64 f = qRound64(mhz * 100000.0);
    const auto limit = [](int tenths) {
        return qint64(tenths) * 10000;
    };
    return f >= limit(lower1) && f <= limit(upper2) && (f <= limit(upper1) || f >= limit(lower2));
}
