/*
 * Feeds a table view with the rows of a channel import, working out each cell from the import when
 * it is asked for. Display text comes from one routine that builds the first three columns and the
 * last from the row itself and sends the others through a table pairing them with a channel grid
 * column and a file field. The workspace and the import are held by reference, so both must
 * outlive the model, and whoever places the rows again must call reset().
 */
#include "gui/channels/import_preview_model.h"

#include "model/channels/channel_format.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_import.h"
#include "model/formats/channel_row_reader.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {

// The channel grid's column each value column shows, and the file's field a refused row shows
// there (-1: none, as the value comes from several of the file's fields).
struct ValueColumn
{
    int grid;
    // A ListColumn id, not a position: the import's header turns it into the file's own column
    // number or heading.
    int file;
};

// Indexed by the Column enum, so the entries must keep its order and count: entry 3 is Rx, entry
// 10 Name, entry 11 Details.
constexpr ValueColumn valueColumns[] = {{-1, -1}, {-1, -1}, {-1, -1},
    {ChannelColumn::Rx, ListColumn::Frequency}, {ChannelColumn::Tx, -1},
    {ChannelColumn::Decode, -1}, {ChannelColumn::Encode, -1},
    {ChannelColumn::Power, ListColumn::Power}, {ChannelColumn::Bandwidth, ListColumn::Mode},
    {ChannelColumn::ScanAdd, ListColumn::Skip}, {ChannelColumn::Name, ListColumn::Name}, {-1, -1}};

} // namespace

ImportPreviewModel::ImportPreviewModel(
    const Workspace &workspace, const ChannelImport &import, QObject *parent)
    : QAbstractTableModel(parent)
    , m_workspace(workspace)
    , m_import(import)
{
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_import.rows().size());
}

int ImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    const ChannelImport::Row &row = m_import.rows().at(index.row());
    if (role == Qt::ForegroundRole && row.fate == ChannelImport::Fate::Refused)
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    // The joined notes can be wider than the column, so the tooltip gives them in full.
    if (role == Qt::ToolTipRole && index.column() == Details)
        return text(index.row(), index.column());
    // A value stored otherwise than the file has it (a shortened name, a rounded frequency) is
    // set in bold, a mark that does not depend on colour, with its note as the tooltip.
    if (role == Qt::FontRole || role == Qt::ToolTipRole) {
        const QString note = changeNote(row, index.column());
        if (note.isEmpty())
            return {};
        if (role == Qt::ToolTipRole)
            return note;
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

// The reason of the row's note on the file column a value column shows, when it was changed.
QString ImportPreviewModel::changeNote(const ChannelImport::Row &row, int column) const
{
    // A refused row shows the file's own text, so there is no stored value that could differ from
    // it.
    if (column < 0 || column >= ColumnCount || row.fate == ChannelImport::Fate::Refused)
        return {};
    const ValueColumn value = valueColumns[column];
    // Tx, Decode and Encode have no single file field and so get no mark; their notes show under
    // Details.
    if (value.file < 0 || value.grid < 0)
        return {};
    const QString fileColumn = m_import.header().name(value.file);
    for (const ImportNote &note : row.notes) {
        // Notes name their column by the file's heading. The empty check keeps a note without a
        // column from matching a field the file has no heading for. The first match wins.
        if (note.kind == ImportNote::Kind::Changed && !fileColumn.isEmpty()
            && note.column == fileColumn)
            return note.reason;
    }
    return {};
}

QString ImportPreviewModel::text(int rowIndex, int column) const
{
    const ChannelImport::Row &row = m_import.rows().at(rowIndex);
    switch (column) {
    case Line:
        return QString::number(row.line);
    case Channel:
        // A number of 0 or below means no channel, and the cell stays blank.
        return row.number > 0 ? QString::number(row.number) : QString();
    case Result: {
        const int id = row.fate == ChannelImport::Fate::Taken
            ? TextId::ImportTaken
            : (row.fate == ChannelImport::Fate::Changed ? TextId::ImportChanged
                                                        : TextId::ImportRefused);
        return m_workspace.loadText(id);
    }
    case Details: {
        QStringList notes;
        for (const ImportNote &note : row.notes) {
            notes.append(note.column.isEmpty()
                    ? note.reason
                    : OutsideText::field(note.column) + u": "_qs + note.reason);
        }
        return notes.join(u"; "_qs);
    }
    default:
        break;
    }
    const ValueColumn value = valueColumns[column];
    if (row.fate == ChannelImport::Fate::Refused) {
        // Negative in two cases: the column has no single file field, or this file lacks the
        // field. Both leave the cell blank.
        const int fileColumn = value.file < 0 ? -1 : m_import.header().column(value.file);
        return fileColumn < 0 ? QString()
                              : m_import.file().field(row.fileRow, fileColumn).toString().trimmed();
    }
    // Made anew on each call, so the text follows the workspace's current language.
    const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
    return format.text(row.stored, value.grid);
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows by their line of the file, as a screen reader announces them (the header is hidden).
    if (orientation == Qt::Vertical)
        return section < rowCount() ? text(section, Line) : QString();
    switch (section) {
    case Line:
        return m_workspace.loadText(TextId::ImportColumnLine);
    case Channel:
        return m_workspace.loadText(TextId::ImportColumnChannel);
    case Result:
        return m_workspace.loadText(TextId::ImportColumnResult);
    case Details:
        return m_workspace.loadText(TextId::ImportColumnDetails);
    default:
        break;
    }
    const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
    return format.headerText(valueColumns[section].grid);
}

void ImportPreviewModel::reset()
{
    // The rows have already changed inside the import, so there is nothing to update here. The
    // reset makes attached views read everything again and drops their selection.
    beginResetModel();
    endResetModel();
}
