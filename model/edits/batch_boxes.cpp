/*
 * Applies the input rules of the batch edit boxes to plain text, without keeping any state between
 * calls. A typed key is filtered by takenKey(), the resulting text may be capped by changedText(),
 * and validated() then gives the final form, after which settleRange() puts the two range boxes in
 * order. Half-typed text is tolerated until validation, so changedText() enforces upper bounds
 * alone.
 */
#include "model/edits/batch_boxes.h"

#include "model/channels/channel_name.h"
#include "model/channels/frequency.h"
#include "model/edits/app_state.h"
#include "model/image/image_map.h"
#include "model/texts/lenient_number.h"

#include <algorithm>
#include <cmath>

namespace BatchBoxes {
namespace {

constexpr int LastChannel = ImageMap::ChannelCount;
constexpr int FrequencyLength = 9;
constexpr int StepLength = 6;
constexpr int RangeLength = 3;
constexpr int IntervalLength = 2;
constexpr int RxColumn = 1;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool takesNameKey(QChar c)
{
    return isDigit(c) || (c >= u'A' && c <= u'Z') || QStringView(u" %+-/=[]").contains(c);
}

QChar upperAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

// The largest value a box takes more digits for.
int keyLimit(Box box)
{
    switch (box) {
    case Box::Range:
        return LastChannel;
    case Box::Step:
        return MaxStepKhz;
    case Box::Interval:
        return MaxInterval;
    default:
        return 0;
    }
}

QString wrappedCount(int value, int low, int high)
{
    if (value < low)
        return QString::number(high);
    if (value > high)
        return QString::number(low);
    return QString::number(value);
}

// Caps the step, rounds it as a frequency in MHz and converts back: 12.5 kHz goes in as
// 0.012500000 MHz, and 1250 units of 10 Hz come out as "12.5".
QString validatedStep(const QString &text)
{
    const double khz = std::min(leadingNumber(text), double(MaxStepKhz));
    const QString rounded
        = Frequency::roundFrequency(QString::number(khz / 1000.0, 'f', 9), RxColumn, QStringView());
    const Frequency::F10 f10 = Frequency::f10FromText(rounded);
    return QString::number(double(f10) / 100.0); // 10 Hz units to kHz
}

} // namespace

int maxLength(Box box)
{
    switch (box) {
    case Box::Range:
        return RangeLength;
    case Box::Step:
        return StepLength;
    case Box::Interval:
        return IntervalLength;
    case Box::Name:
        return ChannelName::MaxLength;
    default:
        return FrequencyLength;
    }
}

int wholeValue(const QString &text)
{
    // Cuts the fraction off toward zero, so "12.7" is 12. The bounds come before the cast, because
    // converting a double outside the int range is undefined.
    return static_cast<int>(std::clamp(std::trunc(leadingNumber(text)), -1e6, 1e6));
}

QChar takenCharacter(Box box, QChar c)
{
    switch (box) {
    case Box::Name: {
        const QChar upper = upperAscii(c);
        return takesNameKey(upper) ? upper : QChar();
    }
    case Box::Frequency:
    case Box::Offset:
    case Box::Step:
        return isDigit(c) || c == u'.' ? c : QChar();
    case Box::Range:
    case Box::Interval:
        return isDigit(c) ? c : QChar();
    }
    return QChar();
}

QChar takenKey(Box box, QChar key, const QString &text, bool selected)
{
    const QChar taken = takenCharacter(box, key);
    const int limit = keyLimit(box);
    // A selection lets a key into a full box, since typing replaces the selected text.
    if (box == Box::Name && text.size() >= ChannelName::MaxLength && !selected)
        return QChar();
    // Judges the text before the key: "128" is not past 128, so another digit passes here and the
    // capping is left to changedText().
    if (limit > 0 && leadingNumber(text) > limit)
        return QChar();
    return taken;
}

std::optional<QString> arrowText(Box box, const QString &text, bool up)
{
    // Up from "1" in a range box gives 0 and wraps to 128; Down from "20" in an interval box gives
    // 21 and wraps to 0.
    const int value = wholeValue(text) + (up ? -1 : 1);
    if (box == Box::Range)
        return wrappedCount(value, 1, LastChannel);
    if (box == Box::Interval)
        return wrappedCount(value, 0, MaxInterval);
    return std::nullopt;
}

QString beforeKeyText(Box box, const QString &text)
{
    // An empty box stays empty; converting it would put a "0" before the typed key.
    if ((box != Box::Range && box != Box::Interval) || text.isEmpty())
        return text;
    return QString::number(wholeValue(text));
}

QString changedText(Box box, const QString &text)
{
    switch (box) {
    case Box::Range:
        // Rewrites even a value within bounds, so "007" becomes "7", while "0" is left for
        // validated() to raise to 1.
        return text.isEmpty() ? text : QString::number(std::min(wholeValue(text), LastChannel));
    case Box::Step:
        return leadingNumber(text) > MaxStepKhz ? QString::number(MaxStepKhz) : text;
    case Box::Interval:
        return wholeValue(text) > MaxInterval ? QString::number(MaxInterval) : text;
    default:
        return text;
    }
}

Validated validated(Box box, const QString &text, const AppState &state)
{
    switch (box) {
    case Box::Range: {
        const int value = wholeValue(text);
        return {QString::number(value < 1 ? 1 : std::min(value, LastChannel))};
    }
    case Box::Frequency:
        if (const auto limit = state.limits.clamped(text))
            return {*limit, true};
        return {Frequency::roundFrequency(text, RxColumn, QStringView())};
    case Box::Offset: {
        // Checked after rounding: 99.999 would otherwise become the refused 100.00000.
        const QString rounded = Frequency::roundFrequency(text, RxColumn, QStringView());
        // 500 units of 10 Hz are 5 kHz, so a refused offset becomes 99.99500.
        if (Frequency::compareWithMhz(rounded, MaxOffsetMhz) >= 0)
            return {Frequency::mhzText(MaxOffsetMhz * Frequency::PerMhz - 500), true};
        return {rounded};
    }
    case Box::Step:
        return {validatedStep(text)};
    case Box::Interval:
        return {QString::number(std::clamp(wholeValue(text), 0, MaxInterval))};
    case Box::Name:
        return {text};
    }
    return {text};
}

void settleRange(QString &first, QString &last, bool firstEdited)
{
    // With 50 and 20, editing the first gives 50 and 50, editing the last gives 20 and 20. The
    // text itself is copied, so the edited box has to be validated beforehand.
    if (wholeValue(first) <= wholeValue(last))
        return;
    if (firstEdited)
        last = first;
    else
        first = last;
}

} // namespace BatchBoxes
