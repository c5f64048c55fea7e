#pragma once

#include "model/channels/channel_columns.h"
#include "model/channels/channel_record.h"
#include "model/channels/grid_cell.h"

#include <QAbstractTableModel>
#include <QList>
#include <array>

class Workspace;

// The channel grid as texts: 129 rows of 13 texts in the current language. Row 0 holds the
// header texts, rows 1..128 the channels; column 0 holds the channel numbers. A row is a
// programmed channel exactly when its RX text is not empty.
//
// The texts are the workspace's channel values formatted by ChannelFormat; they follow the
// workspace's channelsChanged and languageChanged. Every edit turns the texts into values and
// stores them through ChannelEdits, so the image is current after every edit.
class ChannelTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int RowCount = ChannelRecord::Count + 1;
    static constexpr int LastRow = ChannelRecord::Count;

    explicit ChannelTable(Workspace &workspace, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QString &text(int row, int column) const { return m_rows.at(row).at(column); }
    const ChannelRow &row(int row) const { return m_rows.at(row); }
    // `count` rows from `first`, clipped to the channels.
    QList<ChannelRow> rows(int first, int count) const;
    bool isProgrammed(int row) const { return !text(row, ChannelColumn::Rx).isEmpty(); }

    // Edits. Each takes the new texts and commits the rows it changed into the image as one
    // change named `name`; columns 0 (the channel number) stay as they are.
    void setText(int row, int column, const QString &text, const QString &name = {});
    void writeRows(int first, const QList<ChannelRow> &rows, const QString &name = {});
    // Columns 1..12 become empty: the channels leave the grid.
    void clearRows(int first, int count, const QString &name = {});
    // Moves the channel at `row` to `target`, the channels between shifting by one row.
    void moveRow(int row, int target, const QString &name = {});

    // Reordering of the channel at `row`; each gives the row the channel is at afterwards
    // (for CH Del, the row itself). A row outside the command's range is left alone.
    int chUp(int row);
    int chDown(int row);
    int chDel(int row);

    // Header texts in the current language, then every row formatted from the channels.
    void refreshChannel();

    // The name of the undo step that edits one cell: "Edit channel 5 Rx Freq".
    QString cellStepName(GridCell cell) const;

    // Snaps a MHz text to the raster of a cell (see Frequency).
    QString roundFrequency(const QString &text, GridCell cell) const;

    Workspace &workspace() const { return m_workspace; }

private:
    void setGridTexts();
    void formatRows(const QList<int> &channels);
    void announceRows(const QList<int> &rows);

    Workspace &m_workspace;
    std::array<ChannelRow, RowCount> m_rows;
};
