/*
 * Puts channels on the clipboard in two forms and empties channels as one edit. Both forms are
 * built from the same list of numbers in the same order, so a tab-separated line and its CSV
 * record describe the same channel.
 */
#include "model/formats/channel_clipboard.h"

#include "model/channels/channel_format.h"
#include "model/edits/channel_rows_edit.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_csv.h"

#include <QMimeData>

namespace ChannelClipboard {

const QList<int> &shownColumns()
{
    static const QList<int> columns = [] {
        QList<int> shown;
        for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c) {
            if (!ChannelColumn::isHidden(c))
                shown.append(c);
        }
        return shown;
    }();
    return columns;
}

QMimeData *copy(const Workspace &workspace, const QList<int> &rows)
{
    const ChannelFormat format(workspace.texts(), workspace.state().language);
    QString text;
    for (const int row : rows) {
        QStringList cells;
        for (const int column : shownColumns())
            cells.append(format.text(workspace.channel(row), column));
        text += cells.join(u'\t') + u'\n';
    }
    // Nothing here keeps the object: the caller owns it until it passes it on, for example to
    // QClipboard, which takes ownership.
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(CsvType, ChannelCsv::exportRows(workspace, rows));
    return data;
}

void clear(Workspace &workspace, const QList<int> &rows, const InterfaceText &stepName)
{
    ChannelRowsEdit edit(workspace);
    for (const int row : rows)
        edit.startRow(row, ChannelRowsEdit::Start::Empty);
    edit.commit(stepName);
}

} // namespace ChannelClipboard
