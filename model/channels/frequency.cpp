#include "model/channels/frequency.h"

#include <cstdlib>
#include <iterator>

namespace Frequency {
namespace {

// A MHz text is held as its value times 10^13, with twelve decimals kept. Digits beyond the
// twelfth only matter for breaking ties, so they survive as a "sticky" 1 in the thirteenth
// place: every tie of the 10 Hz, 2.5 kHz and 6.25 kHz rasters lies on a whole multiple of
// 10^-7 MHz, and the sticky value falls on the same side of each as the full text does.
constexpr qint64 Scale = 10'000'000'000'000;
constexpr qint64 F10Scale = Scale / PerMhz;
constexpr qint64 MaxWholeMhz = 100000;

// Reads the digits of a decimal text from position `i` on, as a whole part and twelve
// decimals; `sticky` tells whether a non-zero digit came after them.
struct DecimalDigits
{
    bool any = false;
    qint64 whole = 0;
    qint64 fraction = 0;
    bool sticky = false;

    static bool isDigit(QStringView text, qsizetype i)
    {
        return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
    }

    DecimalDigits(QStringView text, qsizetype i)
    {
        for (; isDigit(text, i); ++i) {
            any = true;
            whole = qMin(MaxWholeMhz + 1, whole * 10 + (text[i].unicode() - u'0'));
        }
        if (i >= text.size() || text[i] != u'.')
            return;
        // The place of each of the twelve decimals, from 10^12 down to 10.
        static constexpr qint64 places[] = {1'000'000'000'000, 100'000'000'000, 10'000'000'000,
            1'000'000'000, 100'000'000, 10'000'000, 1'000'000, 100'000, 10'000, 1'000, 100, 10};
        std::size_t decimal = 0;
        for (++i; isDigit(text, i); ++i) {
            any = true;
            const int digit = text[i].unicode() - u'0';
            if (decimal < std::size(places))
                fraction += digit * places[decimal++];
            else if (digit != 0)
                sticky = true;
        }
    }
};

qint64 scaledValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    const DecimalDigits digits(text, i);
    if (!digits.any)
        return 0;
    if (digits.whole > MaxWholeMhz)
        return (negative ? -1 : 1) * MaxWholeMhz * Scale;
    const qint64 value = digits.whole * Scale + digits.fraction + (digits.sticky ? 1 : 0);
    return negative ? -value : value;
}

// value / divisor rounded to the nearest integer; `halfToEven` picks the tie rule, otherwise
// halves go away from zero.
qint64 roundedQuotient(qint64 value, qint64 divisor, bool halfToEven)
{
    const qint64 magnitude = std::llabs(value);
    qint64 quotient = magnitude / divisor;
    const qint64 twiceRemainder = 2 * (magnitude % divisor);
    if (twiceRemainder > divisor || (twiceRemainder == divisor && (!halfToEven || quotient % 2)))
        ++quotient;
    return value < 0 ? -quotient : quotient;
}

qint64 nearestOnRaster(qint64 scaled, int unit)
{
    const qint64 step = unit * F10Scale;
    return roundedQuotient(scaled, step, false) * unit;
}

} // namespace

F10 f10FromText(QStringView mhzText)
{
    return roundedQuotient(scaledValue(mhzText), F10Scale, true);
}

// Written digit by digit from the right into one buffer: every Open and every read formats
// the 256 frequencies of the channel grid.
QString mhzText(F10 f10)
{
    char16_t text[32];
    qsizetype start = std::size(text);
    quint64 magnitude = f10 < 0 ? 0 - quint64(f10) : quint64(f10);
    for (int place = 0; place < 5; ++place, magnitude /= 10)
        text[--start] = char16_t(u'0' + magnitude % 10);
    text[--start] = u'.';
    do {
        text[--start] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (f10 < 0)
        text[--start] = u'-';
    return QString(
        reinterpret_cast<const QChar *>(text + start), qsizetype(std::size(text)) - start);
}

int compareWithMhz(QStringView mhzText, int mhz)
{
    const qint64 value = scaledValue(mhzText);
    const qint64 limit = mhz * Scale;
    return value < limit ? -1 : (value > limit ? 1 : 0);
}

QString roundFrequency(const QString &text, int gridCol, QStringView rowRxText)
{
    if (gridCol != 1 && gridCol != 2)
        return text;
    const qint64 scaled = scaledValue(text);
    const qint64 coarse = nearestOnRaster(scaled, CoarseUnit);
    const qint64 fine = nearestOnRaster(scaled, FineUnit);
    bool useCoarse = f10FromText(rowRxText) % CoarseUnit == 0;
    if (gridCol == 1)
        useCoarse = std::llabs(scaled - fine * F10Scale) >= std::llabs(scaled - coarse * F10Scale);
    return mhzText(useCoarse ? coarse : fine);
}

QString roundToUnit(const QString &text, int unit)
{
    return mhzText(nearestOnRaster(scaledValue(text), unit));
}

namespace {

// A decimal without the zeros that do not change its value.
QString canonicalDecimal(QString text)
{
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    while (text.size() > 1 && text.startsWith(u'0') && text.at(1) != u'.')
        text.remove(0, 1);
    return text;
}

} // namespace

bool sameDecimal(const QString &a, const QString &b)
{
    return canonicalDecimal(a) == canonicalDecimal(b);
}

} // namespace Frequency
