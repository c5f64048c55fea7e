#pragma once

#include "model/settings/option_values.h"

#include <QStringList>
#include <array>

class TextTable;

// The entries of the optional features lists in a language, in list-position order: the
// position is what the option layout stores. The tone lists are the tone table.
namespace OptionLists {

enum class List {
    BatterySave,
    TimeOutTimer,
    ScanMode,
    Beep,
    Voice,
    AutoPowerOff,
    WorkMode,
    VoxGain,
    VoxDelay,
    ChannelDisplay,
    PowerOnDisplay,
    Power,
    Bandwidth,
    Step,
    Squelch,
};

QStringList entries(const TextTable &texts, int language, List list);

// One of the ten radio-wide lists of the options dialog: its key in the settings script (which
// also names its caption and the dialog's control), its entries and the value that holds its
// position.
struct GeneralList
{
    QString key;
    List list;
    int OptionValues::*position;
};

inline constexpr int GeneralListCount = 10;
// The ten in the dialog's order, which is also the script's.
extern const std::array<GeneralList, GeneralListCount> generalLists;

} // namespace OptionLists
