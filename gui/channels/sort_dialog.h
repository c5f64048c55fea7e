#pragma once

#include "model/edits/channel_list_edits.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class Workspace;

// Edit > Sort Channels: the key, the direction, and whether only the selected channels are
// sorted (offered when more than one channel is selected).
class SortDialog : public QDialog
{
    Q_OBJECT

public:
    struct Choice
    {
        ChannelListEdits::SortKey key = ChannelListEdits::SortKey::Rx;
        bool descending = false;
        bool selectedOnly = false;
    };

    SortDialog(Workspace &workspace, bool selectionOffered, QWidget *parent = nullptr);

    Choice choice() const;

private:
    QComboBox *m_key = nullptr;
    QCheckBox *m_descending = nullptr;
    QCheckBox *m_selectedOnly = nullptr;
};
