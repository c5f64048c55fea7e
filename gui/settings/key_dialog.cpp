#include "gui/settings/key_dialog.h"

#include "gui/settings/dialog_keys.h"
#include "model/edits/workspace.h"
#include "model/settings/settings_captions.h"
#include "model/texts/text_ids.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KeyDialog::KeyDialog(Workspace &workspace, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , m_workspace(workspace)
{
    setObjectName(u"frmKey"_qs);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"Frame2"_qs);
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
        m_combo1[key] = new QComboBox(frame);
        m_combo1[key]->setObjectName(u"Combo1_"_qs + QString::number(key));
        m_combo1[key]->setMinimumWidth(140);
        m_label1[key] = new QLabel(frame);
        m_label1[key]->setBuddy(m_combo1[key]);
        form->addRow(m_label1[key], m_combo1[key]);
        keys->moveOnEnter(m_combo1[key]);
        keys->filterKeys(m_combo1[key], dropTyped);
    }
    m_ok = new QPushButton(this);
    m_ok->setObjectName(u"Command1"_qs);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(u"Command2"_qs);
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    refreshKey();
}

void KeyDialog::refreshKey()
{
    refreshKeyFace();
    const KeyLayout::Keys keys = KeyLayout::readKeyData(m_workspace.image());
    for (int key = 0; key < KeyLayout::KeyCount; ++key)
        m_combo1[key]->setCurrentIndex(keys[key]);
}

void KeyDialog::refreshKeyFace()
{
    setWindowTitle(m_workspace.loadText(TextId::KeyAssignmentCaption));
    m_ok->setText(m_workspace.loadText(TextId::OkButton));
    m_cancel->setText(m_workspace.loadText(TextId::CancelButton));
    const QStringList names
        = KeyLayout::functionNames(m_workspace.texts(), m_workspace.state().language);
    for (int key = 0; key < KeyLayout::KeyCount; ++key) {
        const QString label = SettingsCaptions::caption(u"key-p"_qs + QString::number(key + 1),
            m_workspace.texts(), m_workspace.state().language);
        m_label1[key]->setText(label);
        m_combo1[key]->setAccessibleName(label);
        for (int i = 0; i < names.size(); ++i) {
            if (i < m_combo1[key]->count())
                m_combo1[key]->setItemText(i, names.at(i));
            else
                m_combo1[key]->addItem(names.at(i));
        }
    }
}

KeyLayout::Keys KeyDialog::keys() const
{
    KeyLayout::Keys keys;
    for (int key = 0; key < KeyLayout::KeyCount; ++key)
        keys[key] = m_combo1[key]->currentIndex(); // -1, no selection, keeps the stored code
    return keys;
}

void KeyDialog::accept()
{
    const KeyLayout::Keys chosen = keys();
    m_workspace.edit(
        windowTitle(), [&](MemoryImage &image) { KeyLayout::saveKeyData(image, chosen); });
    QDialog::accept();
}
