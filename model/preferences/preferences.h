#pragma once

#include <QLocale>
#include <QString>

class QSettings;
struct AppState;
class MemoryImage;

// The two values that survive a restart: the model and the interface language. The model is
// stored as a decimal text, the language as 0 English, 1 Chinese or the locale name of any
// other ("de"); both are read once at start and written once when the main window closes.
namespace Preferences {

// Model: 4 when missing or empty, else the leading number AND 0x0F. Language: a number is 1
// for Chinese and 0 for anything but 1; a locale name the language it names when present, else
// 0; when missing, the language of `system` when present, else 0.
void read(const QSettings &settings, AppState &state, const QLocale &system = QLocale::system());
// Model := the image's model byte (ImageMap::ModelByte) in decimal; Language := the current
// language, unless it is the command line's for this run only, when the stored Language stays.
void write(QSettings &settings, const MemoryImage &image, const AppState &state);

// The saved language as read() takes it; when none is saved, the language of the locale named
// `system` when present ("C" and "POSIX" are English), else English.
int language(const QSettings &settings, const QString &system);
// The locale a C program takes the language of its messages from: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, without its codeset and modifier
// ("zh_CN.UTF-8" is zh_CN); "C" when none is. Read from the process's own variables: a copy
// of the whole environment would map Qt's process code at every start for three names.
QString messagesLocale();

} // namespace Preferences
