#pragma once

#include "ui/ui_services.h"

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

    QQueue<Button> answers;
    QQueue<QString> openNames; // empty text = the user cancels
    QQueue<QString> saveNames;
    QList<Message> shown;
    // Called as each message is shown, to look at the program's state at that moment.
    std::function<void(const Message &)> onShow;
    QStringList fileFilters;
    QStringList saveInitialNames;

    // Ids of the table texts shown so far, in order.
    QList<int> shownIds() const;
};
