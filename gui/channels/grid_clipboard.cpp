#include "gui/channels/grid_clipboard.h"

#include "gui/channels/channel_grid_view.h"
#include "gui/widgets/ui_services.h"
#include "model/channels/channel_table.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_clipboard.h"
#include "model/texts/text_ids.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <algorithm>

GridClipboard::GridClipboard(
    ChannelTable &table, ChannelGridView &view, UiServices &ui, QWidget *dialogParent)
    : QObject(&view)
    , m_table(table)
    , m_view(view)
    , m_ui(ui)
    , m_dialogParent(dialogParent)
{
}

QList<int> GridClipboard::selectedRows() const
{
    return m_view.selectedChannels();
}

void GridClipboard::copy()
{
    QGuiApplication::clipboard()->setMimeData(ChannelClipboard::copy(m_table, selectedRows()));
}

void GridClipboard::cut()
{
    copy();
    ChannelClipboard::clear(m_table, selectedRows(), m_table.workspace().loadText(TextId::CutStep));
}

void GridClipboard::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    const GridCell cell = m_view.currentCell();
    const Workspace &ws = m_table.workspace();
    const ChannelClipboard::Pasted pasted = ChannelClipboard::paste(
        m_table, *data, cell.row, cell.column, ws.loadText(TextId::PasteStep));
    if (pasted.problems.isEmpty())
        return;
    UiServices::Message message;
    message.title = u"ZR47"_qs;
    message.textId = TextId::CellsNotPasted;
    message.text = ws.loadText(TextId::CellsNotPasted) + u'\n' + pasted.problems.join(u'\n');
    message.icon = UiServices::Icon::Warning;
    m_ui.show(m_dialogParent, message);
}

void GridClipboard::selectAll()
{
    m_view.selectAll();
}
