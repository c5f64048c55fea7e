#pragma once

#include "ui/ui_services.h"

// Message boxes and file dialogs as the desktop shows them.
class QtUiServices final : public UiServices
{
public:
    Button show(QWidget *parent, const Message &message) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(
        QWidget *parent, const QString &filter, const QString &initialName) override;
};
