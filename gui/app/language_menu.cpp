#include "gui/app/language_menu.h"

#include "model/texts/text_ids.h"
#include "model/texts/text_table.h"

#include <QSet>

QString LanguageMenu::toolKey(const TextTable &texts, int language)
{
    // The first two keep the keys the start commands and older notes name.
    if (language == 0)
        return QStringLiteral("miEnglish");
    if (language == 1)
        return QStringLiteral("miChinese");
    return u"miLanguage-"_qs + texts.languageCodes().value(language);
}

std::optional<int> LanguageMenu::languageOfToolKey(const TextTable &texts, const QString &key)
{
    for (int language = 0; language < texts.languageCount(); ++language) {
        if (key == toolKey(texts, language))
            return language;
    }
    return std::nullopt;
}

namespace {

// `name` with & before its first letter not in `taken`; an empty text when none is free.
QString markedInName(const QString &name, QSet<QChar> &taken)
{
    for (qsizetype at = 0; at < name.size(); ++at) {
        const QChar letter = name[at].toLower();
        if (name[at].isLetter() && name[at].isLower() != name[at].isUpper()
            && !taken.contains(letter)) {
            taken.insert(letter);
            return QString(name).insert(at, u'&');
        }
    }
    return {};
}

} // namespace

QStringList LanguageMenu::captions(const TextTable &texts)
{
    QSet<QChar> taken;
    QStringList captions;
    for (int language = 0; language < texts.languageCount(); ++language) {
        const QString name = texts.text(TextId::LanguageOwnName, language);
        QString caption = markedInName(name, taken);
        if (caption.isEmpty()) {
            // A name without a free cased letter takes a letter of its code or of the alphabet.
            const QString code = texts.languageCodes().value(language);
            const QString candidates = code.toUpper() + u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_qs;
            for (const QChar letter : candidates) {
                if (letter.isLetter() && !taken.contains(letter.toLower())) {
                    taken.insert(letter.toLower());
                    caption = name + u"(&"_qs + letter + u')';
                    break;
                }
            }
        }
        captions.append(caption.isEmpty() ? name : caption);
    }
    return captions;
}
