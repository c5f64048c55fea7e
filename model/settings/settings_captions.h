#pragma once

#include <QString>

class TextTable;

// The caption each settings dialog shows beside a value, by the value's key in the settings
// script ("tot", "vfo-a.step", "key-p2", "qt05"), in a language. The dialogs label their
// controls with it and the printed settings summary names its values by it.
namespace SettingsCaptions {

// The caption of `key`; empty for a key the script does not have.
QString caption(const QString &key, const TextTable &texts, int language);
// "VFO-A" or "VFO-B", the title of a VFO's frame (vfo 0 or 1).
QString vfoTitle(int vfo);

} // namespace SettingsCaptions
