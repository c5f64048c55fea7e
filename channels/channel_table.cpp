/*
 * Holds the channel grid's texts as a Qt table model, with the headers in row 0 and the channels
 * from row 1 on. fillGridFromImage decodes the records into the rows and saveChData encodes them
 * back; between the two, edits, moves and deletions change only the rows. The row commands work on
 * the workspace's gridRow and announce their changes with dataChanged, so that views repaint.
 */
#include "channels/channel_table.h"

#include "channels/channel_codec.h"
#include "core/workspace.h"

#include <utility>

namespace {

// Indexed by column, so an entry must move with its column; the ids do not run in order.
constexpr int headerTextIds[ChannelColumn::Count] = {
    1120,
    1121,
    1122,
    1123,
    1124,
    1127,
    1128,
    1132,
    1131,
    1129,
    1382,
    1383,
    1349,
};

} // namespace

ChannelTable::ChannelTable(Workspace &workspace, QObject *parent)
    : QAbstractTableModel(parent)
    , m_workspace(workspace)
{
    // The numbers are written only here: decoding, clearing and swapping all leave this column
    // alone.
    for (int row = 1; row < RowCount; ++row)
        m_rows[row][ChannelColumn::Number] = QString::number(row);
    setGridTexts();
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
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    // ChannelCellDelegate reads this role as Qt::Alignment, so the variant is made with exactly
    // that type.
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

void ChannelTable::setText(int row, int column, const QString &text)
{
    QString &cell = m_rows.at(row).at(column);
    // An unchanged text sends no signal and so causes no repaint.
    if (cell == text)
        return;
    cell = text;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
    // Row 0 is also the source of the horizontal header, which listens to a signal of its own.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

void ChannelTable::clearRow(int row)
{
    for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c)
        m_rows.at(row)[c].clear();
    emitRowChanged(row);
}

void ChannelTable::refreshChannel()
{
    setGridTexts();
    fillGridFromImage();
}

void ChannelTable::setGridTexts()
{
    for (int c = 0; c < ChannelColumn::Count; ++c)
        m_rows[0][c] = m_workspace.loadText(headerTextIds[c]);
    emit headerDataChanged(Qt::Horizontal, 0, ChannelColumn::Count - 1);
    emit dataChanged(index(0, 0), index(0, ChannelColumn::Count - 1), {Qt::DisplayRole});
}

void ChannelTable::fillGridFromImage()
{
    // A codec keeps the words of the language current when it is made, so each pass makes a new
    // one.
    ChannelCodec codec(m_workspace);
    for (int row = 1; row < RowCount; ++row)
        codec.decodeChannelRecord(row, m_rows[row]);
    // The codec writes straight into the rows, so one signal for the whole block stands in for
    // those of setText.
    emit dataChanged(index(1, 0), index(LastRow, ChannelColumn::Count - 1), {Qt::DisplayRole});
}

void ChannelTable::saveChData()
{
    ChannelCodec codec(m_workspace);
    for (int row = 1; row < RowCount; ++row) {
        if (isProgrammed(row)) {
            codec.encodeChannelRecord(row, m_rows[row]);
        } else {
            // Clearing fills the whole record with 0xFF, name bytes included, so the name has to
            // be written after it. An empty name packs to 0xFF again and leaves the record blank.
            codec.clearRecord(row);
            codec.encodeName(row, text(row, ChannelColumn::Name));
        }
    }
}

void ChannelTable::chUp()
{
    // A reference, so that the step below moves the workspace's current row along with the
    // channel. Row 1 has no channel above it, only the headers, so it stays.
    int &row = m_workspace.state().gridRow;
    if (row < 2 || row > LastRow)
        return;
    swapRows(row, row - 1);
    --row;
}

void ChannelTable::chDown()
{
    int &row = m_workspace.state().gridRow;
    if (row < 1 || row >= LastRow)
        return;
    swapRows(row, row + 1);
    ++row;
}

void ChannelTable::chDel()
{
    const int row = m_workspace.state().gridRow;
    if (row < 1 || row > LastRow)
        return;
    clearRow(row);
}

QString ChannelTable::roundFrequency(const QString &text) const
{
    const AppState &state = m_workspace.state();
    // gridRow is -1 when the grid has no current cell; the bound makes that 0 and keeps the lookup
    // inside the table.
    const int row = qBound(0, state.gridRow, LastRow);
    return Frequency::roundFrequency(text, state.gridCol, this->text(row, ChannelColumn::Rx));
}

// Channel numbers stay with the row positions: only columns 1..12 move.
void ChannelTable::swapRows(int row, int other)
{
    for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c)
        std::swap(m_rows.at(row)[c], m_rows.at(other)[c]);
    emitRowChanged(row);
    emitRowChanged(other);
}

void ChannelTable::emitRowChanged(int row)
{
    emit dataChanged(
        index(row, ChannelColumn::Rx), index(row, ChannelColumn::Count - 1), {Qt::DisplayRole});
}
