/*
 * Connects the channel grid with the system clipboard. Copy and cut work on the rows the view
 * reports as selected, and paste begins at its current cell. Converting, planning and changing
 * channels is left to ChannelClipboard and ChannelPaste, while this code decides when to ask the
 * user, when to stop and what to report.
 */
#include "gui/channels/grid_clipboard.h"

#include "gui/channels/channel_grid_view.h"
#include "gui/widgets/ui_services.h"
#include "model/channels/channel.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_clipboard.h"
#include "model/formats/channel_paste.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>

// The view is the parent and deletes this object with itself, so the reference to it stays valid.
// dialogParent serves only as the parent of the messages.
GridClipboard::GridClipboard(
    Workspace &workspace, ChannelGridView &view, UiServices &ui, QWidget *dialogParent)
    : QObject(&view)
    , m_workspace(workspace)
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
    QGuiApplication::clipboard()->setMimeData(ChannelClipboard::copy(m_workspace, selectedRows()));
}

void GridClipboard::cut()
{
    // The copy must come first; after the clearing, the rows would no longer hold what is to be
    // cut.
    copy();
    ChannelClipboard::clear(m_workspace, selectedRows(), InterfaceText(TextId::CutStep));
}

namespace {

// The lines a paste message lists at most; the rest are counted.
constexpr int ListedLines = 20;

} // namespace

// The paste is worked out first: a refused text changes nothing, rows that would go past
// channel 128 are counted and the user asked, and what the paste changed or refused is listed
// in one bounded message.
void GridClipboard::paste()
{
    // Qt may return null when the clipboard cannot be read.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    const GridCell cell = m_view.currentCell();
    const Workspace &workspace = m_workspace;
    // Nothing is written until apply() below, so both returns in between leave the channels as
    // they were.
    const ChannelPaste paste = ChannelPaste::plan(m_workspace, *data, cell.row, cell.column);
    if (!paste.refusal().isEmpty()) {
        m_ui.inform(m_dialogParent, UiServices::Icon::Warning,
            workspace.loadText(TextId::PasteRefused).arg(paste.refusal()), TextId::PasteRefused);
        return;
    }
    if (paste.lostRows() > 0) {
        UiServices::Message question;
        question.title = UiServices::ProgramTitle;
        question.textId = paste.lostRows() == 1 ? TextId::PasteRowLost : TextId::PasteRowsLost;
        question.text = workspace.loadText(question.textId).arg(paste.lostRows());
        question.icon = UiServices::Icon::Question;
        question.buttons = UiServices::Ok | UiServices::Cancel;
        // Cancel is the default, so pressing Enter without reading does not drop rows.
        question.defaultButton = UiServices::Cancel;
        if (m_ui.show(m_dialogParent, question) != UiServices::Ok)
            return;
    }
    const int written = paste.apply(m_workspace, InterfaceText(TextId::PasteStep));
    const QList<ImportNote> notes = paste.notes();
    // A paste without notes ends silently; the message is only for something changed or refused.
    if (notes.isEmpty())
        return;
    const ChannelImport::Counts counts = paste.counts();
    // One line of totals comes first, then at most ListedLines lines of notes.
    const QString text = workspace.loadText(TextId::PasteSummary).arg(written) + u' '
        + workspace.loadText(TextId::ImportCounts)
              .arg(counts.taken)
              .arg(counts.changed)
              .arg(counts.refused)
        + u'\n'
        + ImportNotes::summary(workspace, notes, ListedLines, ImportNotes::Where::Channel)
              .join(u'\n');
    // A single refused item is enough for the warning icon; mere adjustments are shown as
    // information.
    m_ui.inform(m_dialogParent,
        counts.refused > 0 ? UiServices::Icon::Warning : UiServices::Icon::Information, text,
        TextId::PasteSummary);
}

void GridClipboard::selectAll()
{
    m_view.selectAll();
}
