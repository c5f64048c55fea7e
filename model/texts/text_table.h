#pragma once

#include <QString>
#include <QStringList>
#include <memory>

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

private:
    std::shared_ptr<const TextCatalogue> m_catalogue;
};
