/*
 * Answers the program's dialogs from queues that a test fills beforehand, and records what was
 * asked for it to check afterwards. Each queued entry serves one request, in order; with an empty
 * queue a message gets a default button and a file choice counts as cancelled. Printing goes to a
 * PDF file, and only when a path is set.
 */
#include "scripted_ui_services.h"

#include <QDialog>
#include <QPrinter>
#include <QPushButton>

UiServices::Button ScriptedUiServices::show(QWidget *, const Message &message)
{
    shown.append(message);
    // Runs before the queue is looked at, so the hook can still queue the answer to this very
    // message.
    if (onShow)
        onShow(message);
    if (!answers.isEmpty())
        return answers.dequeue();
    if (message.defaultButton != NoButton)
        return message.defaultButton;
    // Order of preference: a message with Yes, No and Cancel but no default is answered Yes.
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

bool ScriptedUiServices::choosePrinter(QWidget *, QPrinter &printer)
{
    if (printTo.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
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
    // No exec() takes place here, so the result is what the step or the click left behind; a fresh
    // QDialog holds Rejected.
    return dialog.result() == QDialog::Accepted;
}

void ScriptedUiServices::previewPrint(QWidget *, QPrinter &printer, const QString &title,
    const std::function<void(QPrinter &)> &paint)
{
    previewTitles.append(title);
    if (previewTo.isEmpty())
        return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(previewTo);
    paint(printer);
}
