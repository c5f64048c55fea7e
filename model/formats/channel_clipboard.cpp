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
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(CsvType, ChannelCsv::exportRows(workspace, rows));
    return data;
}

namespace {

Pasted pasteText(
    Workspace &workspace, const QString &text, int row, int column, const QString &stepName)
{
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const int firstShown = std::max(0, static_cast<int>(shownColumns().indexOf(column)));
    ChannelRowsEdit edit(workspace);
    Pasted pasted;
    for (const QString &line : lines) {
        if (row > ChannelCount)
            break;
        QStringList cells = line.split(u'\t');
        if (!cells.isEmpty() && cells.last().endsWith(u'\r'))
            cells.last().chop(1);
        const int from = cells.size() >= shownColumns().size() ? 0 : firstShown;
        edit.startRow(row++, ChannelRowsEdit::Start::Current);
        for (int i = 0; i < cells.size() && from + i < shownColumns().size(); ++i)
            edit.enter(shownColumns().at(from + i), cells.at(i).trimmed());
        ++pasted.rows;
    }
    edit.commit(stepName);
    for (const ChannelRowsEdit::Problem &problem : edit.problems())
        pasted.problems.append(edit.describe(problem));
    return pasted;
}

} // namespace

Pasted paste(
    Workspace &workspace, const QMimeData &data, int row, int column, const QString &stepName)
{
    if (data.hasFormat(CsvType)) {
        const auto imported
            = ChannelCsv::importChannels(workspace, data.data(CsvType), stepName, row);
        if (imported)
            return {imported.value().channels, imported.value().problems};
    }
    return pasteText(workspace, data.text(), row, column, stepName);
}

void clear(Workspace &workspace, const QList<int> &rows, const QString &stepName)
{
    ChannelRowsEdit edit(workspace);
    for (const int row : rows)
        edit.startRow(row, ChannelRowsEdit::Start::Empty);
    edit.commit(stepName);
}

} // namespace ChannelClipboard
