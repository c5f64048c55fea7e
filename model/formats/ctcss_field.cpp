#include "model/formats/ctcss_field.h"

#include <charconv>
#include <cmath>
#include <iterator>

// from_chars and to_chars round correctly, as QString's conversions do, at a fraction of their
// cost; an import reads two tones a line.
std::optional<int> ctcssTenthsOfHertz(const QString &field)
{
    const QByteArray latin1 = field.toLatin1();
    const char *begin = latin1.constData();
    const char *end = begin + latin1.size();
    if (begin != end && *begin == '+')
        ++begin;
    double hz = 0;
    const auto parsed = std::from_chars(begin, end, hz);
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(hz) || hz < 0 || hz > 10000)
        return std::nullopt;
    char text[32];
    const auto written
        = std::to_chars(std::begin(text), std::end(text), hz, std::chars_format::fixed, 1);
    if (written.ec != std::errc())
        return std::nullopt;
    int tenths = 0;
    for (const char *c = text; c != written.ptr; ++c) {
        if (*c >= '0' && *c <= '9')
            tenths = tenths * 10 + (*c - '0');
    }
    return tenths;
}
