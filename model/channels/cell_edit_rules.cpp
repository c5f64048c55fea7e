#include "model/channels/cell_edit_rules.h"

#include "model/channels/channel_name.h"
#include "model/channels/channel_table.h"
#include "model/channels/channel_words.h"
#include "model/channels/frequency.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/workspace.h"

#include <algorithm>

using namespace ChannelColumn;

namespace {

constexpr int FrequencyLength = 9;

bool isDigitOrPoint(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A name may start with any key a person would type into a name on the grid; the commit drops
// characters the radio has no code for.
bool startsName(QChar c)
{
    return isAsciiLetterOrDigit(c) || c == u' ' || c == u'*' || c == u'+' || c == u'-' || c == u'_';
}

QChar upperAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

} // namespace

CellEditRules::CellEditRules(ChannelTable &table)
    : m_table(table)
{
}

CellEditRules::Editor CellEditRules::editorFor(int column)
{
    switch (column) {
    case Rx:
    case Tx:
    case Name:
        return Editor::Text;
    case Decode:
    case Encode:
        return Editor::ToneList;
    case Bandwidth:
    case ScanAdd:
    case Bcl:
    case Vox:
        return Editor::TwoChoiceList;
    case Power:
    case BeatShift:
    case Option:
        return Editor::ThreeChoiceList;
    default:
        return Editor::None;
    }
}

CellEditRules::Editor CellEditRules::editorAt(GridCell cell) const
{
    const Editor editor = editorFor(cell.column);
    if (editor == Editor::ToneList && m_table.text(cell.row, cell.column).isEmpty())
        return Editor::None;
    return editor;
}

int CellEditRules::maxLength(int column)
{
    return column == Name ? ChannelName::MaxLength : FrequencyLength;
}

// A programmed row always shows a TX (a cleared one is stored and shown as TX equal to RX), so
// the encode tone of a programmed row is always there to edit.
GridCell CellEditRules::cellForClick(GridCell cell) const
{
    if (!m_table.isProgrammed(cell.row))
        cell.column = Rx;
    return cell;
}

std::optional<GridCell> CellEditRules::cellForGridEnter(GridCell cell) const
{
    if (cell.column == Number)
        return std::nullopt;
    if (cell.column == Name) {
        if (!m_table.isProgrammed(cell.row))
            cell.column = Rx;
        return cell;
    }
    return cellForClick(cell);
}

std::optional<CellEditRules::Opening> CellEditRules::openingForGridKey(
    GridCell cell, QChar key) const
{
    if (cell.column == Name) {
        if (!startsName(key))
            return std::nullopt;
        return Opening {cell, QString(upperAscii(key))};
    }
    if (!isDigitOrPoint(key))
        return std::nullopt;
    if (cell.column == Tx && !m_table.isProgrammed(cell.row))
        cell.column = Rx;
    if (cell.column != Rx && cell.column != Tx)
        return std::nullopt;
    return Opening {cell, QString(key)};
}

QChar CellEditRules::textEditorKey(int column, QChar key)
{
    if (column == Name) {
        const QChar upper = upperAscii(key);
        return isAsciiLetterOrDigit(upper) || upper == u'-' ? upper : QChar();
    }
    return isDigitOrPoint(key) ? key : QChar();
}

// The tone lists have 313 entries and are looked up in the tone table's index; the others are
// a few words.
bool CellEditRules::inList(int column, const QString &text) const
{
    if (column == Decode || column == Encode)
        return m_table.workspace().tones().indexOf(text) >= 0;
    return listItems(column).contains(text);
}

QStringList CellEditRules::listItems(int column) const
{
    const Workspace &ws = m_table.workspace();
    const ChannelWords w = ChannelWords::load(ws.texts(), ws.state().language);
    switch (column) {
    case Decode:
    case Encode:
        return ws.tones().names();
    case Power:
        return {w.high, w.mid, w.low};
    case BeatShift:
        return {w.off, w.beatShift + u'1', w.beatShift + u'2'};
    case Option:
        return {w.off, w.compand, w.scramble};
    case Bandwidth:
        return {w.wide, w.narrow};
    case ScanAdd:
        return {w.no, w.yes};
    case Bcl:
    case Vox:
        return {w.off, w.on};
    default:
        return {};
    }
}

int CellEditRules::listSelection(int column, const QString &cellText) const
{
    switch (editorFor(column)) {
    case Editor::ToneList:
        return m_table.workspace().tones().indexOf(cellText);
    case Editor::TwoChoiceList:
        return listItems(column).value(0) == cellText ? 0 : 1;
    case Editor::ThreeChoiceList:
        return static_cast<int>(listItems(column).indexOf(cellText));
    default:
        return -1;
    }
}

// The row's new texts are built first and go into the table as one edit.
CellEditRules::Verdict CellEditRules::validateText(GridCell cell, const QString &text)
{
    Verdict verdict = Verdict::Accepted;
    ChannelRow row = m_table.row(cell.row);
    if (text.isEmpty() && cell.column == Rx) {
        std::fill(row.begin() + Rx, row.end(), QString());
    } else if (text.isEmpty() && cell.column == Tx) {
        row[Encode].clear();
        row[Tx].clear();
    } else if (cell.column != Rx && cell.column != Tx) {
        row[cell.column] = text;
    } else {
        const QString value = validatedFrequency(cell, text, verdict);
        if (cell.column == Rx && row[Decode].isEmpty())
            fillNewChannelDefaults(row, value);
        row[cell.column] = value;
    }
    m_table.writeRows(cell.row, {row}, m_table.cellStepName(cell));
    return verdict;
}

// Out of the checked range the text becomes the nearer limit; inside it, it snaps to the
// column's raster.
QString CellEditRules::validatedFrequency(
    GridCell cell, const QString &text, Verdict &verdict) const
{
    if (const auto limit = m_table.workspace().state().limits.clamped(text)) {
        verdict = Verdict::OutOfRange;
        return *limit;
    }
    return m_table.roundFrequency(text, cell);
}

// A new channel receives and transmits on the typed frequency without tones, at high power,
// wide, in the scan list, everything else off.
void CellEditRules::fillNewChannelDefaults(ChannelRow &row, const QString &rx) const
{
    const ChannelWords w
        = ChannelWords::load(m_table.workspace().texts(), m_table.workspace().state().language);
    row[Tx] = rx;
    row[Decode] = w.none;
    row[Encode] = w.none;
    row[Power] = w.high;
    row[Bandwidth] = w.wide;
    row[ScanAdd] = w.yes;
    for (int c : {BeatShift, Bcl, Vox, Option})
        row[c] = w.off;
}

// A user tone is refused while the non-standard tone function is off or its slot is empty.
bool CellEditRules::userToneRefused(int toneIndex) const
{
    const MemoryImage &image = m_table.workspace().image();
    return UserToneSlots::slotOf(toneIndex) != 0
        && (!UserToneSlots::functionEnabled(image) || UserToneSlots::slotEmpty(image, toneIndex));
}

CellEditRules::Verdict CellEditRules::validateList(GridCell cell, const QString &text)
{
    const Workspace &ws = m_table.workspace();
    if (cell.column == Decode || cell.column == Encode) {
        if (userToneRefused(ws.tones().indexOf(text))) {
            m_table.setText(cell.row, cell.column, ws.tones().name(0), m_table.cellStepName(cell));
            return Verdict::RefusedUserTone;
        }
    }
    m_table.setText(cell.row, cell.column, text, m_table.cellStepName(cell));
    return Verdict::Accepted;
}

CellEditRules::Verdict CellEditRules::enterText(
    ChannelRow &row, GridCell cell, const QString &text) const
{
    const int column = cell.column;
    if (column == Rx || column == Tx)
        return enterFrequency(row, cell, text);
    if (row[Rx].isEmpty())
        return text.isEmpty() ? Verdict::Accepted : Verdict::NotProgrammed;
    if (column == Name) {
        QString name;
        for (const QChar c : text) {
            if (const QChar taken = textEditorKey(Name, c); !taken.isNull())
                name += taken;
        }
        row[Name] = name.left(ChannelName::MaxLength);
        return Verdict::Accepted;
    }
    if (!inList(column, text))
        return Verdict::NotInList;
    if ((column == Decode || column == Encode)
        && userToneRefused(m_table.workspace().tones().indexOf(text)))
        return Verdict::RefusedUserTone;
    row[column] = text;
    return Verdict::Accepted;
}

// An empty RX empties the channel and an empty TX clears the TX and its tone, as in the grid.
CellEditRules::Verdict CellEditRules::enterFrequency(
    ChannelRow &row, GridCell cell, const QString &text) const
{
    if (text.isEmpty()) {
        if (cell.column == Rx) {
            std::fill(row.begin() + Rx, row.end(), QString());
        } else if (!row[Rx].isEmpty()) {
            row[Encode].clear();
            row[Tx].clear();
        }
        return Verdict::Accepted;
    }
    const bool digits = std::all_of(text.begin(), text.end(), isDigitOrPoint)
        && text.count(u'.') <= 1 && text != u".";
    if (!digits)
        return Verdict::NotAFrequency;
    if (cell.column == Tx && row[Rx].isEmpty())
        return Verdict::NotProgrammed;
    if (m_table.workspace().state().limits.clamped(text))
        return Verdict::OutOfRange;
    const QString value = Frequency::roundFrequency(text, cell.column, row[Rx]);
    if (cell.column == Rx && row[Decode].isEmpty())
        fillNewChannelDefaults(row, value);
    row[cell.column] = value;
    return Verdict::Accepted;
}

GridCell CellEditRules::nextAfterTextEnter(GridCell cell) const
{
    if (cell.column != Name)
        return {cell.row, cell.column + 1};
    return cell.row < ChannelTable::LastRow ? GridCell {cell.row + 1, Rx} : cell;
}

// Columns without width (beat shift, OPTION) are passed over.
GridCell CellEditRules::nextAfterListEnter(GridCell cell) const
{
    do {
        if (cell.column == Name) {
            if (cell.row == ChannelTable::LastRow)
                return cell;
            cell = {cell.row + 1, Rx};
        } else {
            ++cell.column;
        }
    } while (isHidden(cell.column));
    return cell;
}
