/*
 * Shows the general, VOX, VFO and power-on options of the image in one dialog and stores them on
 * OK. The frames are built first, then key handling is attached, the texts are filled in and the
 * image's values are selected; each step needs what the one before it made. List positions are the
 * values exchanged with OptionLayout. Most edits stay in the controls until accept() collects them
 * with values(), but the message and the password are also stored whenever their box loses the
 * focus.
 */
#include "gui/settings/options_dialog.h"

#include "gui/settings/dialog_keys.h"
#include "gui/widgets/message_text.h"
#include "gui/widgets/screen_fit.h"
#include "gui/widgets/ui_services.h"
#include "model/channels/frequency.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/workspace.h"
#include "model/settings/box_characters.h"
#include "model/settings/option_layout.h"
#include "model/settings/option_lists.h"
#include "model/settings/settings_captions.h"
#include "model/settings/settings_edits.h"
#include "model/texts/settings_dialogs_text_ids.h"
#include "model/texts/text_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

namespace {

using OptionLists::GeneralList;
using OptionLists::generalLists;
using OptionLists::List;

// The fields of a VFO frame, top to bottom, by their script keys after "vfo-a." or "vfo-b.".
// Every control of the dialog is named by the script key of the setting it shows.
const QString VfoFieldKeys[7] = {u"freq"_qs, u"power"_qs, u"tx-tone"_qs, u"rx-tone"_qs,
    u"bandwidth"_qs, u"step"_qs, u"squelch"_qs};

// Names the frame itself and, with a dot added, starts the names of its controls: VFO 1 and field
// 2 give "vfo-b.tx-tone".
QString vfoKey(int vfo)
{
    return vfo == 0 ? u"vfo-a"_qs : u"vfo-b"_qs;
}

// Sets the entries of a list by position, creating those that do not exist yet. Only texts
// that differ are set: a language switch renames a few entries of the 313-entry tone lists.
void setItems(QComboBox *list, const QStringList &texts)
{
    // With three entries and five texts, positions 0 to 2 are compared and texts 3 and 4 are
    // appended. Nothing is removed, so the selected position survives a language change.
    const int existing = list->count();
    for (int i = 0; i < qMin<int>(existing, texts.size()); ++i) {
        if (list->itemText(i) != texts.at(i))
            list->setItemText(i, texts.at(i));
    }
    if (texts.size() > existing)
        list->addItems(texts.mid(existing));
}

QLineEdit *newBox(QWidget *parent, const QString &name, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // The limit holds for setText() as well: a longer text put in by code is cut.
    box->setMaxLength(maxLength);
    return box;
}

} // namespace

OptionsDialog::OptionsDialog(Workspace &workspace, UiServices &ui, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_keys(new DialogKeys(this))
    , m_toneNames(new QStringListModel(workspace.tones().names(), this))
{
    setObjectName(u"optionalFeaturesDialog"_qs);
    auto *content = new QWidget(this);
    auto *grid = new QGridLayout(content);
    // The build methods create their frames as children of the dialog; adding them to the grid
    // moves them under the scrolling content.
    grid->addWidget(buildGeneral(), 0, 0);
    grid->addWidget(buildVfo(0), 0, 1);
    grid->addWidget(buildVfo(1), 0, 2);
    grid->addWidget(buildVox(), 1, 0);
    grid->addWidget(buildPowerOn(), 1, 1, 1, 2);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(u"okButton"_qs);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(u"cancelButton"_qs);
    auto *buttonRow = new QWidget(this);
    auto *buttons = new QHBoxLayout(buttonRow);
    buttons->setContentsMargins(QMargins());
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layOutScrolling(*this, content, buttonRow);
    connect(m_ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &OptionsDialog::reject);

    // The order matters. setupKeys() finds the controls by searching the dialog's children, so all
    // of them must exist by now, and showImageValues() can select a position only after
    // applyLanguage() has filled the lists.
    setupKeys();
    applyLanguage();
    showImageValues();
    // A later language change renames texts without reading the image again, so choices not yet
    // stored stay in the controls.
    connect(&workspace, &Workspace::languageChanged, this, &OptionsDialog::applyLanguage);
}

// Closing a dialog that is still shown moves the focus out of its box; the box's leave step
// must not run on a dialog that is half destroyed.
OptionsDialog::~OptionsDialog()
{
    // Left to the base class, m_keys would be deleted along with the other children, after this
    // class's members are gone, and its callbacks use those members. Deleting it here ends its
    // event filtering and takes it out of the dialog's children, so it is not deleted twice.
    delete m_keys;
}

// Adds a captioned list to a frame and hands the new label back through the reference. The frame
// must already have a QFormLayout, as the cast below is unchecked. applyLanguage() later uses the
// buddy link to give the list its accessible name.
QComboBox *OptionsDialog::addRow(QWidget *frame, QLabel *&label, const QString &name)
{
    auto *list = new QComboBox(frame);
    list->setObjectName(name);
    label = new QLabel(frame);
    label->setBuddy(list);
    static_cast<QFormLayout *>(frame->layout())->addRow(label, list);
    return list;
}

QWidget *OptionsDialog::buildGeneral()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"generalOptions"_qs);
    auto *form = new QFormLayout(frame);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(12);
    // Rows 7 and 8 are made in buildVox(). Between them the two methods must create every row
    // below GeneralCount, because the later loops use each list and label without a null check.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 9})
        m_generalLists[i] = addRow(frame, m_generalLabels[i], generalLists[i].key);
    return frame;
}

QWidget *OptionsDialog::buildVox()
{
    m_voxFrame = new QGroupBox(this);
    m_voxFrame->setObjectName(u"voxOptions"_qs);
    auto *form = new QFormLayout(m_voxFrame);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i : {7, 8})
        m_generalLists[i] = addRow(m_voxFrame, m_generalLabels[i], generalLists[i].key);
    m_voxInhibit = new QCheckBox(m_voxFrame);
    m_voxInhibit->setObjectName(u"vox-inhibit"_qs);
    form->addRow(m_voxInhibit);
    return m_voxFrame;
}

QWidget *OptionsDialog::buildVfo(int index)
{
    Vfo &vfo = m_vfo[index];
    const QString prefix = vfoKey(index) + u'.';
    vfo.frame = new QGroupBox(this);
    vfo.frame->setObjectName(vfoKey(index));
    auto *form = new QFormLayout(vfo.frame);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(12);
    // The labels are numbered as in VfoFieldKeys, and applyLanguage() captions label i from key i.
    // A new or moved field has to change in both places.
    vfo.frequency = newBox(vfo.frame, prefix + VfoFieldKeys[0], OptionLayout::FrequencyTextLength);
    vfo.labels[0] = new QLabel(vfo.frame);
    vfo.labels[0]->setBuddy(vfo.frequency);
    form->addRow(vfo.labels[0], vfo.frequency);
    vfo.power = addRow(vfo.frame, vfo.labels[1], prefix + VfoFieldKeys[1]);
    vfo.txTone = addRow(vfo.frame, vfo.labels[2], prefix + VfoFieldKeys[2]);
    vfo.rxTone = addRow(vfo.frame, vfo.labels[3], prefix + VfoFieldKeys[3]);
    vfo.bandwidth = addRow(vfo.frame, vfo.labels[4], prefix + VfoFieldKeys[4]);
    vfo.step = addRow(vfo.frame, vfo.labels[5], prefix + VfoFieldKeys[5]);
    vfo.squelch = addRow(vfo.frame, vfo.labels[6], prefix + VfoFieldKeys[6]);
    // The tone lists of both frames share one model, so renaming an entry there renames it in all
    // of them.
    for (QComboBox *tones : {vfo.txTone, vfo.rxTone}) {
        tones->setModel(m_toneNames);
        tones->setMaxVisibleItems(20);
        // Sized for the longest tone name rather than by measuring all 313 entries.
        tones->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        tones->setMinimumContentsLength(7);
        // This signal also fires when code changes the index, so tones loaded from the image are
        // checked too. It is connected after setModel(), which selects an entry by itself.
        connect(
            tones, &QComboBox::currentIndexChanged, this, [this, tones] { checkUserTone(tones); });
    }
    // Unlike the signal above, activated comes only from a choice by the user, so loading the
    // image's step does not round the frequency.
    connect(vfo.step, &QComboBox::activated, this, [this, index] { stepChosen(index); });
    return vfo.frame;
}

QWidget *OptionsDialog::buildPowerOn()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"powerOnOptions"_qs);
    auto *grid = new QGridLayout(frame);
    m_passwordOn = new QCheckBox(frame);
    m_passwordOn->setObjectName(u"password-on"_qs);
    m_password = newBox(frame, u"password"_qs, OptionLayout::PasswordLength);
    m_passwordLabel = new QLabel(frame);
    m_passwordLabel->setBuddy(m_password);
    m_powerOnDisplay = new QComboBox(frame);
    m_powerOnDisplay->setObjectName(u"poweron-display"_qs);
    m_powerOnDisplay->setEditable(true);
    // Text typed into the box does not become an entry. values() depends on this when it compares
    // the text with the selected entry.
    m_powerOnDisplay->setInsertPolicy(QComboBox::NoInsert);
    m_powerOnDisplayLabel = new QLabel(frame);
    m_powerOnDisplayLabel->setBuddy(m_powerOnDisplay);
    m_message = newBox(frame, u"message"_qs, OptionLayout::MessageLength);
    m_messageLabel = new QLabel(frame);
    m_messageLabel->setBuddy(m_message);
    for (QLineEdit *box : {m_message, m_password}) {
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(80);
    }
    for (QLabel *label : {m_passwordLabel, m_powerOnDisplayLabel, m_messageLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_passwordOn, 0, 0, 1, 2);
    grid->addWidget(m_passwordLabel, 0, 2);
    grid->addWidget(m_password, 0, 3);
    grid->addWidget(m_powerOnDisplayLabel, 1, 0);
    grid->addWidget(m_powerOnDisplay, 1, 1);
    grid->addWidget(m_messageLabel, 1, 2);
    grid->addWidget(m_message, 1, 3);
    grid->setColumnStretch(1, 1);
    return frame;
}

void OptionsDialog::setupKeys()
{
    for (QWidget *control : findChildren<QWidget *>()) {
        // An editable list contains a line edit of its own. That one is left out, since the list
        // around it is registered itself.
        const bool box
            = qobject_cast<QLineEdit *>(control) && control->parent() != m_powerOnDisplay;
        if (box || qobject_cast<QComboBox *>(control) || qobject_cast<QCheckBox *>(control))
            m_keys->moveOnEnter(control);
    }
    for (int vfo = 0; vfo < 2; ++vfo) {
        QLineEdit *box = m_vfo[vfo].frequency;
        m_keys->selectOnFocus(box);
        m_keys->filterKeys(box, BoxCharacters::frequency);
        // The index is captured by value, as the callback runs long after the loop has ended.
        m_keys->onLeave(box, [this, vfo] { leaveFrequency(vfo); });
    }
    m_keys->selectOnFocus(m_message);
    m_keys->filterKeys(m_message, BoxCharacters::message);
    m_keys->onLeave(m_message, [this] { leaveMessage(); });
    m_keys->selectOnFocus(m_password);
    m_keys->filterKeys(m_password, BoxCharacters::password);
    m_keys->onLeave(m_password, [this] { leavePassword(); });
}

void OptionsDialog::applyLanguage()
{
    const Workspace &workspace = m_workspace;
    const TextTable &texts = workspace.texts();
    const int language = workspace.state().language;
    const auto caption = [&](const QString &key) {
        return SettingsCaptions::caption(key, texts, language);
    };
    setWindowTitle(workspace.loadText(TextId::OptionalFeaturesCaption));
    m_ok->setText(workspace.loadText(TextId::OkButton));
    m_cancel->setText(workspace.loadText(TextId::CancelButton));
    for (int i = 0; i < GeneralCount; ++i) {
        const GeneralList &row = generalLists[i];
        m_generalLabels[i]->setText(caption(row.key));
        setItems(m_generalLists[i], OptionLists::entries(texts, language, row.list));
    }
    m_voxFrame->setTitle(workspace.loadText(TextId::VoxCaption));
    m_voxInhibit->setText(caption(u"vox-inhibit"_qs));
    for (int index = 0; index < 2; ++index) {
        Vfo &vfo = m_vfo[index];
        vfo.frame->setTitle(SettingsCaptions::vfoTitle(index));
        // Both frames take their captions from the "vfo-a." keys: label 1 is captioned from
        // "vfo-a.power" in either frame. Just the object names tell the two apart.
        for (int i = 0; i < 7; ++i)
            vfo.labels[i]->setText(caption(u"vfo-a."_qs + VfoFieldKeys[i]));
        setItems(vfo.power, OptionLists::entries(texts, language, List::Power));
        setItems(vfo.bandwidth, OptionLists::entries(texts, language, List::Bandwidth));
        setItems(vfo.step, OptionLists::entries(texts, language, List::Step));
        setItems(vfo.squelch, OptionLists::entries(texts, language, List::Squelch));
    }
    const QStringList &toneNames = workspace.tones().names();
    // The model was created from these same names, so the first call changes nothing. Later calls
    // touch only the names that differ, which spares the lists sharing the model a notice for each
    // entry.
    for (int i = 0; i < toneNames.size(); ++i) {
        const QModelIndex entry = m_toneNames->index(i);
        if (entry.data().toString() != toneNames.at(i))
            m_toneNames->setData(entry, toneNames.at(i));
    }
    m_passwordOn->setText(caption(u"password-on"_qs));
    m_passwordLabel->setText(caption(u"password"_qs));
    m_powerOnDisplayLabel->setText(caption(u"poweron-display"_qs));
    // On the first call the list is empty and the index is -1. Adding entries to an empty list
    // selects the first one, and putting the index back undoes that.
    const int display = m_powerOnDisplay->currentIndex();
    setItems(m_powerOnDisplay, OptionLists::entries(texts, language, List::PowerOnDisplay));
    m_powerOnDisplay->setCurrentIndex(display);
    m_messageLabel->setText(caption(u"message"_qs));
    // The visible caption doubles as the accessible name of the control it belongs to, so this
    // loop must run after all labels have their new text.
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label->buddy())
            label->buddy()->setAccessibleName(label->text().trimmed());
    }
    // The label's buddy is the list, so the line edit inside it needs the name separately.
    m_powerOnDisplay->lineEdit()->setAccessibleName(m_powerOnDisplayLabel->text().trimmed());
}

void OptionsDialog::showImageValues()
{
    const OptionValues v = OptionLayout::read(m_workspace.image());
    // The table's position is a pointer to a member of OptionValues, so one loop serves all rows
    // here, and values() writes back through the same pointers.
    for (int i = 0; i < GeneralCount; ++i)
        m_generalLists[i]->setCurrentIndex(v.*generalLists[i].position);
    m_voxInhibit->setChecked(v.voxInhibit);
    for (int index = 0; index < 2; ++index) {
        const VfoValues &values = v.vfo[index];
        Vfo &vfo = m_vfo[index];
        vfo.step->setCurrentIndex(values.step);
        vfo.frequency->setText(values.frequency);
        vfo.rxTone->setCurrentIndex(values.rxTone);
        vfo.txTone->setCurrentIndex(values.txTone);
        vfo.power->setCurrentIndex(values.power);
        vfo.bandwidth->setCurrentIndex(values.bandwidth);
        vfo.squelch->setCurrentIndex(values.squelch);
    }
    m_powerOnDisplay->setCurrentIndex(v.powerOnDisplay);
    // Setting a text raises no focus event, so loading the message and the password does not run
    // their leave callbacks.
    m_message->setText(v.message);
    m_passwordOn->setChecked(v.passwordOn);
    m_password->setText(v.password);
}

// Reads the controls back in the form showImageValues() set them from. It changes nothing, so a
// frequency still being typed is returned unchecked; accept() therefore ends the edit first.
OptionValues OptionsDialog::values() const
{
    OptionValues v;
    for (int i = 0; i < GeneralCount; ++i)
        v.*generalLists[i].position = m_generalLists[i]->currentIndex();
    v.voxInhibit = m_voxInhibit->isChecked();
    for (int index = 0; index < 2; ++index) {
        const Vfo &vfo = m_vfo[index];
        VfoValues &values = v.vfo[index];
        values.frequency = vfo.frequency->text();
        values.step = vfo.step->currentIndex();
        values.power = vfo.power->currentIndex();
        // A tone list without a selection has index -1 and is taken as entry 0, "None". The other
        // lists pass their -1 on.
        values.txTone = qMax(0, vfo.txTone->currentIndex());
        values.rxTone = qMax(0, vfo.rxTone->currentIndex());
        values.bandwidth = vfo.bandwidth->currentIndex();
        values.squelch = vfo.squelch->currentIndex();
    }
    // Text typed into the power-on display box is no selection: the stored bits stay.
    const int display = m_powerOnDisplay->currentIndex();
    // If entry 1 is chosen and then typed over, the index may still be 1 while the text no longer
    // matches that entry, and the result is -1. Typing exactly the text of the selected entry
    // counts as choosing it.
    v.powerOnDisplay
        = display >= 0 && m_powerOnDisplay->currentText() == m_powerOnDisplay->itemText(display)
        ? display
        : -1;
    v.message = m_message->text();
    v.passwordOn = m_passwordOn->isChecked();
    v.password = m_password->text();
    return v;
}

// A user slot whose empty bit is set cannot be chosen: the list goes back to "None".
void OptionsDialog::checkUserTone(QComboBox *list)
{
    if (!UserToneSlots::slotEmpty(m_workspace.image(), list->currentIndex()))
        return;
    m_ui.show(this,
        textMessage(m_workspace, TextId::NonstandardToneInvalid, UiServices::ProgramTitle,
            UiServices::Icon::Warning));
    // This changes the index and so calls the method again for entry 0. The calls end there
    // because entry 0 is not an empty user slot.
    list->setCurrentIndex(0);
}

int OptionsDialog::unitOf(int vfo) const
{
    const int step = m_vfo[vfo].step->currentIndex();
    // With no step selected the unit comes from the image instead, so the frequency can still be
    // checked.
    return step >= 0 ? OptionLayout::unitOfStep(step)
                     : OptionLayout::vfoUnit(m_workspace.image(), vfo);
}

void OptionsDialog::leaveFrequency(int vfo)
{
    QLineEdit *box = m_vfo[vfo].frequency;
    // Replaces the text in the box and nothing else; the frequency is stored when OK collects the
    // values.
    box->setText(OptionLayout::checkedFrequency(box->text(), unitOf(vfo), m_workspace.state()));
}

// A new step rounds the frequency to its unit, so the box keeps showing what OK stores.
void OptionsDialog::stepChosen(int vfo)
{
    QLineEdit *box = m_vfo[vfo].frequency;
    // An empty box stays empty instead of being rounded to some frequency.
    if (!box->text().isEmpty())
        box->setText(Frequency::roundToUnit(box->text(), unitOf(vfo)));
}

void OptionsDialog::leaveMessage()
{
    // Stored at once on leaving the box; accept() passes the same text on again with the other
    // values.
    SettingsEdits(m_workspace).storeMessage(m_message->text());
}

void OptionsDialog::leavePassword()
{
    // The padded text goes into the box first and is read back from there, so what is stored is
    // what the box shows, within its maximum length.
    m_password->setText(OptionLayout::paddedPassword(m_password->text()));
    SettingsEdits(m_workspace).storePassword(m_password->text());
}

// A box that still has the focus is left first, so its check or write happens as on a click.
void OptionsDialog::accept()
{
    // OK can be triggered from the keyboard without the focus moving to the button. clearFocus()
    // delivers the focus loss immediately, so the leave callback has finished before values()
    // reads the boxes below.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    SettingsEdits(m_workspace).storeOptions(values());
    QDialog::accept();
}
