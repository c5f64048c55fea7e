/*
 * Asks how the channels are to be sorted and hands the answer back as a plain value, without
 * sorting anything itself. The constructor builds the widgets and choice() reads their state at
 * the moment of the call, so it gives the user's answer once the dialog has been accepted.
 */
#include "gui/channels/sort_dialog.h"

#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

using Key = ChannelListEdits::SortKey;
// Entry i of the combo box stands for Keys[i]: the box is filled from this array and choice()
// indexes it, so both follow a change of order made here.
constexpr Key Keys[] = {Key::Rx, Key::Tx, Key::Name, Key::Tones};

} // namespace

SortDialog::SortDialog(Workspace &workspace, bool selectionOffered, QWidget *parent)
    : QDialog(parent)
{
    const auto text = [&workspace](int id) {
        return workspace.loadText(id);
    };
    setWindowTitle(text(TextId::SortCaption));
    setObjectName(u"SortDialog"_qs);

    const ChannelListEdits captions(workspace);
    m_key = new QComboBox(this);
    for (const Key key : Keys)
        m_key->addItem(captions.keyCaption(key));
    auto *keyLabel = new QLabel(text(TextId::SortByLabel), this);
    keyLabel->setBuddy(m_key);
    // A screen reader should not get the mnemonic's ampersand, so it is stripped from the label's
    // text.
    m_key->setAccessibleName(QString(keyLabel->text()).remove(u'&'));

    m_descending = new QCheckBox(text(TextId::SortDescending), this);
    m_selectedOnly = new QCheckBox(text(TextId::SortSelectedOnly), this);
    m_selectedOnly->setEnabled(selectionOffered);
    // Ticked from the start when a selection is offered, otherwise unticked and greyed.
    m_selectedOnly->setChecked(selectionOffered);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(text(TextId::OkButton));
    buttons->button(QDialogButtonBox::Cancel)->setText(text(TextId::CancelButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(keyLabel, m_key);
    layout->addRow(m_descending);
    layout->addRow(m_selectedOnly);
    layout->addRow(buttons);
    // Ties the dialog to its size hint, so it fits the texts of the language and cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

SortDialog::Choice SortDialog::choice() const
{
    // The index is valid because the box is never empty and its first entry starts as current;
    // index 2 gives Key::Name.
    return {Keys[m_key->currentIndex()], m_descending->isChecked(),
        m_selectedOnly->isEnabled() && m_selectedOnly->isChecked()};
}
