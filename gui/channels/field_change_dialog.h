#pragma once

#include "model/edits/channel_field_change.h"

#include <QDialog>
#include <QList>

class FieldChangePreviewModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class Workspace;

// Edit > Change Selected Channels: a "Change" box and an editor for each field of the grid, and
// the ways to derive TX, the frequencies and the names from what each channel holds (TX at RX
// plus an offset, RX and TX shifted, a name prefix, a numbered name). Every field not ticked
// keeps what each channel holds. The preview follows the editors: each selected channel with
// the old and new values of the ticked fields, and why a channel is refused, skipped or stored
// otherwise than asked. Apply stores the change as one undo step; the rules are the model's.
class FieldChangeDialog : public QDialog
{
    Q_OBJECT

public:
    // Rows of the dialog beside the grid's columns: the ways to derive a field.
    enum Derived : int { TxOffset = -1, Shift = -2, NamePrefix = -3, NameSequence = -4 };

    FieldChangeDialog(Workspace &workspace, QList<int> channels, QWidget *parent = nullptr);

    // The "Change" box and the editor of a grid column (ChannelColumn) or a Derived row.
    QCheckBox *toggle(int field) const;
    QWidget *editor(int field) const;
    QTableView *preview() const { return m_preview; }
    QPushButton *applyButton() const { return m_apply; }

private:
    struct Field
    {
        int field = 0; // ChannelColumn or Derived
        int textId = 0;
        QCheckBox *toggle = nullptr;
        QWidget *editor = nullptr;
    };

    QWidget *buildFields();
    void addField(class QGridLayout &grid, int field, int textId);
    QWidget *makeEditor(int field);
    void connectField(const Field &field);
    void untickConflicting(int field);
    ChannelFieldChange::Request request() const;
    QString editorText(const Field &field) const;
    void updatePreview();
    void applyChange();

    Workspace &m_workspace;
    const QList<int> m_channels;
    QList<Field> m_fields;
    FieldChangePreviewModel *m_model = nullptr;
    QTableView *m_preview = nullptr;
    QLabel *m_counts = nullptr;
    QPushButton *m_apply = nullptr;
};
