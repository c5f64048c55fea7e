#pragma once

#include "model/channels/channel_format.h"
#include "model/channels/grid_cell.h"

#include <QAbstractTableModel>

class Workspace;

// The channel grid's model: the workspace's 128 channels as the grid's texts in the current
// language, one row a channel (model row 0 is channel 1) and one column a ChannelColumn
// (column 0 the channel number). The captions come through headerData. It holds no texts of
// its own: it formats the channels when asked and announces the rows of the channels the
// workspace names as changed, and every row after a language switch.
class ChannelGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ChannelGridModel(Workspace &workspace, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Every cell can be dragged: a drag of selected cells moves their channels.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The model index of a cell given by channel number (GridCell rows 1..128).
    QModelIndex indexOf(GridCell cell) const { return index(cell.row - 1, cell.column); }

private:
    void announceChannels(const QList<int> &numbers);
    void followLanguage();

    Workspace &m_workspace;
    ChannelFormat m_format;
};
