#pragma once

#include <QValidator>
#include <functional>

class QLineEdit;

// Holds a text box to the characters a per-character rule takes, however text comes in: typed,
// pasted, dropped, middle-clicked or committed by an input method. Every change runs the rule
// over the whole text, so a paste keeps what typing the same characters would have kept, in
// the same form (a small letter becomes a capital where the rule says so). The filter also
// keeps the box's maximum length, applied after the dropped characters are gone.
class CharacterFilter final : public QValidator
{
    Q_OBJECT

public:
    // The character the box takes for an incoming one, or a null character to drop it.
    using Rule = std::function<QChar(QChar)>;

    // Installs the filter on `box`; the box's maximum length moves into the filter.
    static void install(QLineEdit *box, Rule rule);

    State validate(QString &text, int &position) const override;

private:
    CharacterFilter(Rule rule, int maxLength, QObject *parent);

    Rule m_rule;
    int m_maxLength;
};
