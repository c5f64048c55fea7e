#pragma once

#include <QStringList>

class TextTable;

// The entries of the optional features lists in a language, in list-position order: the
// position is what the option layout stores. The tone lists are the tone table.
namespace OptionLists {

enum class List {
    BatterySave,
    Tot,
    ScanMode,
    Beep,
    Voice,
    Apo,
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

} // namespace OptionLists
