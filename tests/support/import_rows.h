#pragma once

#include "model/channels/channel_format.h"
#include "model/formats/channel_import.h"

#include <QStringList>

// How the import and paste tests write what becomes of a row: its fate as a word, and the
// channel it stores as the grid's English cells from RX to name, "|"-separated.
namespace ImportRows {

inline QString fateWord(ChannelImport::Fate fate)
{
    switch (fate) {
    case ChannelImport::Fate::Taken:
        return u"taken"_qs;
    case ChannelImport::Fate::Changed:
        return u"changed"_qs;
    case ChannelImport::Fate::Refused:
        break;
    }
    return u"refused"_qs;
}

// "fate RX|TX|Dec|Enc|Power|Band|Scan|BCL|VOX|OPTION|Name", the cells only for a row not
// refused; the beat shift, which is not stored, is left out.
inline QString outcome(const ChannelFormat &format, const ChannelImport::Row &row)
{
    QString text = fateWord(row.fate);
    if (row.fate == ChannelImport::Fate::Refused)
        return text;
    QStringList cells;
    for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c) {
        if (c != ChannelColumn::BeatShift)
            cells.append(format.text(row.stored, c));
    }
    return text + u' ' + cells.join(u'|');
}

} // namespace ImportRows
