#pragma once

#include <QString>
#include <QStringView>

// How many columns of a terminal a text takes, as terminals draw it: East Asian wide and
// full-width characters (Chinese, kana, Hangul, full-width forms) take two, combining marks and
// other zero-width characters none, every other printable character one.
namespace DisplayWidth {

qsizetype of(QStringView text);
// `text` followed by spaces up to `width` columns (unchanged when it is as wide or wider).
QString padded(const QString &text, qsizetype width);

} // namespace DisplayWidth
