#include "model/preferences/preferences.h"

#include "model/edits/app_state.h"
#include "model/image/image_map.h"
#include "model/image/memory_image.h"
#include "model/image/radio_model.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/lenient_number.h"
#include "model/texts/text_table.h"

#include <QLocale>
#include <QSettings>
#include <QtGlobal>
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

// A stored number is 1 for Chinese and English for any other; a locale name is that language
// when it is present. With none stored yet, the system's language when it is present.
int storedLanguage(const QSettings &settings, const QString &system)
{
    const TextTable texts;
    if (!settings.contains(SettingsKeys::Language))
        return texts.languageOf(system).value_or(0);
    const QString stored = storedText(settings, SettingsKeys::Language).trimmed();
    if (stored.isEmpty() || !stored.front().isLetter())
        return leadingInt(stored) == 1 ? 1 : 0;
    return texts.languageOf(stored).value_or(0);
}

} // namespace

void Preferences::read(const QSettings &settings, AppState &state, const QLocale &system)
{
    const QString model = storedText(settings, SettingsKeys::Model);
    state.model = model.isEmpty() ? RadioModel::DefaultModel : (leadingInt(model) & 0x0F);
    state.language = storedLanguage(settings, system.name());
}

void Preferences::write(QSettings &settings, const MemoryImage &image, const AppState &state)
{
    settings.setValue(SettingsKeys::Model, QString::number(image.at(ImageMap::ModelByte)));
    if (!state.languageForThisRun)
        settings.setValue(SettingsKeys::Language,
            state.language <= 1 ? QString::number(state.language)
                                : TextTable().languageCodes().value(state.language));
    settings.sync();
}

int Preferences::language(const QSettings &settings, const QString &system)
{
    return storedLanguage(settings, system);
}

QString Preferences::messagesLocale()
{
    for (const QString &variable : {u"LC_ALL"_qs, u"LC_MESSAGES"_qs, u"LANG"_qs}) {
        const QString name = qEnvironmentVariable(qPrintable(variable));
        if (name.isEmpty())
            continue;
        // language[_territory][.codeset][@modifier]
        const auto end = std::find_if(
            name.cbegin(), name.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
        return QString(name.cbegin(), end - name.cbegin());
    }
    return u"C"_qs;
}
