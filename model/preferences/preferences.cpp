/*
 * Loads the model and language from the settings into the application state and stores them again,
 * turning missing or odd texts into usable values on the way in.
 */
#include "model/preferences/preferences.h"

#include "model/edits/app_state.h"
#include "model/image/image_map.h"
#include "model/image/memory_image.h"
#include "model/image/radio_model.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/lenient_number.h"

#include <QSettings>
#include <algorithm>

namespace {

QString storedText(const QSettings &settings, const QString &key)
{
    return settings.value(key).toString();
}

// The leading decimal number of a stored text, kept within what a byte-sized value needs.
int leadingInt(const QString &text)
{
    // Clamping comes before the cast because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp(leadingNumber(text), -1e6, 1e6));
}

} // namespace

void Preferences::read(const QSettings &settings, AppState &state)
{
    const QString model = storedText(settings, SettingsKeys::Model);
    // Just the low four bits count: a stored "20" gives model 4.
    state.model = model.isEmpty() ? RadioModel::DefaultModel : (leadingInt(model) & 0x0F);
    state.language = leadingInt(storedText(settings, SettingsKeys::Language)) == 1 ? 1 : 0;
}

void Preferences::write(QSettings &settings, const MemoryImage &image, const AppState &state)
{
    settings.setValue(SettingsKeys::Model, QString::number(image.at(ImageMap::ModelByte)));
    if (!state.languageForThisRun)
        settings.setValue(SettingsKeys::Language, QString::number(state.language));
    // Writes the values to storage now instead of leaving that to a later event loop pass.
    settings.sync();
}
