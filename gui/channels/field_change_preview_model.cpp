/*
 * Presents a finished plan as a read-only table for the preview. show() replaces the plan and the
 * list of touched columns together, and sizes, cells and headers are worked out from those two
 * lists whenever a view asks. The columns run from channel number and fate through one per touched
 * field to the notes, so the place of the notes shifts with the number of fields.
 */
#include "gui/channels/field_change_preview_model.h"

#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/text_ids.h"

using Fate = ChannelFieldChange::Fate;

namespace {

// The columns before the fields and the one after them.
constexpr int ChannelColumnIndex = 0;
constexpr int FateColumn = 1;
// Subtracting this from a table column gives the index into m_columns.
constexpr int FirstField = 2;

} // namespace

FieldChangePreviewModel::FieldChangePreviewModel(Workspace &workspace, QObject *parent)
    : QAbstractTableModel(parent)
    , m_workspace(workspace)
{
}

// Both the rows and the columns may change in number, so the whole model is reset. Both lists must
// be replaced between the two calls, or a view could read a row or column that no longer exists.
void FieldChangePreviewModel::show(QList<ChannelFieldChange::Outcome> plan, QList<int> columns)
{
    beginResetModel();
    m_plan = std::move(plan);
    m_columns = std::move(columns);
    endResetModel();
}

// A valid parent is a cell, and cells of a table have no children.
int FieldChangePreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_plan.size());
}

int FieldChangePreviewModel::columnCount(const QModelIndex &parent) const
{
    // With two touched fields this gives 5: number, fate, fields in columns 2 and 3, and notes in
    // column 4.
    return parent.isValid() ? 0 : FirstField + static_cast<int>(m_columns.size()) + 1;
}

QVariant FieldChangePreviewModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const ChannelFieldChange::Outcome &outcome = m_plan.at(index.row());
    const int column = index.column();
    if (column == ChannelColumnIndex)
        return outcome.number;
    if (column == FateColumn)
        return fateText(outcome.fate);
    // Number and fate have been dealt with above, so the difference is never negative here. Past
    // the last field only the notes column remains.
    if (column - FirstField < m_columns.size())
        return fieldText(outcome, m_columns.at(column - FirstField));
    return notesText(outcome);
}

QVariant FieldChangePreviewModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows by their channel number, as a screen reader announces them (the header is hidden).
    if (orientation == Qt::Vertical)
        return section < m_plan.size() ? m_plan.at(section).number : QVariant();
    // Built on each call, so the header follows the language the workspace has at that moment.
    const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
    if (section == ChannelColumnIndex)
        return format.headerText(ChannelColumn::Number);
    if (section == FateColumn)
        return m_workspace.loadText(TextId::ImportColumnResult);
    if (section - FirstField < m_columns.size())
        return format.headerText(m_columns.at(section - FirstField));
    return m_workspace.loadText(TextId::ImportColumnDetails);
}

QString FieldChangePreviewModel::fateText(Fate fate) const
{
    switch (fate) {
    case Fate::Changed:
        return m_workspace.loadText(TextId::FieldChangeWillChange);
    case Fate::Unchanged:
        return m_workspace.loadText(TextId::FieldChangeNoChange);
    case Fate::Skipped:
        return m_workspace.loadText(TextId::FieldChangeSkipped);
    case Fate::Refused:
        return m_workspace.loadText(TextId::FieldChangeRefused);
    }
    // Reached only by a value outside the four cases.
    return {};
}

// "old -> new" where the channel would change, else what it holds.
QString FieldChangePreviewModel::fieldText(
    const ChannelFieldChange::Outcome &outcome, int column) const
{
    const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
    QString before = format.text(outcome.before, column);
    if (outcome.fate != Fate::Changed)
        return before;
    const QString after = format.text(outcome.after, column);
    // A channel can change in one field and keep another. A field whose text stays the same is
    // shown once, without an arrow.
    return after == before ? before : before + u" -> "_qs + after;
}

QString FieldChangePreviewModel::notesText(const ChannelFieldChange::Outcome &outcome) const
{
    const ChannelFormat format(m_workspace.texts(), m_workspace.state().language);
    QStringList lines;
    for (const ChannelFieldChange::Note &note : outcome.notes) {
        // A note on the Number column concerns the channel as a whole, so its reason stands alone.
        // Other notes also name the field and the value that was given.
        if (note.column == ChannelColumn::Number)
            lines.append(note.reason);
        else
            lines.append(m_workspace.loadText(TextId::FieldChangeNote)
                             .arg(format.headerText(note.column), note.given, note.reason));
    }
    return lines.join(u"; "_qs);
}
