/*
 * Lays two channel lists out as one table and marks the cells that differ. refresh() compares the
 * radios in one go and reduces the result to a bit mask per row, so data() only tests a bit and
 * formats the value asked for. Values are read live from the two workspaces, which must outlive
 * the model, while the masks date from the last refresh(); skipping it after a change leaves the
 * marks out of step with the values.
 */
#include "gui/compare/compare_rows_model.h"

#include "model/edits/workspace.h"
#include "model/texts/compare_window_text_ids.h"
#include "model/texts/link_text_ids.h"

#include <QBrush>
#include <QColor>

namespace {

// A background light enough for black text in a light and a dark theme alike; the marker
// says the same without colour.
const QColor ChangedBackground(255, 221, 130);

} // namespace

CompareRowsModel::CompareRowsModel(
    const Workspace &thisSide, const Workspace &otherSide, QObject *parent)
    : QAbstractTableModel(parent)
    , m_this(thisSide)
    , m_other(otherSide)
{
    // Also creates m_format, which data() and headerData() use without a check.
    refresh();
}

void CompareRowsModel::refresh()
{
    beginResetModel();
    m_format.emplace(m_this.texts(), m_this.state().language);
    m_comparison = RadioComparison::compare(m_this, m_other);
    // The changes name their grid columns by the columns' headings.
    m_differing.fill(0);
    for (const RadioComparison::ChannelDifference &channel : m_comparison.channels) {
        // Channels count from 1 and rows from 0: channel 5 is entry 4.
        quint32 &columns = m_differing.at(static_cast<std::size_t>(channel.channel - 1));
        for (const ImageDiffer::Change &change : channel.changes) {
            for (const int column : SideColumns) {
                // Matching by heading needs the format in the language the comparison used. A
                // difference in grid column 3 sets bit 3, adding 8 to the mask; one in a column
                // not in SideColumns sets none.
                if (m_format->headerText(column) == change.field)
                    columns |= 1U << column;
            }
        }
    }
    endResetModel();
}

int CompareRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChannelCount;
}

int CompareRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1 + 2 * SideWidth;
}

int CompareRowsModel::gridColumn(int column) const
{
    // With ten columns a side, model columns 1 and 11 both give grid column 1, and column 18 gives
    // index 7, grid column 9.
    return column == 0 ? 0 : SideColumns.at(static_cast<std::size_t>((column - 1) % SideWidth));
}

const Workspace &CompareRowsModel::sideOf(int column) const
{
    // Columns 1 to 10 are this radio's, 11 to 20 the other's.
    return column > SideWidth ? m_other : m_this;
}

QString CompareRowsModel::rowText(int row) const
{
    // A null result means the comparison lists no difference for the channel.
    if (const RadioComparison::ChannelDifference *channel = m_comparison.channel(row + 1)) {
        QStringList parts;
        for (const ImageDiffer::Change &change : channel->changes)
            parts.append(RadioComparison::changeInGroup(change));
        return m_this.loadText(TextId::ChannelChangesLine).arg(channel->name, parts.join(u", "_qs));
    }
    return m_this.loadText(TextId::RowSame)
        .arg(m_this.loadText(TextId::ChannelNameFormat).arg(row + 1));
}

QVariant CompareRowsModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    if (column == 0) {
        if (role == Qt::DisplayRole)
            return row + 1;
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return rowText(row);
        return {};
    }
    const int grid = gridColumn(column);
    const QString text = m_format->text(sideOf(column).channel(row + 1), grid);
    // Both sides test the same bit, so a difference is marked in both cells.
    const bool differs = (m_differing.at(static_cast<std::size_t>(row)) >> grid) & 1U;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return differs ? ChangedMark + text : text;
    case Qt::BackgroundRole:
        return differs ? QVariant(QBrush(ChangedBackground)) : QVariant();
    case Qt::ForegroundRole:
        // Without this, a dark theme would put its light text on the light background.
        return differs ? QVariant(QBrush(Qt::black)) : QVariant();
    default:
        return {};
    }
}

QVariant CompareRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_format->headerText(gridColumn(section));
}
