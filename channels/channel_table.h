#pragma once

#include "channels/channel_columns.h"
#include "channels/channel_record.h"

#include <QAbstractTableModel>
#include <array>

class Workspace;

// The channel grid as data: 129 rows of 13 texts in the current language. Row 0 holds the
// header texts, rows 1..128 the channels; column 0 holds the channel numbers. It is the
// working copy of the channels: editors change its texts, refreshChannel rebuilds it from the
// image and saveChData commits it into the image. A row is a programmed channel exactly when
// its RX text is not empty.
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
    void setText(int row, int column, const QString &text);
    bool isProgrammed(int row) const { return !text(row, ChannelColumn::Rx).isEmpty(); }
    // Columns 1..12 of a row become empty: the channel leaves the grid.
    void clearRow(int row);

    // Header texts in the current language, then every row decoded from the image.
    void refreshChannel();
    void setGridTexts();
    void fillGridFromImage();
    // Encodes all 128 rows into their records; an unprogrammed row empties its record but
    // keeps its name. Bytes between the records are not touched and the texts stay as they are.
    void saveChData();

    // Reordering of the channel at the state's grid row; the grid row follows the channel.
    // A row outside the command's range is ignored.
    void chUp();
    void chDown();
    void chDel();

    // Snaps a MHz text to the raster of the state's current grid cell (see Frequency).
    QString roundFrequency(const QString &text) const;

    Workspace &workspace() const { return m_workspace; }

private:
    void swapRows(int row, int other);
    void emitRowChanged(int row);

    Workspace &m_workspace;
    std::array<ChannelRow, RowCount> m_rows;
};
