#pragma once

#include "model/common/result.h"
#include "model/formats/channel_row_reader.h"
#include "model/formats/csv_header.h"
#include "model/formats/csv_table.h"
#include "model/texts/interface_text.h"

#include <QList>
#include <QString>
#include <memory>

class Workspace;

// An import of a channel list worked out before anything changes: for each row of the file,
// the channel it goes to and what becomes of it there (taken, changed and how, refused and
// why). The window shows it as a preview and zr47ctl as a summary; applying it writes the
// chosen rows as one undo step.
class ChannelImport
{
public:
    // Where the rows go: by the file's Location (channel = Location, or Location + 1 in a file
    // numbered from 0), or one after another in file order from a channel.
    struct Placement
    {
        enum class Kind { ByLocation, FileOrder } kind = Kind::ByLocation;
        int firstChannel = 1; // FileOrder
        // FileOrder for a paste: every row keeps its place, so a row with every field empty
        // empties its channel (the clipboard's copy of an empty channel) and a refused row
        // leaves its channel as it is. Otherwise blank rows are passed over and the rows taken
        // go to one channel after another.
        bool keepsPlaces = false;
        // How names longer than the radio's five characters are shortened.
        NameShortening::Mode names = NameShortening::Mode::Shorten;
    };

    using Fate = ChannelRowReader::Fate;

    // A full list is 128 rows; a file of more rows than this is refused before its rows are
    // worked out, which bounds the cost of a file of the largest size made of the shortest rows.
    static constexpr int MaxRows = 20000;

    struct Row
    {
        int fileRow = 0; // the row of the file (the header is row 0)
        int line = 0;
        int number = 0; // the channel the row goes to, 0 for none
        Fate fate = Fate::Refused;
        Channel channel; // what is written into the channel when taken
        Channel stored; // what the channel holds once written
        QList<ImportNote> notes;
    };

    struct Counts
    {
        int taken = 0;
        int changed = 0;
        int refused = 0;
    };

    // Reads the file's shape: its header and encoding. A file that is too large, has more than
    // MaxRows rows, an open quote or no header with a Frequency column is refused with the
    // reason, in the current language.
    static Result<ChannelImport> open(Workspace &workspace, QIODevice &device);
    static Result<ChannelImport> open(Workspace &workspace, const QByteArray &bytes);
    // A table already read (pasted text); `band` chooses the frequencies its rows may have.
    static Result<ChannelImport> open(Workspace &workspace, CsvTable table,
        ChannelRowReader::Band band = ChannelRowReader::Band::Model);

    // Works out every row for a placement (again, when the user chooses another).
    void place(const Placement &placement);

    const QList<Row> &rows() const { return m_rows; }
    Counts counts() const { return countsOf(m_rows); }
    static Counts countsOf(const QList<Row> &rows);
    const Placement &placement() const { return m_placement; }
    // The file numbers its channels from 0, so each row goes to Location + 1.
    bool zeroBased() const { return m_zeroBased; }
    // Whether the file has a Location column; without one, rows go in file order however they
    // are placed.
    bool hasLocations() const { return m_header.has(ListColumn::Location); }
    const CsvTable &file() const { return *m_file; }
    // Which of the file's columns holds each field of the exchange format (ListColumn).
    const CsvHeader &header() const { return m_header; }
    // Every note of every row, in row order.
    QList<ImportNote> notes() const;

    // Writes the taken and changed rows among `rows` (indexes into rows()) as one change named
    // `stepName`; rows refused or not chosen leave their channels as they are. Gives the
    // number of channels written.
    int apply(const QList<int> &rows, const InterfaceText &stepName) const;
    // Every taken and changed row.
    int applyAll(const InterfaceText &stepName) const;
    // Writes the taken and changed rows of `rows` into their channels as one change.
    static int applyRows(
        Workspace &workspace, const QList<Row> &rows, const InterfaceText &stepName);

private:
    ChannelImport(Workspace &workspace, CsvTable file);
    static Result<ChannelImport> openTable(Workspace &workspace,
        Result<CsvTable, CsvTable::Error> file,
        ChannelRowReader::Band band = ChannelRowReader::Band::Model);
    int locationOf(int fileRow, bool *ok) const;
    void keepNamesDistinct();

    Workspace *m_workspace;
    std::shared_ptr<const CsvTable> m_file;
    CsvHeader m_header;
    Placement m_placement;
    bool m_zeroBased = false;
    ChannelRowReader::Band m_band = ChannelRowReader::Band::Model;
    QList<Row> m_rows;
};
