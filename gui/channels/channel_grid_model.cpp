/*
 * Serves the channel grid on demand: each display query turns a model row into a channel number,
 * reads that channel from the workspace and formats it in the current language. Two workspace
 * signals drive the refresh, one for changed channels and one for a language switch, and both end
 * in change signals that make attached views ask again. The workspace is held by reference, so it
 * must outlive the model's use.
 */
#include "gui/channels/channel_grid_model.h"

#include "model/edits/workspace.h"

ChannelGridModel::ChannelGridModel(Workspace &workspace, QObject *parent)
    : QAbstractTableModel(parent)
    , m_workspace(workspace)
    , m_format(workspace.texts(), workspace.state().language)
{
    connect(&workspace, &Workspace::channelsChanged, this, &ChannelGridModel::announceChannels);
    connect(&workspace, &Workspace::languageChanged, this, &ChannelGridModel::followLanguage);
}

int ChannelGridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : ChannelCount;
}

int ChannelGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChannelColumn::Count;
}

QVariant ChannelGridModel::data(const QModelIndex &index, int role) const
{
    // Also turns away an index out of range or of another model, so the row below gives a number
    // from 1 to ChannelCount.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole) {
        const int number = index.row() + 1;
        if (index.column() == ChannelColumn::Number)
            return QString::number(number);
        return m_format.text(m_workspace.channel(number), index.column());
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags ChannelGridModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int limit = orientation == Qt::Horizontal ? ChannelColumn::Count : ChannelCount;
    if (section < 0 || section >= limit)
        return {};
    if (role == Qt::DisplayRole) {
        return orientation == Qt::Horizontal ? m_format.headerText(section)
                                             : QString::number(section + 1);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

// Channels in ascending order, announced in runs of neighbouring rows.
void ChannelGridModel::announceChannels(const QList<int> &numbers)
{
    // For {3, 4, 5, 9} this emits rows 2 to 4, then row 8; an empty list emits nothing.
    for (qsizetype k = 0; k < numbers.size();) {
        qsizetype end = k + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
            ++end;
        emit dataChanged(index(numbers[k] - 1, ChannelColumn::Rx),
            index(numbers[end - 1] - 1, ChannelColumn::Count - 1), {Qt::DisplayRole});
        k = end;
    }
}

void ChannelGridModel::followLanguage()
{
    // Replaced before the signals, since views may query captions and texts while handling them.
    m_format = ChannelFormat(m_workspace.texts(), m_workspace.state().language);
    emit headerDataChanged(Qt::Horizontal, 0, ChannelColumn::Count - 1);
    emit dataChanged(index(0, ChannelColumn::Rx), index(ChannelCount - 1, ChannelColumn::Count - 1),
        {Qt::DisplayRole});
}
