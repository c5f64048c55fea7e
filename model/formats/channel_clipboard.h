#pragma once

#include "model/texts/interface_text.h"

#include <QList>
#include <QString>

class QMimeData;
class Workspace;

// Channels on the clipboard. A copy holds the texts the grid shows for each row (RX to name,
// tab-separated, one line a row, as a spreadsheet pastes them into cells) and the same rows as
// a CSV channel list (text/csv), which also carries what the grid does not show. A paste is
// worked out by ChannelPaste.
namespace ChannelClipboard {

inline const QString CsvType = QStringLiteral("text/csv");

// The channels numbered `rows`, with the grid's texts in the current language.
QMimeData *copy(const Workspace &workspace, const QList<int> &rows);

// Empties the channels as one change.
void clear(Workspace &workspace, const QList<int> &rows, const InterfaceText &stepName);

// The columns the grid shows, in order.
const QList<int> &shownColumns();

} // namespace ChannelClipboard
