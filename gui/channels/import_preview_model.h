#pragma once

#include "model/formats/channel_import.h"

#include <QAbstractTableModel>

class ChannelImport;
class Workspace;

// The rows of an import preview: for each row of the file its line, the channel it goes to,
// what becomes of it and the channel as it will be, with the notes on the row; a refused row
// shows what the file holds in the columns the file gives as one field. Cells are made when
// they are painted, so a list of any length costs only its visible rows.
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Line,
        Channel,
        Result,
        Rx,
        Tx,
        Decode,
        Encode,
        Power,
        Bandwidth,
        ScanAdd,
        Name,
        Details,
        ColumnCount
    };

    ImportPreviewModel(const Workspace &workspace, const ChannelImport &import, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The import's rows were placed again.
    void reset();

private:
    QString text(int row, int column) const;
    QString changeNote(const ChannelImport::Row &row, int column) const;

    const Workspace &m_workspace;
    const ChannelImport &m_import;
};
