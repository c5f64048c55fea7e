#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

class TextTable;

// A text of the interface kept as its text id and arguments and put into words when it is
// shown, so that a text made in one language reads in another after a language switch: the
// undo history names its steps so ("Edit channel 5 Rx Freq" becomes "编辑信道 5 接收频率").
// A text already in words (a caption the program does not translate) is kept as it is.
//
//     InterfaceText(TextId::EditChannelStep).arg(5).argText(TextId::RxFreqColumn)
class InterfaceText
{
public:
    // A text of the text table: its id and at most two arguments, each a number or another
    // text id. Small and without an allocation, as the undo history keeps one for every step.
    struct Parts
    {
        static constexpr int MaxArguments = 2;

        int textId = 0; // 0: a text already in words
        std::array<int, MaxArguments> arguments {};
        quint8 count = 0;
        quint8 textArguments = 0; // bit k set: argument k is a text id, else a number
    };

    InterfaceText() = default;
    explicit InterfaceText(int textId);
    explicit InterfaceText(const Parts &parts);
    // A text already in words, shown as it is in every language.
    InterfaceText(const QString &words);

    // The next %N: a number, or the text of another text id in the same language.
    InterfaceText arg(int number) const;
    InterfaceText argText(int textId) const;

    bool isEmpty() const { return m_parts.textId == 0 && m_words.isEmpty(); }
    const Parts &parts() const { return m_parts; }
    QString text(const TextTable &texts, int language) const;

private:
    InterfaceText with(int argument, bool isText) const;

    QString m_words;
    Parts m_parts;
};
