#pragma once

#include "model/channels/channel.h"
#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/channels/grid_cell.h"
#include "model/texts/interface_text.h"

#include <QString>
#include <QStringList>
#include <optional>

class Workspace;

// How the channel grid is edited, apart from the widgets: which gesture opens which editor on
// which cell, which keys an editor takes, how an edited text becomes a channel's value (range
// check, raster rounding, the defaults that make a channel programmed, refused user tones); where
// Enter moves the current cell is CellNavigation's. A cell is a channel number (row 1..128) and a
// ChannelColumn. The channel window, paste and the radio text import use the same rules; a closed
// editor's text is stored through ChannelEdits at once.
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
        // Accepted, and the channel's TX, untouched, moved onto the raster of the new RX: the
        // record keeps a TX on its RX's raster (validateText only).
        TxMoved,
    };

    // The cell an editor opens on and the text it starts with (null: the cell text, selected).
    struct Opening
    {
        GridCell cell;
        QString typed;
    };

    explicit CellEditRules(Workspace &workspace);

    static Editor editorFor(int column);
    // The editor of a cell: a tone cell that is empty opens none.
    Editor editorAt(GridCell cell) const;
    static int maxLength(int column);

    // The text a cell shows, in the current language.
    QString cellText(GridCell cell) const;
    // The name of the undo step that edits one cell: "Edit channel 5 Rx Freq".
    InterfaceText cellStepName(GridCell cell) const;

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

    // A closed text editor's text becomes the cell's value and is stored.
    Verdict validateText(GridCell cell, const QString &text);
    // A closed list editor's item becomes the cell's value and is stored.
    Verdict validateList(GridCell cell, const QString &text);

    // Puts a whole text into `channel`, the value of channel `cell.row`, as typing it would,
    // without storing it: a frequency must be digits inside the band and is snapped to the
    // raster, a new RX fills the defaults of a new channel, a name keeps the characters the
    // radio can show, a list cell takes one of its list's items in the current language and a
    // user tone only while it is set. A refused text leaves the channel as it was. Paste goes
    // through here.
    Verdict enterText(Channel &channel, GridCell cell, const QString &text) const;

    // Why a text was refused, in the current language ("outside the band").
    QString reason(Verdict verdict) const;

    // A user tone is refused while the non-standard tone function is off or its slot is empty.
    bool userToneRefused(Tone tone) const;

private:
    // The parts of enterText: a frequency text of the RX or TX column, a tone, a name.
    Verdict enterFrequency(Channel &channel, int column, const QString &text) const;
    Verdict enterTone(Channel &channel, int column, Tone tone) const;
    Verdict enterName(Channel &channel, const QString &text) const;
    const Channel &channel(int number) const;
    bool isProgrammed(int number) const { return channel(number).isProgrammed(); }
    std::optional<Frequency::F10> validatedFrequency(
        const Channel &channel, int column, const QString &text, Verdict &verdict) const;
    void store(GridCell cell, const Channel &channel);
    // The words of the language current now.
    ChannelFormat format() const;

    Workspace &m_workspace;
};
