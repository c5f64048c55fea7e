/*
 * Stands in for message boxes, file choosers, printing and modal dialogs without waiting for a
 * user. Calls record what they were asked and take the next queued answer; when a queue is empty,
 * messages fall back to a default button, file choosers cancel and dialogs get their default
 * button clicked.
 */
#include "scripted_ui_services.h"

#include <QDialog>
#include <QPrinter>
#include <QPushButton>

UiServices::Button ScriptedUiServices::show(QWidget *, const Message &message)
{
    shown.append(message);
    // Runs after recording and before the queue is read, so the callback finds the message in
    // `shown` and can still queue its answer.
    if (onShow)
        onShow(message);
    if (!answers.isEmpty())
        return answers.dequeue();
    if (message.defaultButton != NoButton)
        return message.defaultButton;
    // Without a default, the first offered button in this order wins: a message with Yes and No
    // gets Yes.
    for (Button b : {Ok, Yes, Retry, No, Cancel}) {
        if (message.buttons & b)
            return b;
    }
    return Ok;
}

QString ScriptedUiServices::openFileName(QWidget *, const QString &filter)
{
    fileFilters.append(filter);
    return openNames.isEmpty() ? QString() : openNames.dequeue();
}

QString ScriptedUiServices::saveFileName(
    QWidget *, const QString &filter, const QString &initialName)
{
    fileFilters.append(filter);
    saveInitialNames.append(initialName);
    return saveNames.isEmpty() ? QString() : saveNames.dequeue();
}

QList<int> ScriptedUiServices::shownIds() const
{
    QList<int> ids;
    for (const Message &m : shown)
        ids.append(m.textId);
    return ids;
}

namespace {

// The job on a PDF printer into `path`, as the system's dialogs would print it.
void printToPdf(const PrintJob &job, const QString &path)
{
    QPrinter printer;
    printer.setPageOrientation(job.orientation);
    printer.setDocName(job.documentName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    job.paint(printer);
}

} // namespace

Result<bool, ProgramModule::Missing> ScriptedUiServices::print(QWidget *, const PrintJob &job)
{
    // False is a successful result that means cancelled, not the Missing error.
    if (printTo.isEmpty())
        return false;
    printToPdf(job, printTo);
    return true;
}

bool ScriptedUiServices::run(QDialog &dialog)
{
    if (!dialogSteps.isEmpty()) {
        dialogSteps.dequeue()(dialog);
    } else {
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->isDefault())
                button->click();
        }
    }
    // Nothing here calls exec, so the result stays Rejected unless the step or the click accepts
    // the dialog.
    return dialog.result() == QDialog::Accepted;
}

Result<void, ProgramModule::Missing> ScriptedUiServices::previewPrint(
    QWidget *, const QString &title, const PrintJob &job)
{
    previewTitles.append(title);
    if (!previewTo.isEmpty())
        printToPdf(job, previewTo);
    return {};
}
