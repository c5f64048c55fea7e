#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TextTable;

// The entries of the Language menu: one per language present, each named in its own language
// and keyed "miEnglish", "miChinese", or "miLanguage-CODE" for the others.
namespace LanguageMenu {

QString toolKey(const TextTable &texts, int language);
std::optional<int> languageOfToolKey(const TextTable &texts, const QString &key);
// Each language's own name with an access key unique in the menu: the first of its letters
// not taken yet ("&English", "&Deutsch", "E&spañol"), or, for a script without letter case,
// its code's letter after it ("中文(&Z)").
QStringList captions(const TextTable &texts);

} // namespace LanguageMenu
