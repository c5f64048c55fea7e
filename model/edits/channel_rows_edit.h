#pragma once

#include "model/channels/cell_edit_rules.h"
#include "model/channels/channel_columns.h"

#include <QList>
#include <QMap>
#include <QString>

class ChannelTable;

// Texts entered into many cells of many channels, each through the checks of typing, and
// written into the table as one change (one undo step). Paste and CSV import build their rows
// here; the cells refused are left as they were and listed, each with the reason.
class ChannelRowsEdit
{
public:
    struct Problem
    {
        int line = 0; // the line of a file, 0 for the clipboard
        int row = 0;
        int column = 0;
        QString text;
        CellEditRules::Verdict verdict = CellEditRules::Verdict::Accepted;
    };

    explicit ChannelRowsEdit(ChannelTable &table);

    // The channel the next texts go to: from its current texts, or from an empty channel.
    enum class Start { Current, Empty };
    void startRow(int row, Start start, int line = 0);
    // Enters a cell of the started channel; a refused text is listed.
    CellEditRules::Verdict enter(int column, const QString &text);
    // The text a cell of the started channel holds now.
    const QString &text(int column) const { return m_rows.constFind(m_row).value()[column]; }
    // Forgets the started channel: it stays as it is.
    void dropRow() { m_rows.remove(m_row); }

    // Writes every started channel as one change named `name`.
    void commit(const QString &name);

    const QList<Problem> &problems() const { return m_problems; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // "Channel 5 Rx Freq "600": outside the band", in the current language.
    QString describe(const Problem &problem) const;
    // Why a text was refused, in the current language.
    QString reason(CellEditRules::Verdict verdict) const;

private:
    ChannelTable &m_table;
    CellEditRules m_rules;
    QMap<int, ChannelRow> m_rows;
    QList<Problem> m_problems;
    int m_row = 0;
    int m_line = 0;
};
