/*
 * Filters text one character at a time. Each rule is a pure function that returns the character to
 * keep or a null QChar, and takenWhole() runs a whole string through one rule and gives up at the
 * first null.
 */
#include "model/settings/box_characters.h"

#include "model/settings/option_layout.h"

namespace BoxCharacters {
namespace {

// ASCII digits only; QChar::isDigit() would also accept the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QChar frequency(QChar c)
{
    return isDigit(c) || c == u'.' || c == u',' ? c : QChar();
}

QChar message(QChar c)
{
    // Only a..z are shifted to capitals; "é" stays as it is, finds no message code and is dropped.
    const QChar upper = c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
    return OptionLayout::messageCode(upper) != OptionLayout::UnusedMessageChar ? upper : QChar();
}

QChar password(QChar c)
{
    return isDigit(c) ? c : QChar();
}

QChar ctcss(QChar c)
{
    return isDigit(c) || c == u'.' ? c : QChar();
}

QChar dcs(QChar c)
{
    return c >= u'0' && c <= u'7' ? c : QChar();
}

std::optional<QString> takenWhole(const QString &text, Rule rule)
{
    // An empty text passes every rule and comes back as an empty string, not as nullopt.
    QString taken;
    taken.reserve(text.size());
    for (const QChar c : text) {
        const QChar kept = rule(c);
        if (kept.isNull())
            return std::nullopt;
        taken.append(kept);
    }
    return taken;
}

} // namespace BoxCharacters
