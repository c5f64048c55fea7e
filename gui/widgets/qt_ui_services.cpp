/*
 * Shows messages, file dialogs and print dialogs through Qt and turns their outcome into the
 * interface's own values. A message with list lines goes to ListMessageDialog and one without to a
 * QMessageBox; both paths translate buttons through one table and end in answerOf. The check box
 * state goes back through the message's pointer once the dialog has closed. The print calls load
 * their dialogs first and hand a failed load to the caller.
 */
#include "gui/widgets/qt_ui_services.h"

#include "gui/widgets/list_message_dialog.h"
#include "gui/widgets/screen_fit.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

QMessageBox::Icon boxIcon(UiServices::Icon icon)
{
    switch (icon) {
    case UiServices::Icon::Information:
        return QMessageBox::Information;
    case UiServices::Icon::Warning:
        return QMessageBox::Warning;
    case UiServices::Icon::Critical:
        return QMessageBox::Critical;
    case UiServices::Icon::Question:
        return QMessageBox::Question;
    case UiServices::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonPair
{
    UiServices::Button ours;
    QMessageBox::StandardButton qt;
};

// Read in both directions: to offer buttons and to translate the answer. A button without a row
// here would not be shown and could not be returned as a match.
constexpr ButtonPair buttonPairs[] = {
    {UiServices::Ok, QMessageBox::Ok},
    {UiServices::Cancel, QMessageBox::Cancel},
    {UiServices::Yes, QMessageBox::Yes},
    {UiServices::No, QMessageBox::No},
    {UiServices::Retry, QMessageBox::Retry},
};

// A box with a short text ("读取完成！") would be too narrow for its own title, which the
// window manager then cuts to "Z…": a spacer keeps it as wide as the title needs.
void keepTitleReadable(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int titleRoom = 160; // icon and buttons of the title bar
    // A title 200 pixels wide gives 360; one of 90 gives 250, so the minimum of 260 applies.
    const int width = qMax(260, box.fontMetrics().horizontalAdvance(box.windowTitle()) + titleRoom);
    // The spacer has no height and spans all columns of a new last row, so it widens the box
    // without moving its contents.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

// A message box that opens over the main window. It takes its size when it is shown, so it is
// placed then, before it reaches the screen.
class PlacedMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The base class settles the box's size here, and placeOver centres by that size, so it
        // must come second.
        QMessageBox::showEvent(event);
        placeOver(*this, mainOwnerOf(parentWidget()));
    }
};

// An answer without a row in the table, such as the list dialog's NoButton, counts as closing
// without a choice: Yes and No together give No, and a message with neither Cancel nor No gives
// Ok.
UiServices::Button answerOf(int answer, const UiServices::Message &message)
{
    for (const ButtonPair &pair : buttonPairs) {
        if (answer == pair.qt)
            return pair.ours;
    }
    return (message.buttons & UiServices::Cancel) ? UiServices::Cancel
        : (message.buttons & UiServices::No)      ? UiServices::No
                                                  : UiServices::Ok;
}

UiServices::Button showList(QWidget *parent, const UiServices::Message &message)
{
    QDialogButtonBox::StandardButtons buttons;
    auto defaultButton = QDialogButtonBox::NoButton;
    for (const ButtonPair &pair : buttonPairs) {
        // The cast holds because Qt gives the standard buttons the same values in both enums.
        const auto button = static_cast<QDialogButtonBox::StandardButton>(pair.qt);
        if (message.buttons & pair.ours)
            buttons |= button;
        // A default that is not among the offered buttons has no effect, since the dialog looks
        // for it only among the buttons it made.
        if (pair.ours == message.defaultButton)
            defaultButton = button;
    }
    ListMessageDialog dialog(message, buttons, defaultButton, parent);
    dialog.exec();
    // The same condition under which the dialog creates its check box; without it, a missing box
    // would overwrite the caller's value with false. The state is written back whichever button
    // closed the dialog, Cancel included.
    if (message.checkBoxChecked && !message.checkBoxText.isEmpty())
        *message.checkBoxChecked = dialog.isChecked();
    return answerOf(dialog.answer(), message);
}

} // namespace

UiServices::Button QtUiServices::show(QWidget *parent, const Message &message)
{
    if (!message.list.isEmpty())
        return showList(parent, message);
    PlacedMessageBox box(
        boxIcon(message.icon), message.title, message.text, QMessageBox::NoButton, parent);
    for (const ButtonPair &pair : buttonPairs) {
        if (message.buttons & pair.ours) {
            box.addButton(pair.qt);
            if (pair.ours == message.defaultButton)
                box.setDefaultButton(pair.qt);
        }
    }
    box.setInformativeText(message.informativeText);
    // Messages name files and quote what files hold: no text of a box is ever read as markup
    // (which would draw it, and load any image it names).
    box.setTextFormat(Qt::PlainText);
    // Setting the informative text creates a label of its own, so this loop has to come after that
    // call to reach it.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (!message.checkBoxText.isEmpty() && message.checkBoxChecked) {
        auto *check = new QCheckBox(message.checkBoxText, &box);
        check->setChecked(*message.checkBoxChecked);
        box.setCheckBox(check);
    }
    // QMessageBox rebuilds its layout when it is given an informative text or a check box, which
    // would drop the spacer, so this comes after both.
    keepTitleReadable(box);
    const int answer = box.exec();
    if (box.checkBox() && message.checkBoxChecked)
        *message.checkBoxChecked = box.checkBox()->isChecked();
    return answerOf(answer, message);
}

QString QtUiServices::openFileName(QWidget *parent, const QString &filter)
{
    return QFileDialog::getOpenFileName(
        parent, QString(), QString(), filter, nullptr, QFileDialog::ReadOnly);
}

QString QtUiServices::saveFileName(
    QWidget *parent, const QString &filter, const QString &initialName)
{
    // The initial name goes in as the starting path, which Qt splits into a folder and a
    // preselected file name.
    return QFileDialog::getSaveFileName(parent, QString(), initialName, filter);
}

// Two outcomes mean nothing was printed: a value of false when the user cancels, and a Failure
// when the dialogs could not be loaded. Callers must check for the Failure before they read the
// value.
Result<bool, ProgramModule::Missing> QtUiServices::print(QWidget *parent, const PrintJob &job)
{
    const auto dialogs = PrintDialogs::load();
    if (!dialogs)
        return Failure {dialogs.error()};
    return dialogs.value()->print(parent, job);
}

bool QtUiServices::run(QDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

Result<void, ProgramModule::Missing> QtUiServices::previewPrint(
    QWidget *parent, const QString &title, const PrintJob &job)
{
    const auto dialogs = PrintDialogs::load();
    if (!dialogs)
        return Failure {dialogs.error()};
    // Success means only that the preview was shown; whether the user printed from it is not
    // reported.
    dialogs.value()->preview(parent, title, job);
    return {};
}
