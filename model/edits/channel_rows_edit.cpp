#include "model/edits/channel_rows_edit.h"

#include "model/channels/channel_table.h"
#include "model/edits/workspace.h"
#include "model/texts/text_ids.h"

ChannelRowsEdit::ChannelRowsEdit(ChannelTable &table)
    : m_table(table)
    , m_rules(table)
{
}

void ChannelRowsEdit::startRow(int row, Start start, int line)
{
    m_row = row;
    m_line = line;
    ChannelRow texts = m_table.row(row);
    if (start == Start::Empty)
        std::fill(texts.begin() + ChannelColumn::Rx, texts.end(), QString());
    m_rows.insert(row, texts);
}

CellEditRules::Verdict ChannelRowsEdit::enter(int column, const QString &text)
{
    ChannelRow &row = m_rows[m_row];
    const CellEditRules::Verdict verdict = m_rules.enterText(row, {m_row, column}, text);
    // The cells of a channel whose RX was refused are not listed one by one: the RX says why.
    const bool followsRefusedRx = verdict == CellEditRules::Verdict::NotProgrammed
        && !m_problems.isEmpty() && m_problems.last().row == m_row
        && m_problems.last().column == ChannelColumn::Rx;
    if (verdict != CellEditRules::Verdict::Accepted && !followsRefusedRx)
        m_problems.append({m_line, m_row, column, text, verdict});
    return verdict;
}

void ChannelRowsEdit::commit(const QString &name)
{
    if (m_rows.isEmpty())
        return;
    const int first = m_rows.firstKey();
    QList<ChannelRow> rows = m_table.rows(first, m_rows.lastKey() - first + 1);
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        rows[it.key() - first] = it.value();
    m_table.writeRows(first, rows, name);
}

QString ChannelRowsEdit::describe(const Problem &problem) const
{
    const Workspace &ws = m_table.workspace();
    return ws.loadText(TextId::ChannelCellProblem)
        .arg(problem.row)
        .arg(m_table.text(0, problem.column), problem.text, reason(problem.verdict));
}

QString ChannelRowsEdit::reason(CellEditRules::Verdict verdict) const
{
    using Verdict = CellEditRules::Verdict;
    const Workspace &ws = m_table.workspace();
    switch (verdict) {
    case Verdict::OutOfRange:
        return ws.loadText(TextId::OutsideTheBand);
    case Verdict::RefusedUserTone:
        return ws.loadText(TextId::UserToneNotSet);
    case Verdict::NotAFrequency:
        return ws.loadText(TextId::NotAFrequency);
    case Verdict::NotInList:
        return ws.loadText(TextId::NotInTheList);
    case Verdict::NotProgrammed:
        return ws.loadText(TextId::ChannelNotProgrammed);
    case Verdict::Accepted:
        break;
    }
    return {};
}
