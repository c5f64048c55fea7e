#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class Workspace;

// What an import or a paste says about the rows of a channel list: a row refused and why, a
// value that became another on the way in, and file text that was not read. The notes are
// kept per row for the preview table; for a message or a terminal they are grouped, so that
// a run of rows with one reason is one line, and bounded.
struct ImportNote
{
    enum class Kind { Refused, Changed, NotRead };
    // Names shortened or stripped of spaces are told together, as one line each, after the
    // other notes: a list of sixty such names would otherwise bury the note that matters.
    enum class NameGroup : quint8 { None, Shortened, SpacesDropped };

    ImportNote() = default;
    ImportNote(Kind kind, int row, int line, QString column, QString value, QString reason)
        : kind(kind)
        , row(row)
        , line(line)
        , column(std::move(column))
        , value(std::move(value))
        , reason(std::move(reason))
    {
    }

    Kind kind = Kind::Refused;
    int row = 0; // the row of the file, from 0, which tells runs of adjacent rows
    int line = 0; // the line of the file (or of the pasted text) the row starts on, from 1
    QString column; // the file's name of the column; empty for the row as a whole
    QString value; // the field as the file has it (shown cut and escaped)
    QString reason; // in the current language
    NameGroup nameGroup = NameGroup::None;
    QString stored; // the name stored, for a note of a NameGroup
};

namespace ImportNotes {

// What a note's `line` counts: the lines of a file, or the channels a paste went to.
enum class Where { Line, Channel };

// One note as a line: Line 5, Name "CALLING": shortened to 5 characters: CALLI
QString describe(const Workspace &workspace, const ImportNote &note, Where where = Where::Line);

// The notes grouped: the rows of one kind, column and reason across the whole file are one
// line (Lines 130-200, Location: not a channel 1..128; 68 rows, Frequency: outside the radio's
// band 400-470 MHz: lines 2, 4, 6 ... (first 12)), in the order of their first rows, the
// refusals first; then the names shortened as one line ("12 names shortened to five
// characters: H-TAC1 -> HTAC1, ... (first 8)") and the names stripped of spaces as another.
// With a positive `maxLines`, at most that many lines, the last saying how many more there are.
QStringList summary(const Workspace &workspace, const QList<ImportNote> &notes, int maxLines,
    Where where = Where::Line);

} // namespace ImportNotes
