#pragma once

#include "print/print_dialogs.h"

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

// Every message box and file dialog of the application goes through this interface, so that
// command flows can be tested with scripted answers. The production implementation shows
// QMessageBox and QFileDialog.
class UiServices
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum Button { NoButton = 0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8, Retry = 0x10 };

    struct Message
    {
        QString title;
        QString text;
        Icon icon = Icon::None;
        int buttons = Ok; // a combination of Button values
        Button defaultButton = NoButton;
        int textId = 0; // the text table id of `text`, 0 for system texts
        QString informativeText; // a second paragraph under the text, when not empty
        // Lines listed under the paragraph, in a list that scrolls: every one can be reached
        // however many there are (the changes a write or an import makes).
        QStringList list;
        // A check box under the text when its caption is not empty; its state is read when
        // the message is shown and written back when it closes.
        QString checkBoxText;
        bool *checkBoxChecked = nullptr;
    };

    // The title of the program's own message boxes.
    static inline const QString ProgramTitle = QStringLiteral("ZR47");

    virtual ~UiServices() = default;

    // A message of the program itself with an OK button: titled "ZR47", its text the interface
    // text `textId` as given in `text` (0 for a text of the system, a file error for example).
    void inform(QWidget *parent, Icon icon, const QString &text, int textId = 0)
    {
        Message message;
        message.title = ProgramTitle;
        message.text = text;
        message.textId = textId;
        message.icon = icon;
        show(parent, message);
    }

    // Shows a modal message and returns the button chosen (Cancel, or No when there is no
    // Cancel, when the box is closed without a choice).
    virtual Button show(QWidget *parent, const Message &message) = 0;
    // A file to open; empty when the user cancels. The file must exist.
    virtual QString openFileName(QWidget *parent, const QString &filter) = 0;
    // A file to save to, asking before an existing file is replaced; empty on cancel.
    virtual QString saveFileName(QWidget *parent, const QString &filter, const QString &initialName)
        = 0;
    // Runs a dialog of the program modally; true when it was accepted.
    virtual bool run(QDialog &dialog) = 0;
    // The system's print dialog, then the job on the printer chosen; false when the user
    // cancels; why not when printing cannot be had (its module is missing).
    virtual Result<bool, ProgramModule::Missing> print(QWidget *parent, const PrintJob &job) = 0;
    // A print preview of the job, until the user closes it.
    virtual Result<void, ProgramModule::Missing> previewPrint(
        QWidget *parent, const QString &title, const PrintJob &job)
        = 0;
};
