/*
 * Carries the model and language between QSettings and the program: the language goes to and from
 * AppState, while the model is read into AppState but written from the image.
 */
#include "app/preferences.h"

#include "core/app_state.h"
#include "core/lenient_number.h"
#include "core/memory_image.h"
#include "core/radio_model.h"

#include <QSettings>

#include <algorithm>

namespace {

QString storedText(const QSettings &settings, const char *key)
{
    return settings.value(QLatin1String(key)).toString();
}

// The leading decimal number of a stored text, kept within what a byte-sized value needs.
int leadingInt(const QString &text)
{
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(leadingNumber(text), -1e6, 1e6));
}

} // namespace

void Preferences::read(const QSettings &settings, AppState &state)
{
    const QString model = storedText(settings, ModelKey);
    // Only the low four bits count: a stored 18 (0x12) gives model 2.
    state.model = model.isEmpty() ? AppState::DefaultModel : (leadingInt(model) & 0x0F);
    // Any number but 1 becomes language 0.
    state.language = leadingInt(storedText(settings, LanguageKey)) == 1 ? 1 : 0;
}

void Preferences::write(QSettings &settings, const MemoryImage &image, const AppState &state)
{
    settings.setValue(QLatin1String(ModelKey), QString::number(image.at(RadioModel::ModelByteAddress)));
    settings.setValue(QLatin1String(LanguageKey), QString::number(state.language));
    settings.sync();
}
