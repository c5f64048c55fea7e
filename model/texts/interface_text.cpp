/*
 * Holds a text as an id with its arguments and looks up the words only in text(), in the language
 * asked for there. arg() and argText() both return an extended copy through with(), so chained
 * calls fill the arguments in order and leave the original unchanged.
 */
#include "model/texts/interface_text.h"

#include "model/texts/text_table.h"

InterfaceText::InterfaceText(int textId)
    : m_parts {textId}
{
}

InterfaceText::InterfaceText(const Parts &parts)
    : m_parts(parts)
{
}

InterfaceText::InterfaceText(const QString &words)
    : m_words(words)
{
}

InterfaceText InterfaceText::arg(int number) const
{
    return with(number, false);
}

InterfaceText InterfaceText::argText(int textId) const
{
    return with(textId, true);
}

InterfaceText InterfaceText::with(int argument, bool isText) const
{
    Q_ASSERT(m_parts.count < Parts::MaxArguments);
    InterfaceText result = *this;
    Parts &parts = result.m_parts;
    // Where assertions are compiled out, a surplus argument is dropped instead of being written
    // past the array.
    if (parts.count < Parts::MaxArguments) {
        parts.arguments[parts.count] = argument;
        if (isText)
            parts.textArguments |= static_cast<quint8>(1u << parts.count);
        ++parts.count;
    }
    return result;
}

QString InterfaceText::text(const TextTable &texts, int language) const
{
    if (m_parts.textId == 0)
        return m_words;
    QString result = texts.text(m_parts.textId, language);
    for (int k = 0; k < m_parts.count; ++k) {
        const int argument = m_parts.arguments[static_cast<std::size_t>(k)];
        const bool isText = m_parts.textArguments & (1u << k);
        // Each arg() call replaces the lowest numbered marker still left, so the arguments must be
        // applied in the order they were added.
        result = result.arg(isText ? texts.text(argument, language) : QString::number(argument));
    }
    return result;
}
