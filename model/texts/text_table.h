#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TextCatalogue;

// The numbered interface texts in every language compiled into the program, looked up by text
// id and language: 0 English, 1 Chinese, then the others in the order of their locale names.
// English is the source of every text; a language without its own text for an id shows the
// English one, never an empty text or the id.
class TextTable
{
public:
    // The languages compiled into the program (resources/translations).
    TextTable();
    // The languages of the zr47_CODE.qm files in a folder, which must hold English.
    explicit TextTable(const QString &folder);

    QString text(int textId, int language) const;
    // Whether the language has a text of its own for the id (English included).
    bool contains(int textId, int language) const;
    // The locale name of each language ("en", "zh" ...) as in its file name, by number.
    QStringList languageCodes() const;
    int languageCount() const;
    // The number of the language a locale name names ("de", "zh_CN", "pt-BR" as pt_BR or pt),
    // letter case aside; nothing when no such language is present.
    std::optional<int> languageOf(QStringView localeName) const;
    // The number of the language whose code is exactly `code` (as --lang takes it).
    std::optional<int> languageCoded(const QString &code) const;
    // Every language as "code (its own name)", for a usage line: "en (English), zh (中文)".
    QString languageList() const;

private:
    std::shared_ptr<const TextCatalogue> m_catalogue;
};
