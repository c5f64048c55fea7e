/*
 * Answers the application's questions with modal dialogs, each holding its caller until the user
 * closes it. The class keeps nothing between calls, so its methods can be called in any order.
 */
#pragma once

#include "gui/widgets/ui_services.h"

// Message boxes, file dialogs and print dialogs as the desktop shows them.
class QtUiServices final : public UiServices
{
public:
    Button show(QWidget *parent, const Message &message) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(
        QWidget *parent, const QString &filter, const QString &initialName) override;
    bool run(QDialog &dialog) override;
    bool choosePrinter(QWidget *parent, QPrinter &printer) override;
    void previewPrint(QWidget *parent, QPrinter &printer, const QString &title,
        const std::function<void(QPrinter &)> &paint) override;
};
