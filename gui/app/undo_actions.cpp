/*
 * Rewrites the wording of the Undo and Redo tools from the workspace's history. Changes of step
 * name and of availability all lead to setTexts, which works out both tools afresh, so the order
 * in which the signals arrive does not matter. No language signal is connected here: after a
 * switch setTexts has to be called.
 */
#include "gui/app/undo_actions.h"

#include "gui/app/command_bar.h"
#include "model/edits/workspace.h"
#include "model/texts/app_window_text_ids.h"

#include <QAction>

UndoActions::UndoActions(Workspace &workspace, CommandBar &bar)
    : QObject(&bar)
    , m_workspace(workspace)
    , m_bar(bar)
{
    UndoHistory &history = workspace.history();
    for (const auto signal : {&UndoHistory::undoTextChanged, &UndoHistory::redoTextChanged})
        connect(&history, signal, this, &UndoActions::setTexts);
    for (const auto signal : {&UndoHistory::canUndoChanged, &UndoHistory::canRedoChanged})
        connect(&history, signal, this, &UndoActions::setTexts);
    // The signals report only later changes, so the first texts are set by hand.
    setTexts();
}

void UndoActions::setTexts()
{
    const UndoHistory &history = m_workspace.history();
    struct Tool
    {
        const char *key;
        bool enabled;
        QString step;
        int plainId;
        int stepId;
        int buttonId;
    };
    const Tool tools[] = {
        {"miUndo", history.canUndo(), history.undoText(), TextId::MenuUndo, TextId::UndoStep,
            TextId::Undo},
        {"miRedo", history.canRedo(), history.redoText(), TextId::MenuRedo, TextId::RedoStep,
            TextId::Redo},
    };
    for (const Tool &tool : tools) {
        const QString key = QLatin1String(tool.key);
        QAction *item = m_bar.tool(u"miEdit"_qs, key);
        QAction *button = m_bar.tool(CommandBar::ToolbarBand, key);
        item->setText(tool.enabled ? m_workspace.loadText(tool.stepId).arg(tool.step)
                                   : m_workspace.loadText(tool.plainId));
        const QString buttonText = m_workspace.loadText(tool.buttonId);
        // The step follows the button's text after a space, as in "Undo Edit channel 5 Rx Freq";
        // without a step no trailing space is left.
        button->setToolTip(tool.enabled ? buttonText + u' ' + tool.step : buttonText);
    }
}
