#pragma once

#include "model/channels/channel.h"
#include "model/edits/cell_edit_rules.h"
#include "model/texts/interface_text.h"

#include <QList>
#include <QMap>
#include <QString>

class Workspace;

// Channels built cell by cell, each cell through the checks of typing, and stored as one
// change (one undo step). The radio text import builds its channels here; the cells refused
// are left as they were and listed, each with the reason.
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

    explicit ChannelRowsEdit(Workspace &workspace);

    // The channel the next cells go to: from its current value, or from an empty channel.
    enum class Start { Current, Empty };
    void startRow(int row, Start start, int line = 0);
    // Enters a text into a cell of the started channel (CellEditRules::enterText); a refused
    // text is listed.
    CellEditRules::Verdict enter(int column, const QString &text);
    // The started channel as it stands.
    Channel &channel() { return m_rows[m_row]; }

    // Stores every started channel as one change named `name`.
    void commit(const InterfaceText &name);

    const QList<Problem> &problems() const { return m_problems; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // "Channel 5 Rx Freq "600": outside the band", in the current language.
    QString describe(const Problem &problem) const;

private:
    Workspace &m_workspace;
    CellEditRules m_rules;
    QMap<int, Channel> m_rows;
    QList<Problem> m_problems;
    int m_row = 0;
    int m_line = 0;
};
