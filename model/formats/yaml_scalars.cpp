#include "model/formats/yaml_scalars.h"

#include <QRegularExpression>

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

} // namespace

bool isTakenAsNonString(QStringView text)
{
    if (text.isEmpty() || isKeyword(text))
        return true;
    // Every notation of a number in YAML 1.1 or 1.2 (binary, octal, hexadecimal, base 60,
    // underscores, exponents) and the dates of 1.1 are made of these characters, beginning
    // with a digit, a sign or a point.
    static const QRegularExpression numberLike(u"^[-+.]?[0-9.][0-9a-fA-FxXoObB_.:+-]*$"_qs);
    static const QRegularExpression date(u"^[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}"_qs);
    return numberLike.match(text).hasMatch() || date.match(text).hasMatch();
}

bool isPlainDecimal(QStringView text)
{
    static const QRegularExpression decimal(u"^(0|[1-9][0-9]*)(\\.[0-9]+)?$"_qs);
    return decimal.match(text).hasMatch();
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
