#pragma once

#include <QHash>
#include <QString>

// The numbered interface texts in both languages. Each English id N has its Chinese text at
// N + 1000; a lookup takes the English id and the language (0 English, 1 Chinese).
class TextTable
{
public:
    // Loads the table compiled into the program.
    TextTable();
    // Parses lines of "id<TAB>English<TAB>Chinese" ("\n" inside a text is a line break).
    explicit TextTable(const QByteArray &tsv);

    QString text(int englishId, int language) const;
    bool contains(int englishId, int language) const;
    // Every English id in the table, ascending.
    QList<int> englishIds() const;

private:
    QHash<int, QString> m_texts;
    QList<int> m_englishIds;
};
