#pragma once

#include "model/channels/channel_format.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"

#include <QStringList>

// The workspace's channels as the grid's texts in the current language, for tests that write
// and read channels as a person sees them: text(row, column) with rows 1..128, column 0 the
// channel number. Edits turn the texts into values (ChannelFormat::channelOf) and store them
// through ChannelEdits.
class ChannelRows
{
public:
    explicit ChannelRows(Workspace &workspace)
        : m_workspace(workspace)
    {
    }

    Workspace &workspace() const { return m_workspace; }
    ChannelFormat format() const
    {
        return ChannelFormat(m_workspace.texts(), m_workspace.state().language);
    }
    QString text(int row, int column) const { return this->row(row)[column]; }
    ChannelRow row(int row) const { return format().row(m_workspace.channel(row), row); }
    QList<ChannelRow> rows(int first, int count) const
    {
        QList<ChannelRow> taken;
        for (int row = std::max(1, first); row < std::min(ChannelCount + 1, first + count); ++row)
            taken.append(this->row(row));
        return taken;
    }
    bool isProgrammed(int row) const { return m_workspace.channel(row).isProgrammed(); }

    void setText(int row, int column, const QString &text, const QString &name = {})
    {
        ChannelRow changed = this->row(row);
        changed[column] = text;
        writeRows(row, {changed}, name);
    }
    void writeRows(int first, const QList<ChannelRow> &rows, const QString &name = {})
    {
        const ChannelFormat words = format();
        QList<Channel> channels;
        for (const ChannelRow &row : rows)
            channels.append(words.channelOf(row));
        ChannelEdits(m_workspace).writeChannels(first, channels, name);
    }
    void clearRows(int first, int count, const QString &name = {})
    {
        ChannelEdits(m_workspace).clearChannels(first, count, name);
    }
    void moveRow(int row, int target, const QString &name = {})
    {
        ChannelEdits(m_workspace).moveChannel(row, target, name);
    }

private:
    Workspace &m_workspace;
};

// Grid rows in tests are written as the texts of columns 1..12 separated by "|".
inline QString rowCells(const ChannelRows &table, int row)
{
    QStringList texts;
    const ChannelRow cells = table.row(row);
    for (int c = 1; c < ChannelColumn::Count; ++c)
        texts.append(cells[c]);
    return texts.join(u'|');
}

// Writes a whole row as one edit, as a paste would.
inline void setRowCells(ChannelRows table, int row, const QString &cells)
{
    const QStringList texts = cells.split(u'|');
    ChannelRow written;
    for (int c = 1; c < ChannelColumn::Count; ++c)
        written[c] = texts.value(c - 1);
    table.writeRows(row, {written});
}

inline const QString NewChannel145
    = QStringLiteral("145.12500|145.12500|None|None|High|Wide|Yes|Off|Off|Off|Off|");
