/*
 * Carries out the list commands on the channel grid. Each command takes the selected channels or
 * the current row from the grid and hands the change or the search to the model's edit and search
 * code. The grid's selection, a message box or a status line then shows the outcome. The list
 * entries of the context menu go through runTool, while the find bar's signal leads straight to
 * the search. The object is a child of the grid and holds references only, so the workspace, find
 * bar and editing object must outlive its calls.
 */
#include "gui/channels/channel_list_tools.h"

#include "gui/channels/channel_grid_view.h"
#include "gui/channels/field_change_dialog.h"
#include "gui/channels/find_bar.h"
#include "gui/channels/sort_dialog.h"
#include "gui/widgets/message_text.h"
#include "model/channels/channel_search.h"
#include "model/edits/channel_list_edits.h"
#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QMenu>

namespace {

// At most this many groups are listed in the duplicates message; the grid selects them all.
constexpr int ListedGroups = 12;

QString numberList(const QList<int> &numbers)
{
    // Keeps the order given: {3, 7} becomes "3, 7", and an empty list an empty string.
    QStringList texts;
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(u", "_qs);
}

} // namespace

ChannelListTools::ChannelListTools(Workspace &workspace, UiServices &ui, ChannelGridView &grid,
    FindBar &findBar, ChannelEditing &editing, QWidget *dialogParent)
    : QObject(&grid)
    , m_workspace(workspace)
    , m_ui(ui)
    , m_grid(grid)
    , m_findBar(findBar)
    , m_editing(editing)
    , m_dialogParent(dialogParent)
{
    // The text carried by the signal is ignored. findFromCurrentRow reads the bar itself, so the
    // bar and the Find Next command search for the same trimmed text.
    connect(&findBar, &FindBar::findRequested, this,
        [this](const QString &, bool backwards) { findFromCurrentRow(backwards); });
}

void ChannelListTools::runTool(ChannelEditing::ListTool tool)
{
    using Tool = ChannelEditing::ListTool;
    ChannelListEdits edits(m_workspace);
    switch (tool) {
    case Tool::Sort:
        return sortWithDialog();
    case Tool::Insert:
        return insertAtCurrentRow();
    case Tool::DeleteAndClose:
        // With nothing selected, selectedChannels gives the current row, so this and Clear then
        // act on that one channel.
        edits.deleteAndClose(m_grid.selectedChannels());
        return;
    case Tool::Clear:
        edits.emptyChannels(m_grid.selectedChannels());
        return;
    case Tool::Compact:
        edits.compact();
        return;
    case Tool::Find:
        m_findBar.openBar();
        return;
    // With only blanks in the bar there is nothing to repeat, so both commands open it instead.
    case Tool::FindNext:
    case Tool::FindPrevious:
        if (m_findBar.searchText().trimmed().isEmpty())
            m_findBar.openBar();
        else
            findFromCurrentRow(tool == Tool::FindPrevious);
        return;
    case Tool::Duplicates:
        return showDuplicates();
    case Tool::ChangeSelected:
        FieldChangeDialog(m_workspace, m_grid.selectedChannels(), m_dialogParent).exec();
        return;
    }
}

void ChannelListTools::sortWithDialog()
{
    // Read before the dialog runs, so the sort uses the same channels that decided whether the
    // dialog was told of a multiple selection.
    const QList<int> selected = m_grid.selectedChannels();
    SortDialog dialog(m_workspace, selected.size() > 1, m_dialogParent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SortDialog::Choice choice = dialog.choice();
    // An empty list means the sort is not limited to the selection.
    ChannelListEdits(m_workspace)
        .sortChannels(choice.key, choice.descending, choice.selectedOnly ? selected : QList<int>());
}

void ChannelListTools::insertAtCurrentRow()
{
    bool refused = false;
    ChannelListEdits(m_workspace).insertEmpty(m_grid.currentCell().row, &refused);
    if (refused) {
        m_ui.show(m_dialogParent,
            textMessage(m_workspace, TextId::InsertRefusedLastProgrammed, UiServices::ProgramTitle,
                UiServices::Icon::Warning));
    }
}

void ChannelListTools::moveDropped(const QList<int> &channels, int before)
{
    // moveChannels writes the new number of the first moved channel here. When it returns false,
    // the current cell and the selection stay as they are.
    int first = 0;
    if (!ChannelListEdits(m_workspace).moveChannels(channels, before, &first))
        return;
    // The moved channels now stand one after another: three channels with `first` 10 are selected
    // as 10, 11 and 12.
    QList<int> moved;
    for (qsizetype i = 0; i < channels.size(); ++i)
        moved.append(first + int(i));
    // Set before the selection, because moving the current index of a Qt item view can replace
    // what is selected.
    m_grid.setCurrentCell({first, m_grid.currentCell().column});
    m_grid.selectChannels(moved);
}

void ChannelListTools::findFromCurrentRow(bool backwards)
{
    const QString typed = m_findBar.searchText().trimmed();
    // The search starts from the current row, which a hit then moves, so repeated calls walk from
    // match to match.
    const auto found = ChannelSearch::findNext(m_workspace.channels(), typed,
        m_workspace.loadText(TextId::NoneTone), m_grid.currentCell().row, backwards);
    if (!found) {
        emit statusMessage(interfaceText(TextId::FindNoMatch).arg(typed));
        return;
    }
    m_grid.setCurrentCell({*found, m_grid.currentCell().column});
    m_grid.scrollTo(m_grid.currentIndex());
    // The typed text goes in last, since a later arg() would take a "%1" typed by the user for a
    // place marker.
    emit statusMessage(interfaceText(TextId::FindFound).arg(*found).arg(typed));
}

void ChannelListTools::showDuplicates()
{
    const ChannelSearch::Duplicates found = ChannelSearch::duplicates(m_workspace.channels());
    // Prepared for the case of no duplicates, and rewritten below only when a group was found.
    UiServices::Message message = textMessage(m_workspace, TextId::NoDuplicates,
        interfaceText(TextId::DuplicatesCaption), UiServices::Icon::Information);
    QStringList lines;
    QList<int> channels;
    for (const QList<int> &group : found.sameFrequenciesAndTones) {
        lines.append(interfaceText(TextId::DuplicateFrequencies).arg(numberList(group)));
        channels.append(group);
    }
    for (const QList<int> &group : found.sameName) {
        const QString name = m_workspace.channel(group.first()).name;
        // Both values go into one arg() call, so a name that contains "%2" is not filled in by the
        // second.
        lines.append(interfaceText(TextId::DuplicateNames).arg(name, numberList(group)));
        channels.append(group);
    }
    if (!lines.isEmpty()) {
        // Counted before the cut: 15 lines leave 3, so 12 are shown and "..." follows. With 12 or
        // fewer, `left` is zero or negative and nothing is added.
        const qsizetype left = lines.size() - ListedGroups;
        lines = lines.mid(0, ListedGroups);
        if (left > 0)
            lines.append(u"..."_qs);
        message.textId = TextId::DuplicatesSelected;
        message.text = interfaceText(TextId::DuplicatesSelected);
        message.informativeText = lines.join(u'\n');
        m_grid.selectChannels(channels);
    }
    m_ui.show(m_dialogParent, message);
}

void ChannelListTools::showContextMenu(const QPoint &position)
{
    using Tool = ChannelEditing::ListTool;
    QMenu menu(&m_grid);
    // The "&" marks a mnemonic key and has no place in a name for screen readers.
    menu.setAccessibleName(interfaceText(TextId::EditMenu).remove(u'&'));
    const auto add = [&](int textId, const std::function<void()> &action) {
        QAction *item = menu.addAction(interfaceText(textId), action);
        // The text id names the entry whatever the interface language.
        item->setObjectName(QString::number(textId));
    };
    add(TextId::MenuCut, [this] { m_editing.cut(); });
    add(TextId::MenuCopy, [this] { m_editing.copy(); });
    add(TextId::MenuPaste, [this] { m_editing.paste(); });
    menu.addSeparator();
    add(TextId::MenuInsertChannel, [this] { runTool(Tool::Insert); });
    add(TextId::MenuDeleteAndClose, [this] { runTool(Tool::DeleteAndClose); });
    add(TextId::MenuClearChannels, [this] { runTool(Tool::Clear); });
    add(TextId::MenuSortChannels, [this] { runTool(Tool::Sort); });
    add(TextId::MenuChangeSelected, [this] { runTool(Tool::ChangeSelected); });
    menu.addSeparator();
    add(TextId::MenuFind, [this] { runTool(Tool::Find); });
    // A scroll area reports its context menu position in viewport coordinates, so the viewport
    // does the mapping. exec() returns only once the menu is closed, so the menu can live on the
    // stack.
    menu.exec(m_grid.viewport()->mapToGlobal(position));
}

QString ChannelListTools::interfaceText(int id) const
{
    return m_workspace.loadText(id);
}
