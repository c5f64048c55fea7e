#pragma once

#include "model/channels/channel_table.h"

#include <QStringList>

// Grid rows in tests are written as the texts of columns 1..12 separated by "|".
inline QString rowCells(const ChannelTable &table, int row)
{
    QStringList texts;
    for (int c = 1; c < ChannelColumn::Count; ++c)
        texts.append(table.text(row, c));
    return texts.join(u'|');
}

// Writes a whole row as one edit, as a paste would.
inline void setRowCells(ChannelTable &table, int row, const QString &cells)
{
    const QStringList texts = cells.split(u'|');
    ChannelRow written;
    for (int c = 1; c < ChannelColumn::Count; ++c)
        written[c] = texts.value(c - 1);
    table.writeRows(row, {written});
}

inline const QString NewChannel145
    = QStringLiteral("145.12500|145.12500|None|None|High|Wide|Yes|Off|Off|Off|Off|");
