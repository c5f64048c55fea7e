/*
 * Collects typed cells for several channels and stores them together. startRow() picks the row
 * that the following enter() calls fill, each running the cell rules on a pending copy and
 * recording refusals as problems. commit() then writes the pending rows in one call, whether or
 * not there were problems.
 */
#include "model/edits/channel_rows_edit.h"

#include "model/channels/channel_format.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/texts/edit_text_ids.h"

ChannelRowsEdit::ChannelRowsEdit(Workspace &workspace)
    : m_workspace(workspace)
    , m_rules(workspace)
{
}

void ChannelRowsEdit::startRow(int row, Start start, int line)
{
    m_row = row;
    m_line = line;
    m_rows.insert(row, start == Start::Empty ? Channel() : m_workspace.channel(row));
}

CellEditRules::Verdict ChannelRowsEdit::enter(int column, const QString &text)
{
    // The row must have been started: operator[] on the map would otherwise add a default channel,
    // which commit() would store.
    const CellEditRules::Verdict verdict = m_rules.enterText(m_rows[m_row], {m_row, column}, text);
    // The cells of a channel whose RX was refused are not listed one by one: the RX says why.
    const bool followsRefusedRx = verdict == CellEditRules::Verdict::NotProgrammed
        && !m_problems.isEmpty() && m_problems.last().row == m_row
        && m_problems.last().column == ChannelColumn::Rx;
    if (verdict != CellEditRules::Verdict::Accepted && !followsRefusedRx)
        m_problems.append({m_line, m_row, column, text, verdict});
    return verdict;
}

void ChannelRowsEdit::commit(const InterfaceText &name)
{
    if (m_rows.isEmpty())
        return;
    const int first = m_rows.firstKey();
    const ChannelList &current = m_workspace.channels();
    // Spans the first to the last row started; rows between them that were not started keep their
    // current channel. Rows 3 and 6 give channels 3 to 6, with new values at indexes 0 and 3.
    QList<Channel> channels(current.begin() + first - 1, current.begin() + m_rows.lastKey());
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        channels[it.key() - first] = it.value();
    ChannelEdits(m_workspace).writeChannels(first, channels, name);
}

QString ChannelRowsEdit::describe(const Problem &problem) const
{
    const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
    return m_workspace.loadText(TextId::ChannelCellProblem)
        .arg(problem.row)
        .arg(format.headerText(problem.column), problem.text, m_rules.reason(problem.verdict));
}
