#pragma once

#include "gui/widgets/ui_services.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

// User-interface services for tests: answers are queued in advance, everything shown is
// recorded. A message without a queued answer gets its default button (or its first button).
class ScriptedUiServices final : public UiServices
{
public:
    Button show(QWidget *parent, const Message &message) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(
        QWidget *parent, const QString &filter, const QString &initialName) override;
    // Answers the print dialog with `printTo` (a PDF file; empty: cancel).
    Result<bool, ProgramModule::Missing> print(QWidget *parent, const PrintJob &job) override;
    // Paints the preview once on a PDF printer into `previewTo`, when set.
    Result<void, ProgramModule::Missing> previewPrint(
        QWidget *parent, const QString &title, const PrintJob &job) override;
    // Runs the next of `dialogSteps` on the dialog, or presses its default button.
    bool run(QDialog &dialog) override;

    QQueue<Button> answers;
    QQueue<QString> openNames; // empty text = the user cancels
    QQueue<QString> saveNames;
    QQueue<std::function<void(QDialog &)>> dialogSteps;
    QList<Message> shown;
    // Called as each message is shown, to look at the program's state at that moment.
    std::function<void(const Message &)> onShow;
    QStringList fileFilters;
    QStringList saveInitialNames;
    QString printTo;
    QString previewTo;
    QStringList previewTitles;

    // Ids of the table texts shown so far, in order.
    QList<int> shownIds() const;
};
