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
// A value of the script as its dialog shows it: a check box's "on" and "off" read as the
// table's On and Off; a list entry or a box's text is the same.
QString shownValue(const QString &value, const TextTable &texts, int language);
// A user tone slot's key, "qt01".."qt16" or "dt01".."dt16".
bool isUserToneSlot(const QString &key);

} // namespace SettingsCaptions
