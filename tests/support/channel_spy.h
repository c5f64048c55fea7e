/*
 * Turns every call into one text appended to a single list, so that comparing the list checks the
 * calls and their order together; no call has any other effect.
 */
#pragma once

#include "gui/widgets/channel_editing.h"

#include <QStringList>

// Stands in for the channel window: records what is asked of it, and in which order.
class ChannelSpy final : public ChannelEditing
{
public:
    void finishCellEdit() override { log.append(QStringLiteral("finishCellEdit")); }
    void setWindowShown(bool shown) override
    {
        log.append(shown ? QStringLiteral("show") : QStringLiteral("hide"));
    }
    void focusGrid() override { log.append(QStringLiteral("focusGrid")); }
    void copy() override { log.append(QStringLiteral("copy")); }
    void cut() override { log.append(QStringLiteral("cut")); }
    void paste() override { log.append(QStringLiteral("paste")); }
    void selectAll() override { log.append(QStringLiteral("selectAll")); }
    void runListTool(ListTool tool) override
    {
        // The tool is logged as its enumerator's number, so changing the ListTool values changes
        // this text.
        log.append(QStringLiteral("listTool %1").arg(static_cast<int>(tool)));
    }

    QStringList log;
};
