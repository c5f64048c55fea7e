#include "gui/channels/grid_clipboard.h"

#include "gui/channels/channel_grid_view.h"
#include "gui/widgets/ui_services.h"
#include "model/channels/channel.h"
#include "model/channels/channel_table.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_clipboard.h"
#include "model/formats/csv_table.h"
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

namespace {

// The problems a paste message lists at most; the rest are counted.
constexpr int ListedProblems = 20;

// The rows a paste would write: the CSV copy's rows after its header, or the text's lines.
int pastedRowCount(const QMimeData &data)
{
    if (data.hasFormat(ChannelClipboard::CsvType)) {
        const auto table = CsvTable::parse(data.data(ChannelClipboard::CsvType));
        return table ? std::max(0, table.value().rowCount() - 1) : 0;
    }
    QStringList lines = data.text().split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return static_cast<int>(lines.size());
}

} // namespace

// Rows that would go past channel 128 are counted first, and the user asked.
void GridClipboard::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    const GridCell cell = m_view.currentCell();
    const Workspace &ws = m_table.workspace();
    const int lost = pastedRowCount(*data) - (ChannelCount - cell.row + 1);
    if (lost > 0) {
        UiServices::Message question;
        question.title = u"ZR47"_qs;
        question.textId = TextId::PasteRowsLost;
        question.text = ws.loadText(TextId::PasteRowsLost).arg(lost);
        question.icon = UiServices::Icon::Question;
        question.buttons = UiServices::Ok | UiServices::Cancel;
        question.defaultButton = UiServices::Cancel;
        if (m_ui.show(m_dialogParent, question) != UiServices::Ok)
            return;
    }
    const ChannelClipboard::Pasted pasted = ChannelClipboard::paste(
        m_table, *data, cell.row, cell.column, ws.loadText(TextId::PasteStep));
    if (pasted.problems.isEmpty())
        return;
    QStringList listed = pasted.problems.mid(0, ListedProblems);
    if (pasted.problems.size() > ListedProblems) {
        listed.removeLast();
        listed.append(
            ws.loadText(TextId::ImportMoreLines).arg(pasted.problems.size() - ListedProblems + 1));
    }
    UiServices::Message message;
    message.title = u"ZR47"_qs;
    message.textId = TextId::CellsNotPasted;
    message.text = ws.loadText(TextId::CellsNotPasted) + u'\n' + listed.join(u'\n');
    message.icon = UiServices::Icon::Warning;
    m_ui.show(m_dialogParent, message);
}

void GridClipboard::selectAll()
{
    m_view.selectAll();
}
