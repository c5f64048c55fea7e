#pragma once

#include "model/edits/channel_field_change.h"

#include <QAbstractTableModel>

class Workspace;

// What Change Selected Channels would do, one row per selected channel: its number, its fate,
// the old and new value of each field the change touches, and the notes of the plan (why a
// channel is refused or skipped, a value stored otherwise than asked).
class FieldChangePreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FieldChangePreviewModel(Workspace &workspace, QObject *parent = nullptr);

    // Shows `plan`, whose change touches the grid columns `columns`.
    void show(QList<ChannelFieldChange::Outcome> plan, QList<int> columns);
    const QList<ChannelFieldChange::Outcome> &plan() const { return m_plan; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString fateText(ChannelFieldChange::Fate fate) const;
    QString fieldText(const ChannelFieldChange::Outcome &outcome, int column) const;
    QString notesText(const ChannelFieldChange::Outcome &outcome) const;

    Workspace &m_workspace;
    QList<ChannelFieldChange::Outcome> m_plan;
    QList<int> m_columns;
};
