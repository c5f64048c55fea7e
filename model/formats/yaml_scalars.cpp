#include "model/formats/yaml_scalars.h"

#include <algorithm>

namespace YamlScalars {
namespace {

// The words YAML 1.1 resolves to a boolean or null, in any case (y and n included, which the
// 1.1 types list and some readers take).
bool isKeyword(QStringView text)
{
    for (QStringView word : {u"y", u"n", u"yes", u"no", u"true", u"false", u"on", u"off", u"null",
             u"~", u".inf", u"-.inf", u"+.inf", u".nan", u"=", u"<<"}) {
        if (text.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A text that ends in one line break reads, in a pattern ending at the end of the text, as the
// text without it: the checks below keep that reading of the patterns they stand for.
QStringView withoutFinalNewline(QStringView text)
{
    return text.endsWith(u'\n') ? text.chopped(1) : text;
}

// Every notation of a number in YAML 1.1 or 1.2 (binary, octal, hexadecimal, base 60,
// underscores, exponents) is made of these characters, beginning with a digit or a point, or
// a sign before one: `^[-+.]?[0-9.][0-9a-fA-FxXoObB_.:+-]*$`, matched by hand because a
// compiled pattern costs more than the text it looks at.
bool isNumberLike(QStringView text)
{
    text = withoutFinalNewline(text);
    const auto opens = [&](qsizetype at) {
        return at < text.size() && (isDigit(text[at]) || text[at] == u'.');
    };
    if (!opens(0) && !((text.startsWith(u'-') || text.startsWith(u'+')) && opens(1)))
        return false;
    static constexpr QStringView Figures = u"0123456789abcdefABCDEFxXoObB_.:+-";
    return std::all_of(text.begin() + 1, text.end(), [](QChar c) { return Figures.contains(c); });
}

// The dates of YAML 1.1 begin `2024-1-31`: `^[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}`.
bool startsWithDate(QStringView text)
{
    const auto digit = [&](qsizetype at) {
        return at < text.size() && isDigit(text[at]);
    };
    const auto dash = [&](qsizetype at) {
        return at < text.size() && text[at] == u'-';
    };
    const bool year = digit(0) && digit(1) && digit(2) && digit(3) && dash(4);
    return year && digit(5) && ((dash(6) && digit(7)) || (digit(6) && dash(7) && digit(8)));
}

} // namespace

bool isTakenAsNonString(QStringView text)
{
    if (text.isEmpty() || isKeyword(text))
        return true;
    return isNumberLike(text) || startsWithDate(text);
}

bool isPlainDecimal(QStringView text)
{
    text = withoutFinalNewline(text);
    const auto digit = [&](qsizetype at) {
        return at < text.size() && isDigit(text[at]);
    };
    qsizetype at = 0;
    if (text.startsWith(u'0')) {
        at = 1;
    } else if (digit(0)) {
        while (digit(at))
            ++at;
    } else {
        return false;
    }
    if (at == text.size())
        return true;
    if (text[at] != u'.' || !digit(at + 1))
        return false;
    ++at;
    while (digit(at))
        ++at;
    return at == text.size();
}

bool sameFigure(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    if (!isPlainDecimal(a) || !isPlainDecimal(b))
        return false;
    const auto trimmed = [](QString text) {
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
        return text;
    };
    return trimmed(a) == trimmed(b);
}

} // namespace YamlScalars
