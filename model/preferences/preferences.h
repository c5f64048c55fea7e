#pragma once

class QSettings;
struct AppState;
class MemoryImage;

// The two values that survive a restart: the model and the interface language. Both are
// stored as decimal texts, read once at start and written once when the main window closes.
namespace Preferences {

// Model: 4 when missing or empty, else the leading number AND 0x0F. Language: 0 when
// missing, empty or anything but 1.
void read(const QSettings &settings, AppState &state);
// Model := the image's model byte (ImageMap::ModelByte) in decimal; Language := the current
// language, unless it is the command line's for this run only, when the stored Language stays.
void write(QSettings &settings, const MemoryImage &image, const AppState &state);

} // namespace Preferences
