#include "model/channels/name_shortening.h"

#include "model/channels/channel_name.h"

namespace NameShortening {
namespace {

constexpr QChar Separator = u'-';

bool isVowel(QChar c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// Where the trailing digits begin (the name's length when it ends in a letter or "-").
qsizetype trailingDigitsStart(const QString &name)
{
    qsizetype start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    return start;
}

// Removes the last character of name[1, to) that matches: the first character always stays.
template<typename Match> bool dropLast(QString &name, qsizetype to, Match match)
{
    for (qsizetype k = to - 1; k >= 1; --k) {
        if (match(name.at(k))) {
            name.remove(k, 1);
            return true;
        }
    }
    return false;
}

QString shortenShowable(QString name)
{
    while (name.size() > ChannelName::MaxLength
        && dropLast(name, name.size(), [](QChar c) { return c == Separator; })) { }
    while (name.size() > ChannelName::MaxLength
        && dropLast(name, trailingDigitsStart(name), isVowel)) { }
    if (name.size() <= ChannelName::MaxLength)
        return name;
    const qsizetype digits = name.size() - trailingDigitsStart(name);
    if (digits == 0 || digits >= ChannelName::MaxLength)
        return name.left(ChannelName::MaxLength);
    return name.left(ChannelName::MaxLength - digits) + name.right(digits);
}

// The characters a replaced last character is chosen from, in order.
const QString &replacementCharacters()
{
    static const QString characters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"_qs;
    return characters;
}

} // namespace

Shortened shorten(const QString &given, Mode mode)
{
    Shortened result;
    bool droppedSpace = false;
    for (const QChar c : given) {
        const QChar upper = c.unicode() < 0x80 ? c.toUpper() : c;
        if (ChannelName::codeOf(upper) != ChannelName::NoCharacter)
            result.showable += upper;
        else if (c == u' ')
            droppedSpace = true;
        else
            result.droppedOthers = true;
    }
    result.droppedSpacesOnly = droppedSpace && !result.droppedOthers;
    result.name = mode == Mode::Cut ? result.showable.left(ChannelName::MaxLength)
                                    : shortenShowable(result.showable);
    result.shortened = result.name != result.showable;
    return result;
}

void DistinctNames::keep(const QString &storedName)
{
    if (!storedName.isEmpty())
        m_sourceOfName.insert(storedName, storedName);
}

DistinctNames::Taken DistinctNames::take(const QString &given, Mode mode)
{
    Taken taken {shorten(given, mode), false};
    QString &name = taken.shortened.name;
    const auto held = m_sourceOfName.constFind(name);
    if (!name.isEmpty() && held != m_sourceOfName.cend() && *held != taken.shortened.showable) {
        const QString distinct = distinctFrom(name);
        taken.madeDistinct = distinct != name;
        name = distinct;
    }
    if (!name.isEmpty() && !m_sourceOfName.contains(name))
        m_sourceOfName.insert(name, taken.shortened.showable);
    return taken;
}

// The name with its last character (or, when every replacement there is used, an earlier
// one) replaced so that no name taken so far equals it; the name itself when none is left.
QString DistinctNames::distinctFrom(const QString &name) const
{
    for (qsizetype position = name.size() - 1; position >= 0; --position) {
        QString candidate = name;
        for (const QChar c : replacementCharacters()) {
            candidate[position] = c;
            if (!m_sourceOfName.contains(candidate))
                return candidate;
        }
    }
    return name;
}

} // namespace NameShortening
