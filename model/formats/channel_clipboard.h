#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;
class Workspace;

// Channels on the clipboard. A copy holds the texts the grid shows for each row (RX to name,
// tab-separated, one line a row, as a spreadsheet pastes them into cells) and the same rows as
// a CSV channel list (text/csv), which also carries what the grid does not show. A paste
// writes rows from the current row on, each cell through the checks of typing, as one change.
namespace ChannelClipboard {

inline const QString CsvType = QStringLiteral("text/csv");

// The channels numbered `rows`, with the grid's texts in the current language.
QMimeData *copy(const Workspace &workspace, const QList<int> &rows);

struct Pasted
{
    int rows = 0;
    QStringList problems; // one line for each cell left as it was, and why
};

// A CSV copy is pasted whole rows at a time; plain text lines of the ten shown columns are
// whole rows, shorter lines fill the shown columns from `cell`'s column on.
Pasted paste(
    Workspace &workspace, const QMimeData &data, int row, int column, const QString &stepName);

// Empties the channels as one change.
void clear(Workspace &workspace, const QList<int> &rows, const QString &stepName);

// The columns the grid shows, in order.
const QList<int> &shownColumns();

} // namespace ChannelClipboard
