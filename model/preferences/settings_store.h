#pragma once

// Where every QSettings() of the programs keeps its values: an INI file in the user's
// configuration folder (ZR47/ZR47.ini), shared by the application and zr47ctl.
namespace SettingsStore {

void configure();

} // namespace SettingsStore
