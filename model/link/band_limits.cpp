/*
 * Turns the identification reply's four big-endian limits into numbers and back, and tests
 * frequencies against them. Reading and building share LimitsAt, so a reply built here parses to
 * the same limits as long as they fit 16 bits.
 */
#include "model/link/band_limits.h"

#include "model/link/clone_protocol.h"

#include <QString>
#include <QtGlobal>

namespace {

// Counted from 0, so this is byte 11 of the reply; the model fills the bytes between the
// acknowledge and here.
constexpr qsizetype LimitsAt = 10;
constexpr qsizetype ModelLength = LimitsAt - 1;

int bigEndian16(QByteArrayView bytes, qsizetype at)
{
    // The casts stop a byte above 0x7F from being sign-extended. Bytes 0x05 0x50 give 1360, which
    // is 136.0 MHz.
    return static_cast<quint8>(bytes[at]) << 8 | static_cast<quint8>(bytes[at + 1]);
}

} // namespace

std::optional<BandLimits> BandLimits::fromIdentification(QByteArrayView reply)
{
    if (reply.size() < CloneProtocol::IdentificationReplyLength)
        return std::nullopt;
    return BandLimits {bigEndian16(reply, LimitsAt), bigEndian16(reply, LimitsAt + 2),
        bigEndian16(reply, LimitsAt + 4), bigEndian16(reply, LimitsAt + 6)};
}

QByteArray BandLimits::identificationReply(QByteArrayView model) const
{
    QByteArray reply(1, CloneProtocol::Ack);
    reply.append(model.first(qMin(model.size(), ModelLength)));
    // Pads a short model with zeros so that the limits start at LimitsAt whatever its length.
    reply.append(LimitsAt - reply.size(), '\0');
    for (int limit : {lower1, upper1, lower2, upper2}) {
        reply.append(static_cast<char>(limit >> 8 & 0xFF));
        reply.append(static_cast<char>(limit & 0xFF));
    }
    return reply;
}

bool BandLimits::contains(Frequency::F10 f) const
{
    const auto limit = [](int tenths) {
        return Frequency::F10(tenths) * (Frequency::PerMhz / 10);
    };
    // All four limits are inclusive. With 136-174 and 400-480 MHz, 300 MHz passes the outer two
    // tests but is neither at most 174 nor at least 400, so it is rejected.
    return f >= limit(lower1) && f <= limit(upper2) && (f <= limit(upper1) || f >= limit(lower2));
}

QString BandLimits::text() const
{
    const auto mhz = [](int tenths) {
        return QString::number(tenths / 10.0, 'f', 1);
    };
    return QStringLiteral("%1-%2 MHz, %3-%4 MHz")
        .arg(mhz(lower1), mhz(upper1), mhz(lower2), mhz(upper2));
}
