/*
 * Keeps a formatted copy of the channels and serves it to Qt views. An edit goes the other way: it
 * hands channel values or row numbers to ChannelEdits and leaves m_rows alone. The rows catch up
 * when the workspace emits channelsChanged or languageChanged, and formatRows then stores and
 * announces those that differ. Code that wrote m_rows directly would show texts the workspace does
 * not hold.
 */
#include "model/channels/channel_table.h"

#include "model/channels/channel_format.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/texts/text_ids.h"

#include <algorithm>

namespace {

QList<int> allChannels()
{
    QList<int> channels;
    for (int row = 1; row <= ChannelTable::LastRow; ++row)
        channels.append(row);
    return channels;
}

// Built anew for each use, so that it follows the language in force at that moment.
ChannelFormat formatOf(const Workspace &ws)
{
    return ChannelFormat(ws.texts(), ws.state().language);
}

} // namespace

ChannelTable::ChannelTable(Workspace &workspace, QObject *parent)
    : QAbstractTableModel(parent)
    , m_workspace(workspace)
{
    // With the number in place, the row of an unprogrammed channel already equals its formatted
    // texts, and formatRows passes it over.
    for (int row = 1; row < RowCount; ++row)
        m_rows[row][ChannelColumn::Number] = QString::number(row);
    refreshChannel();
    connect(&workspace, &Workspace::channelsChanged, this, &ChannelTable::formatRows);
    connect(&workspace, &Workspace::languageChanged, this, &ChannelTable::refreshChannel);
}

int ChannelTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int ChannelTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChannelColumn::Count;
}

QVariant ChannelTable::data(const QModelIndex &index, int role) const
{
    // An index outside the grid or from another model gives an empty value and never reaches the
    // row array.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant ChannelTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int limit = orientation == Qt::Horizontal ? ChannelColumn::Count : RowCount;
    if (section < 0 || section >= limit)
        return {};
    if (role == Qt::DisplayRole) {
        return orientation == Qt::Horizontal ? text(0, section)
                                             : text(section, ChannelColumn::Number);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QList<ChannelRow> ChannelTable::rows(int first, int count) const
{
    QList<ChannelRow> taken;
    // The end counts from the `first` passed in: first 127 with count 5 gives rows 127 and 128,
    // first 0 with count 3 gives rows 1 and 2.
    for (int row = std::max(1, first); row < std::min(RowCount, first + count); ++row)
        taken.append(m_rows[row]);
    return taken;
}

void ChannelTable::setText(int row, int column, const QString &text, const QString &name)
{
    // The whole row is stored again, so RX typed into an empty row makes a full channel: TX equal
    // to RX, no tones, power Mid. Emptying RX leaves a channel that is not programmed.
    ChannelRow changed = m_rows.at(row);
    changed[column] = text;
    writeRows(row, {changed}, name);
}

void ChannelTable::writeRows(int first, const QList<ChannelRow> &rows, const QString &name)
{
    if (first < 1)
        return;
    const ChannelFormat format = formatOf(m_workspace);
    QList<Channel> channels;
    // Rows past the last channel are dropped: four rows from 127 store two.
    for (int k = 0; k < rows.size() && first + k <= LastRow; ++k)
        channels.append(format.channelOf(rows[k]));
    ChannelEdits(m_workspace).writeChannels(first, channels, name);
}

void ChannelTable::clearRows(int first, int count, const QString &name)
{
    ChannelEdits(m_workspace).clearChannels(first, count, name);
}

void ChannelTable::moveRow(int row, int target, const QString &name)
{
    ChannelEdits(m_workspace).moveChannel(row, target, name);
}

int ChannelTable::chUp(int row)
{
    return ChannelEdits(m_workspace).moveUp(row);
}

int ChannelTable::chDown(int row)
{
    return ChannelEdits(m_workspace).moveDown(row);
}

int ChannelTable::chDel(int row)
{
    return ChannelEdits(m_workspace).deleteChannel(row);
}

void ChannelTable::refreshChannel()
{
    setGridTexts();
    formatRows(allChannels());
}

void ChannelTable::setGridTexts()
{
    const ChannelFormat format = formatOf(m_workspace);
    bool changed = false;
    for (int c = 0; c < ChannelColumn::Count; ++c) {
        const QString header = format.headerText(c);
        changed = changed || header != m_rows[0][c];
        m_rows[0][c] = header;
    }
    if (!changed)
        return;
    // Row 0 serves both as the horizontal header and as ordinary cells, so both signals are
    // needed.
    emit headerDataChanged(Qt::Horizontal, 0, ChannelColumn::Count - 1);
    emit dataChanged(index(0, 0), index(0, ChannelColumn::Count - 1), {Qt::DisplayRole});
}

// Only rows whose texts come out different are announced.
void ChannelTable::formatRows(const QList<int> &channels)
{
    const ChannelFormat format = formatOf(m_workspace);
    QList<int> changed;
    for (int row : channels) {
        ChannelRow texts = format.row(m_workspace.channel(row), row);
        if (texts == m_rows[row])
            continue;
        m_rows[row] = std::move(texts);
        changed.append(row);
    }
    // Sent after all rows are stored, so a view reacting to the signal reads current texts
    // throughout.
    announceRows(changed);
}

// Rows in ascending order, announced in runs of neighbouring rows.
void ChannelTable::announceRows(const QList<int> &rows)
{
    for (qsizetype k = 0; k < rows.size();) {
        qsizetype end = k + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1)
            ++end;
        // Rows 3, 4 and 7 give two signals, one for 3 to 4 and one for 7. The number column is
        // left out because it does not change.
        emit dataChanged(index(rows[k], ChannelColumn::Rx),
            index(rows[end - 1], ChannelColumn::Count - 1), {Qt::DisplayRole});
        k = end;
    }
}

QString ChannelTable::cellStepName(GridCell cell) const
{
    return m_workspace.loadText(TextId::EditChannelStep).arg(cell.row).arg(text(0, cell.column));
}

QString ChannelTable::roundFrequency(const QString &text, GridCell cell) const
{
    // For a TX cell the row's RX chooses the raster: 145.50625 is off the 2.5 kHz raster, so TX
    // snaps to 6.25 kHz.
    const int row = qBound(0, cell.row, LastRow);
    return Frequency::roundFrequency(text, cell.column, this->text(row, ChannelColumn::Rx));
}
