#pragma once

#include <QStringView>
#include <optional>

// A word for a check box or an On/Off entry as scripts and YAML texts write it, case-blind:
// on, true and yes for on; off, false and no for off. Nothing for any other text.
inline std::optional<bool> switchWord(QStringView text)
{
    for (QStringView on : {u"on", u"true", u"yes"}) {
        if (text.compare(on, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (QStringView off : {u"off", u"false", u"no"}) {
        if (text.compare(off, Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}
