#pragma once

#include "model/channels/channel_columns.h"
#include "model/channels/grid_cell.h"

#include <QString>
#include <QStringList>
#include <optional>

class ChannelTable;

// How the channel grid is edited, apart from the widgets: which gesture opens which editor on
// which cell, which keys an editor takes, how an edited text enters the table (range check,
// raster rounding, the defaults that make a row a programmed channel, refused user tones), and
// where the current cell goes after Enter. The channel window and any batch edit use the same
// rules.
class CellEditRules
{
public:
    // The frequency and name text box, the tone list, the two-choice list (bandwidth, scan
    // add, BCL, VOX) and the three-choice list (power, beat shift, OPTION).
    enum class Editor { None, Text, ToneList, TwoChoiceList, ThreeChoiceList };
    enum class Verdict {
        Accepted,
        OutOfRange,
        RefusedUserTone,
        NotAFrequency,
        NotInList,
        NotProgrammed,
    };

    // The cell an editor opens on and the text it starts with (null: the cell text, selected).
    struct Opening
    {
        GridCell cell;
        QString typed;
    };

    explicit CellEditRules(ChannelTable &table);

    static Editor editorFor(int column);
    // The editor of a cell: a tone cell that is empty opens none.
    Editor editorAt(GridCell cell) const;
    static int maxLength(int column);

    // A left click on a cell: an unprogrammed row edits its RX.
    GridCell cellForClick(GridCell cell) const;
    // Enter on the grid with no editor open.
    std::optional<GridCell> cellForGridEnter(GridCell cell) const;
    // A character typed on the grid with no editor open, or nothing when the key does nothing.
    std::optional<Opening> openingForGridKey(GridCell cell, QChar key) const;
    // A character typed into the text editor: what it takes (names upper-cased), or a null
    // character when the key is dropped.
    static QChar textEditorKey(int column, QChar key);

    // The items of a list editor for its column, in the current language.
    QStringList listItems(int column) const;
    bool inList(int column, const QString &text) const;
    // The item a list editor opens on for the cell text, -1 for none.
    int listSelection(int column, const QString &cellText) const;

    // A closed text editor hands its text to the table.
    Verdict validateText(GridCell cell, const QString &text);
    // A closed list editor hands its text to the table.
    Verdict validateList(GridCell cell, const QString &text);

    // Puts a whole text into `row`, the texts of channel `cell.row`, as typing it would,
    // without writing the table: a frequency must be digits inside the band and is snapped to
    // the raster, a new RX fills the defaults of a new channel, a name keeps the characters the
    // radio can show, a list cell takes one of its list's items and a user tone only while it
    // is set. A refused text leaves the row as it was. Paste and import go through here.
    Verdict enterText(ChannelRow &row, GridCell cell, const QString &text) const;

    // The current cell after Enter closed an editor on `cell`.
    GridCell nextAfterTextEnter(GridCell cell) const;
    GridCell nextAfterListEnter(GridCell cell) const;

private:
    QString validatedFrequency(GridCell cell, const QString &text, Verdict &verdict) const;
    void fillNewChannelDefaults(ChannelRow &row, const QString &rx) const;
    Verdict enterFrequency(ChannelRow &row, GridCell cell, const QString &text) const;
    bool userToneRefused(int toneIndex) const;

    ChannelTable &m_table;
};
