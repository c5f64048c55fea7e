/*
 * Builds one labelled list per key, selects in each the function read from the image and hands the
 * chosen positions back on OK. List positions are the values exchanged with KeyLayout, so
 * applyLanguage() has to fill the lists before refresh() can select in them. DialogKeys handles
 * typing in the lists. accept() reads the choices, asks about shared functions and stores them if
 * the answer allows it.
 */
#include "gui/settings/key_dialog.h"

#include "gui/settings/dialog_keys.h"
#include "gui/widgets/message_text.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/settings/settings_captions.h"
#include "model/settings/settings_edits.h"
#include "model/texts/settings_dialogs_text_ids.h"
#include "model/texts/text_ids.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KeyDialog::KeyDialog(Workspace &workspace, UiServices &ui, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , m_workspace(workspace)
    , m_ui(ui)
{
    setObjectName(u"keyAssignmentDialog"_qs);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"keyFunctions"_qs);
    auto *form = new QFormLayout(frame);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(40);
    form->setContentsMargins(16, 24, 24, 24);
    auto *keys = new DialogKeys(this);
    // The lists change only by choosing an entry: typed characters other than space are dropped.
    const auto dropTyped = [](QChar c) {
        return c == u' ' ? c : QChar();
    }; // space opens a list
    for (int key = 0; key < KeyLayout::KeyCount; ++key) {
        m_functionLists[key] = new QComboBox(frame);
        // Names count from one while the arrays count from zero: key 0 is "functionOfP1".
        m_functionLists[key]->setObjectName(u"functionOfP"_qs + QString::number(key + 1));
        m_functionLists[key]->setMinimumWidth(140);
        m_keyLabels[key] = new QLabel(frame);
        m_keyLabels[key]->setBuddy(m_functionLists[key]);
        form->addRow(m_keyLabels[key], m_functionLists[key]);
        keys->moveOnEnter(m_functionLists[key]);
        keys->filterKeys(m_functionLists[key], dropTyped);
    }
    m_ok = new QPushButton(this);
    m_ok->setObjectName(u"okButton"_qs);
    // Enter in a list does not reach this default button, because moveOnEnter turns it into Tab.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(u"cancelButton"_qs);
    connect(m_ok, &QPushButton::clicked, this, &KeyDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &KeyDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // The dialog keeps to the size its layout asks for, so longer captions resize it and the user
    // cannot.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because it writes to the labels, lists and buttons created above.
    refresh();
}

void KeyDialog::refresh()
{
    // Texts go first: in the constructor the lists are still empty, and an index cannot be
    // selected in an empty list.
    applyLanguage();
    const KeyLayout::Keys keys = KeyLayout::readKeys(m_workspace.image());
    for (int key = 0; key < KeyLayout::KeyCount; ++key)
        m_functionLists[key]->setCurrentIndex(keys[key]);
}

void KeyDialog::applyLanguage()
{
    setWindowTitle(m_workspace.loadText(TextId::KeyAssignmentCaption));
    m_ok->setText(m_workspace.loadText(TextId::OkButton));
    m_cancel->setText(m_workspace.loadText(TextId::CancelButton));
    const QStringList names
        = KeyLayout::functionNames(m_workspace.texts(), m_workspace.state().language);
    for (int key = 0; key < KeyLayout::KeyCount; ++key) {
        const QString label = SettingsCaptions::caption(u"key-p"_qs + QString::number(key + 1),
            m_workspace.texts(), m_workspace.state().language);
        m_keyLabels[key]->setText(label);
        m_functionLists[key]->setAccessibleName(label);
        // Entries are renamed in place rather than cleared and added again, which keeps the
        // current selection. On the first call count() is 0, so each name is added.
        for (int i = 0; i < names.size(); ++i) {
            if (i < m_functionLists[key]->count())
                m_functionLists[key]->setItemText(i, names.at(i));
            else
                m_functionLists[key]->addItem(names.at(i));
        }
    }
}

KeyLayout::Keys KeyDialog::keys() const
{
    KeyLayout::Keys keys;
    for (int key = 0; key < KeyLayout::KeyCount; ++key)
        keys[key] = m_functionLists[key]->currentIndex(); // -1, no selection, keeps the stored code
    return keys;
}

void KeyDialog::accept()
{
    // Read once, so that the choices checked are the ones stored.
    const KeyLayout::Keys chosen = keys();
    // Returning before QDialog::accept() leaves the dialog open with its choices as they were.
    if (!sameFunctionsAccepted(chosen))
        return;
    SettingsEdits(m_workspace).storeKeys(chosen);
    QDialog::accept();
}

// Two keys on one function waste a key but may be meant: OK stores them, Cancel goes back to
// the dialog.
bool KeyDialog::sameFunctionsAccepted(const KeyLayout::Keys &chosen)
{
    QStringList lines;
    // Each group holds key indexes. If keys 0 and 2 both have function 5, the line is the labels
    // of keys 0 and 2 joined by a comma, then a colon and the text of entry 5. The first list can
    // supply that text for any key, since all lists are filled with the same names.
    for (const QList<int> &group : KeyLayout::sameFunctions(chosen)) {
        QStringList keys;
        for (int key : group)
            keys.append(m_keyLabels[key]->text());
        const int function = chosen[group.first()];
        lines.append(keys.join(u", "_qs) + u": "_qs + m_functionLists[0]->itemText(function));
    }
    if (lines.isEmpty())
        return true;
    UiServices::Message message
        = textMessage(m_workspace, TextId::SameKeyFunctions, UiServices::ProgramTitle,
            UiServices::Icon::Warning, UiServices::Ok | UiServices::Cancel, UiServices::Cancel);
    message.text = message.text.arg(lines.join(u'\n'));
    // Any answer other than Ok counts as a refusal.
    return m_ui.show(this, message) == UiServices::Ok;
}
