#pragma once

#include "model/formats/channel_import.h"
#include "model/formats/channel_row_reader.h"
#include "model/formats/import_notes.h"
#include "model/texts/interface_text.h"

#include <QList>
#include <QString>

class CsvTable;
class QMimeData;
class Workspace;

// A paste on the channel grid worked out before anything changes, as carefully as an import.
// The clipboard's text is read as a delimited table (comma, semicolon or tab, quoted fields,
// any line ends). A channel list (the program's own copy, or list text from an editor or a
// spreadsheet) goes through the import's row reading in file order from the current channel.
// Rows of the grid's texts are matched by their header row when they have one (the grid's
// captions in either language, the channel-number column included), or else fill the grid's
// shown columns; each cell goes through the checks of typing, and words of either interface
// language are understood. A channel list from text is held to the radio's band as an import
// is; the program's own copy and the grid's texts take the frequencies typing takes, so that
// whatever the grid holds pastes back, and a row stored outside the radio's band is noted, as
// the write would send it empty. A row with a cell that cannot be taken is refused whole. Every
// value stored otherwise than pasted is noted with the value it became; rows past channel 128
// are counted, so that the window can ask first.
class ChannelPaste
{
public:
    using Row = ChannelImport::Row;

    // `data` pasted at channel `first` (1..128, else refused); text shorter than a grid row fills
    // the shown columns from `column` on.
    static ChannelPaste plan(Workspace &workspace, const QMimeData &data, int first, int column);

    // Why nothing can be pasted (no such channel, the text is too large, has an open quote or
    // too many rows),
    // in the current language; empty when the rows can be pasted.
    const QString &refusal() const { return m_refusal; }
    // The rows that would go past channel 128.
    int lostRows() const { return m_lostRows; }
    // The rows that go to a channel, taken, changed or refused.
    const QList<Row> &rows() const { return m_rows; }
    ChannelImport::Counts counts() const { return ChannelImport::countsOf(m_rows); }
    // Every note of every row; a note's line is the channel its row goes to.
    QList<ImportNote> notes() const;

    // Writes the rows taken and changed as one change named `stepName`; the number written.
    int apply(Workspace &workspace, const InterfaceText &stepName) const;

private:
    void planList(Workspace &workspace, CsvTable table, int first, ChannelRowReader::Band band);
    void noteRowsOutsideTheBand(const Workspace &workspace);
    void planGridRows(Workspace &workspace, const CsvTable &table, int first, int column);

    QList<Row> m_rows;
    QString m_refusal;
    int m_lostRows = 0;
};
