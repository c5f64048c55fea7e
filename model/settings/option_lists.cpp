/*
 * Builds the texts of each option list from the text table, so that an entry's index is the number
 * the option values hold. Callers name a list and a language and get the entries built anew on
 * each call. The table of general lists ties a script key to its list and to the OptionValues
 * member that holds the position. Reordering entries therefore changes what a stored position
 * means.
 */
#include "model/settings/option_lists.h"

#include "model/texts/settings_text_ids.h"
#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

namespace OptionLists {
namespace {

// "Off", then first..last joined with a unit text ("1m" .. "7m").
QStringList offThenNumbers(const TextTable &t, int language, int first, int last, int unitId)
{
    QStringList entries {t.text(TextId::Off, language)};
    // With `first` at 1, as both callers pass it, number n sits at index n, behind Off at 0.
    for (int n = first; n <= last; ++n)
        entries.append(QString::number(n) + t.text(unitId, language));
    return entries;
}

QStringList numbers(int first, int last, const QString &suffix = {})
{
    QStringList entries;
    for (int n = first; n <= last; ++n)
        entries.append(QString::number(n) + suffix);
    return entries;
}

} // namespace

// Users reach a value with `options.*row.position`, so one loop serves all rows. GeneralListCount
// fixes the size: with a row left out the array would still compile, its last entry having an
// empty key and a null member pointer.
const std::array<GeneralList, GeneralListCount> generalLists {{
    {u"battery-save"_qs, List::BatterySave, &OptionValues::batterySave},
    {u"tot"_qs, List::TimeOutTimer, &OptionValues::timeOutTimer},
    {u"scan-mode"_qs, List::ScanMode, &OptionValues::scanMode},
    {u"beep"_qs, List::Beep, &OptionValues::beep},
    {u"voice"_qs, List::Voice, &OptionValues::voice},
    {u"apo"_qs, List::AutoPowerOff, &OptionValues::autoPowerOff},
    {u"work-mode"_qs, List::WorkMode, &OptionValues::workMode},
    {u"vox-gain"_qs, List::VoxGain, &OptionValues::voxGain},
    {u"vox-delay"_qs, List::VoxDelay, &OptionValues::voxDelay},
    {u"channel-display"_qs, List::ChannelDisplay, &OptionValues::channelDisplay},
}};

QStringList entries(const TextTable &t, int language, List list)
{
    const auto text = [&](int id) {
        return t.text(id, language);
    };
    switch (list) {
    case List::BatterySave:
    case List::Beep:
    case List::Voice:
        return {text(TextId::Off), text(TextId::On)};
    case List::TimeOutTimer:
        return offThenNumbers(t, language, 1, 7, TextId::MinutesUnit);
    case List::ScanMode:
        return {text(TextId::CarrierOperation), text(TextId::TimeOperation)};
    case List::AutoPowerOff:
        return offThenNumbers(t, language, 1, 15, TextId::HoursUnit);
    case List::WorkMode:
        return {text(TextId::ChannelNumber),
            text(TextId::ChannelNumber) + u'+' + text(TextId::Freq),
            text(TextId::ChannelNumber) + u'+' + text(TextId::NameColumn), text(TextId::Freq)};
    case List::VoxGain:
        // Index 0 reads "1", so the default voxGain of 2 is shown as level 3.
        return numbers(1, 8);
    case List::VoxDelay:
        return numbers(1, 4, text(TextId::SecondsUnit));
    case List::ChannelDisplay:
        return {text(TextId::Alias), text(TextId::Frequency)};
    case List::PowerOnDisplay:
        return {text(TextId::Off), text(TextId::DisplayInformation), text(TextId::BattVoltage)};
    case List::Power:
        return {text(TextId::Low), text(TextId::Mid), text(TextId::High)};
    case List::Bandwidth:
        return {text(TextId::Wide), text(TextId::Narrow)};
    case List::Step:
        // Has to keep the order stepCode() counts in: "25K" at position 5 gets code (5 + 6) % 8 =
        // 3, and stepPosition(3) gives 5 again.
        return {u"2.5K"_qs, u"5K"_qs, u"6.25K"_qs, u"10K"_qs, u"12.5K"_qs, u"25K"_qs, u"37.5K"_qs,
            u"50K"_qs};
    case List::Squelch:
        return numbers(0, 9);
    }
    return {};
}

} // namespace OptionLists
