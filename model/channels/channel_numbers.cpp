/*
 * Walks the list once, adding one part for each run; an empty list gives an empty text.
 */
#include "model/channels/channel_numbers.h"

#include <QStringList>

QString channelNumbersText(const QList<int> &ascending)
{
    QStringList parts;
    for (qsizetype i = 0; i < ascending.size();) {
        qsizetype last = i;
        // A repeated number also ends a run: 4, 4, 5 gives "4, 4-5".
        while (last + 1 < ascending.size() && ascending[last + 1] == ascending[last] + 1)
            ++last;
        parts.append(last > i ? u"%1-%2"_qs.arg(ascending[i]).arg(ascending[last])
                              : QString::number(ascending[i]));
        i = last + 1;
    }
    return parts.join(u", "_qs);
}
