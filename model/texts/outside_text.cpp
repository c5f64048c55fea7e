/*
 * Makes text displayable one code point at a time: a shared loop replaces characters of four
 * Unicode categories by escapes and copies the rest. The two public functions differ only in the
 * limit they pass to it.
 */
#include "model/texts/outside_text.h"

#include <algorithm>
#include <utility>

namespace {

bool isShownAsEscape(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString escaped(char32_t c)
{
    switch (c) {
    case U'\n':
        return u"\\n"_qs;
    case U'\r':
        return u"\\r"_qs;
    case U'\t':
        return u"\\t"_qs;
    default:
        break;
    }
    const auto hex = [c](int digits) {
        return QString::number(c, 16).rightJustified(digits, u'0').toUpper();
    };
    if (c <= 0xFF)
        return u"\\x"_qs + hex(2);
    if (c <= 0xFFFF)
        return u"\\u"_qs + hex(4);
    return u"\\U"_qs + hex(8);
}

// The first `limit` characters of `text` (all with a negative limit), escaped, and whether
// characters were left over.
std::pair<QString, bool> shown(QStringView text, qsizetype limit)
{
    QString result;
    result.reserve(std::min<qsizetype>(text.size(), limit < 0 ? text.size() : limit) + 8);
    for (qsizetype i = 0, count = 0; i < text.size(); ++count) {
        // Checked only while text remains, so exactly `limit` characters count as uncut. An escape
        // counts as one character, so the result can be longer than `limit`.
        if (limit >= 0 && count == limit)
            return {result, true};
        char32_t c = text[i++].unicode();
        // Joins a surrogate pair before classifying it, so it counts once and a cut cannot split
        // it.
        if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[i++].unicode());
        if (isShownAsEscape(c))
            result += escaped(c);
        else
            result += QString::fromUcs4(&c, 1);
    }
    return {result, false};
}

} // namespace

QString OutsideText::field(QStringView text)
{
    auto [result, cut] = shown(text, ShownFieldLength);
    if (cut)
        result += u'…';
    return result;
}

QString OutsideText::name(QStringView text)
{
    return shown(text, -1).first;
}
