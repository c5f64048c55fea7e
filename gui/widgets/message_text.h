#pragma once

#include "gui/widgets/ui_services.h"

class Workspace;

// A message box whose text is the interface text `textId` in the current language.
UiServices::Message textMessage(const Workspace &workspace, int textId, const QString &title,
    UiServices::Icon icon, int buttons = UiServices::Ok,
    UiServices::Button defaultButton = UiServices::NoButton);
