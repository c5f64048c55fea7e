#pragma once

#include <QString>
#include <QStringList>

// The 313 squelch-tone names every tone selector offers, in index order:
//   0        "None" in the current language
//   1..50    standard CTCSS tones          51..66   user CTCSS slots QT001..QT016
//   67..173  DCS codes, normal polarity    174..189 user DCS slots DT001N..DT016N
//   190..296 DCS codes, inverted polarity  297..312 user DCS slots DT001I..DT016I
// One table is kept and rebuilt only when the language changes.
class ToneTable
{
public:
    static constexpr int Count = 313;
    static constexpr int FirstCtcss = 1;
    static constexpr int FirstUserCtcss = 51;
    static constexpr int FirstDcs = 67;
    static constexpr int FirstUserDcsNormal = 174;
    static constexpr int FirstDcsInverted = 190;
    static constexpr int FirstUserDcsInverted = 297;
    static constexpr int InvertedOffset = 123;

    explicit ToneTable(const QString &noneText = QStringLiteral("None"));

    // Replaces entry 0 (the text of "None" in a new language).
    void setNoneText(const QString &noneText);

    const QStringList &names() const { return m_names; }
    QString name(int index) const { return m_names.value(index); }
    // First entry equal to the text (exact, case-sensitive), or -1 when none matches.
    int indexOf(const QString &name) const;

    static bool isCtcss(int index) { return index >= FirstCtcss && index < FirstDcs; }
    static bool isDcs(int index) { return index >= FirstDcs && index < Count; }

private:
    QStringList m_names;
};
