/*
 * Fills a message from the text table, keeping the id beside the loaded text so that both refer to
 * the same entry.
 */
#include "gui/widgets/message_text.h"

#include "model/edits/workspace.h"

UiServices::Message textMessage(const Workspace &workspace, int textId, const QString &title,
    UiServices::Icon icon, int buttons, UiServices::Button defaultButton)
{
    UiServices::Message message;
    message.title = title;
    message.textId = textId;
    message.text = workspace.loadText(textId);
    message.icon = icon;
    message.buttons = buttons;
    message.defaultButton = defaultButton;
    return message;
}
