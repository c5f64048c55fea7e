/*
 * Splits one model number into two lists and joins it again. The constructor turns the workspace's
 * model into a variant index and a band position, selectedModel does the reverse, and confirm
 * compares the outcome with the number remembered at opening before it touches the workspace. The
 * variant list decides what the band list contains, so the variant must be set before fillBands
 * runs.
 */
#include "gui/app/model_dialog.h"

#include "gui/settings/dialog_keys.h"
#include "gui/widgets/message_text.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/image/radio_model.h"
#include "model/settings/settings_edits.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Index of the VHF entry in m_variant. It has to match the order of the addItems call in the
// constructor, where UHF follows at 1.
constexpr int VhfItem = 0;

} // namespace

ModelDialog::ModelDialog(Workspace &workspace, UiServices &ui, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_savedModel(workspace.state().model)
{
    setObjectName(u"modelDialog"_qs);
    setWindowTitle(workspace.loadText(TextId::ModelInformationCaption));

    m_variant = new QComboBox(this);
    m_variant->setObjectName(u"modelList"_qs);
    m_variant->addItems({u"ZR47(VHF)"_qs, u"ZR47(UHF)"_qs});
    m_variant->setCurrentIndex(RadioModel::isVhf(m_savedModel) ? VhfItem : 1);
    m_band = new QComboBox(this);
    m_band->setObjectName(u"bandList"_qs);
    m_band->setMinimumContentsLength(14);
    // Reads the variant index set just above. Called earlier, it would still find index 0, and a
    // UHF model would be shown with the VHF bands.
    fillBands(RadioModel::bandPosition(m_savedModel));
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // filling the boxes here does not trigger it. A band position need not mean the same in the
    // other variant, so the band goes back to the first entry.
    connect(m_variant, &QComboBox::activated, this, [this] { fillBands(0); });
    // As in the settings dialogs, Enter in a list moves on; only OK itself confirms.
    auto *keys = new DialogKeys(this);
    keys->moveOnEnter(m_variant);
    keys->moveOnEnter(m_band);

    auto *modelLabel = new QLabel(workspace.loadText(TextId::Model) + u" :"_qs, this);
    modelLabel->setObjectName(u"modelLabel"_qs);
    modelLabel->setBuddy(m_variant);
    auto *bandLabel = new QLabel(workspace.loadText(TextId::Frequency) + u" :"_qs, this);
    bandLabel->setObjectName(u"bandLabel"_qs);
    bandLabel->setBuddy(m_band);

    auto *ok = new QPushButton(workspace.loadText(TextId::OkButton), this);
    ok->setObjectName(u"okButton"_qs);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ModelDialog::confirm);
    auto *cancel = new QPushButton(workspace.loadText(TextId::CancelButton), this);
    cancel->setObjectName(u"cancelButton"_qs);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QGridLayout;
    fields->addWidget(modelLabel, 0, 0);
    fields->addWidget(m_variant, 0, 1);
    fields->addWidget(bandLabel, 1, 0);
    fields->addWidget(m_band, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addLayout(fields);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int ModelDialog::selectedModel() const
{
    return RadioModel::fromSelection(m_variant->currentIndex() == VhfItem, m_band->currentIndex());
}

void ModelDialog::fillBands(int position)
{
    m_band->clear();
    m_band->addItems(RadioModel::bandTexts(m_variant->currentIndex() == VhfItem));
    m_band->setCurrentIndex(position);
}

void ModelDialog::confirm()
{
    const int model = selectedModel();
    if (model == m_savedModel) {
        reject();
        return;
    }
    // Cancel is passed as the default button, so pressing Enter at the question does not clear the
    // data.
    const UiServices::Message question
        = textMessage(m_workspace, TextId::DataWillBeClearedContinue, UiServices::ProgramTitle,
            UiServices::Icon::Information, UiServices::Ok | UiServices::Cancel, UiServices::Cancel);
    if (m_ui.show(this, question) != UiServices::Ok)
        return;
    // The workspace changes before the dialog is accepted, so a caller that sees Accepted finds
    // the new model already in place.
    SettingsEdits(m_workspace).changeModel(model);
    accept();
}
