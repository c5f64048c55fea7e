/*
 * Builds the choices of each settings list in the requested language, from table texts, number
 * ranges and fixed labels. The order of the entries is set here and is the same in every language,
 * so code that works with an entry's index depends on it.
 */
#include "settings/option_lists.h"

#include "core/text_table.h"

namespace OptionLists {
namespace {

// Keys passed to the text table; they must match its numbering. The enum is unscoped so that they
// convert to int without a cast.
enum TextId : int {
    On = 1149,
    Off = 1150,
    Seconds = 1387,
    Minutes = 1388,
    Hours = 1394,
    TimeOperation = 1392,
    CarrierOperation = 1393,
    ChannelNo = 1487,
    Freq = 1355,
    Name = 1349,
    Alias = 1398,
    Frequency = 1370,
    DisInformation = 1545,
    BattVoltage = 1480,
    Low = 1148,
    Mid = 1399,
    High = 1147,
    Wide = 1145,
    Narrow = 1146,
};

// "Off", then first..last joined with a unit text ("1m" .. "7m").
QStringList offThenNumbers(const TextTable &t, int language, int first, int last, int unitId)
{
    // Off takes index 0, so with first = 1 the index equals the number: 1 to 7 gives eight
    // entries, with 7 at index 7.
    QStringList entries {t.text(Off, language)};
    for (int n = first; n <= last; ++n)
        entries.append(QString::number(n) + t.text(unitId, language));
    return entries;
}

// Without Off the index starts at first: in 1 to 8, index 0 reads "1", whereas in 0 to 9 index and
// text agree.
QStringList numbers(int first, int last, const QString &suffix = {})
{
    QStringList entries;
    for (int n = first; n <= last; ++n)
        entries.append(QString::number(n) + suffix);
    return entries;
}

} // namespace

QStringList entries(const TextTable &t, int language, List list)
{
    const auto text = [&](int id) {
        return t.text(id, language);
    };
    // Each case returns, so a new list needs its own case here or it falls through to the empty
    // result.
    switch (list) {
    case List::BatterySave:
    case List::Beep:
    case List::Voice:
        return {text(Off), text(On)};
    case List::Tot:
        return offThenNumbers(t, language, 1, 7, Minutes);
    case List::ScanMode:
        return {text(CarrierOperation), text(TimeOperation)};
    case List::Apo:
        return offThenNumbers(t, language, 1, 15, Hours);
    case List::WorkMode:
        return {text(ChannelNo), text(ChannelNo) + u'+' + text(Freq),
            text(ChannelNo) + u'+' + text(Name), text(Freq)};
    case List::VoxGain:
        return numbers(1, 8);
    case List::VoxDelay:
        return numbers(1, 4, text(Seconds));
    case List::ChannelDisplay:
        return {text(Alias), text(Frequency)};
    case List::PowerOnDisplay:
        return {text(Off), text(DisInformation), text(BattVoltage)};
    case List::Power:
        return {text(Low), text(Mid), text(High)};
    case List::Bandwidth:
        return {text(Wide), text(Narrow)};
    case List::Step:
        // Literal labels, the same in every language; the steps are uneven, so they cannot come
        // from numbers().
        return {u"2.5K"_qs, u"5K"_qs, u"6.25K"_qs, u"10K"_qs, u"12.5K"_qs, u"25K"_qs, u"37.5K"_qs,
            u"50K"_qs};
    case List::Squelch:
        return numbers(0, 9);
    }
    // Reached only by a value that matches no case.
    return {};
}

} // namespace OptionLists
