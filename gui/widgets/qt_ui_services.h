/*
 * Implements UiServices with real dialogs and keeps no state of its own: each call works from its
 * arguments and answers through its return value or, for a message's check box, through the
 * caller's bool.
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
    Result<bool, ProgramModule::Missing> print(QWidget *parent, const PrintJob &job) override;
    Result<void, ProgramModule::Missing> previewPrint(
        QWidget *parent, const QString &title, const PrintJob &job) override;
};
