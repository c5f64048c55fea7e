/*
 * Decides which cell and editor a gesture leads to, and turns edited text into a channel's value.
 * There are two routes for the text. validateText() and validateList() serve a closed editor: they
 * correct what does not fit, store the channel at once, and their verdict tells what was
 * corrected. enterText() refuses instead: it changes only the channel it is given and leaves
 * storing to the caller. Both routes share the frequency helpers and userToneRefused(), and both
 * rest on the rule that a channel exists through its RX.
 */
#include "model/edits/cell_edit_rules.h"

#include "model/channels/channel_name.h"
#include "model/channels/frequency.h"
#include "model/channels/name_shortening.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/texts/edit_text_ids.h"
#include "model/texts/text_ids.h"

#include <algorithm>

using namespace ChannelColumn;
using Frequency::F10;

namespace {

// Three digits, the point and five decimals, as in "100.00000".
constexpr int FrequencyLength = 9;

bool isDigitOrPoint(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// Compares ranges because QChar's own letter and digit tests also accept characters outside ASCII.
bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A name may start with any key a person would type into a name on the grid; the store drops
// characters the radio has no code for.
bool startsName(QChar c)
{
    return isAsciiLetterOrDigit(c) || c == u' ' || c == u'*' || c == u'+' || c == u'-' || c == u'_';
}

QChar upperAscii(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

// rx is optional, so it is read only for a programmed channel; an unprogrammed one gives an empty
// text.
QString rxText(const Channel &channel)
{
    return channel.isProgrammed() ? Frequency::mhzText(*channel.rx) : QString();
}

// A new channel on `rx` keeps the name the row had.
void programAt(Channel &channel, F10 rx)
{
    Channel fresh = Channel::programmedAt(rx);
    fresh.name = channel.name;
    channel = fresh;
}

// The first RX of a row builds a whole new channel, a later one replaces only rx and leaves tx
// alone. Any column other than RX is taken as TX, so callers must pass one of the two.
void setFrequency(Channel &channel, int column, F10 value)
{
    if (column == Rx && !channel.isProgrammed())
        programAt(channel, value);
    else if (column == Rx)
        channel.rx = value;
    else
        channel.tx = value;
}

// An empty RX empties the channel; an empty TX transmits on RX without an encode tone.
void clearFrequency(Channel &channel, int column)
{
    if (column == Rx) {
        // The name goes too. Clearing the TX of an unprogrammed row, by contrast, does nothing, as
        // there is no RX to copy.
        channel = Channel();
    } else if (channel.isProgrammed()) {
        channel.encode = Tone::none();
        channel.tx = *channel.rx;
    }
}

} // namespace

CellEditRules::CellEditRules(Workspace &workspace)
    : m_workspace(workspace)
{
}

// Built anew on each call, so a change of language shows at the next one.
ChannelFormat CellEditRules::format() const
{
    return ChannelFormat(m_workspace.texts(), m_workspace.state().language);
}

// Clamps the number: 0 reads channel 1 and 129 reads channel 128, so the lookup stays inside the
// list.
const Channel &CellEditRules::channel(int number) const
{
    return m_workspace.channel(qBound(1, number, ChannelCount));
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
    if (editor == Editor::ToneList && !isProgrammed(cell.row))
        return Editor::None;
    return editor;
}

// Every column but the name gets the frequency length, which means something only for RX and TX.
int CellEditRules::maxLength(int column)
{
    return column == Name ? ChannelName::MaxLength : FrequencyLength;
}

QString CellEditRules::cellText(GridCell cell) const
{
    return format().text(channel(cell.row), cell.column);
}

InterfaceText CellEditRules::cellStepName(GridCell cell) const
{
    return InterfaceText(TextId::EditChannelStep)
        .arg(cell.row)
        .argText(ChannelFormat::headerTextId(cell.column));
}

// A programmed row always shows a TX (a cleared one is stored and shown as TX equal to RX), so
// the encode tone of a programmed row is always there to edit.
GridCell CellEditRules::cellForClick(GridCell cell) const
{
    if (!isProgrammed(cell.row))
        cell.column = Rx;
    return cell;
}

std::optional<GridCell> CellEditRules::cellForGridEnter(GridCell cell) const
{
    if (cell.column == Number)
        return std::nullopt;
    if (cell.column == Name) {
        if (!isProgrammed(cell.row))
            cell.column = Rx;
        return cell;
    }
    return cellForClick(cell);
}

// The typed character becomes the editor's starting text. Typing 4 on the TX of an unprogrammed
// row opens its RX with "4", because a TX needs an RX first. A digit on a tone or choice column
// does nothing.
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
    if (cell.column == Tx && !isProgrammed(cell.row))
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

QStringList CellEditRules::listItems(int column) const
{
    if (column == Decode || column == Encode)
        return m_workspace.tones().names();
    return format().listItems(column);
}

// The tone lists have 313 entries and are looked up in the tone table's index; the others are
// a few words.
bool CellEditRules::inList(int column, const QString &text) const
{
    if (column == Decode || column == Encode)
        return m_workspace.tones().indexOf(text) >= 0;
    return listItems(column).contains(text);
}

// A two-choice list opens on its second item for any text that is not its first, even an unknown
// one, while the other lists give -1 for an unknown text.
int CellEditRules::listSelection(int column, const QString &cellText) const
{
    switch (editorFor(column)) {
    case Editor::ToneList:
        return m_workspace.tones().indexOf(cellText);
    case Editor::TwoChoiceList:
        return listItems(column).value(0) == cellText ? 0 : 1;
    case Editor::ThreeChoiceList:
        return static_cast<int>(listItems(column).indexOf(cellText));
    default:
        return -1;
    }
}

void CellEditRules::store(GridCell cell, const Channel &value)
{
    ChannelEdits(m_workspace).setChannel(cell.row, value, cellStepName(cell));
}

// Works on a copy and stores it whatever the verdict, so OutOfRange here means that the limit was
// stored in place of the text.
CellEditRules::Verdict CellEditRules::validateText(GridCell cell, const QString &text)
{
    Verdict verdict = Verdict::Accepted;
    Channel value = channel(cell.row);
    // Only a row that was programmed before can have its TX moved; a new one gets its TX from the
    // defaults.
    const bool newRx = cell.column == Rx && value.isProgrammed() && !text.isEmpty();
    const auto txBefore = value.tx;
    if (cell.column == Name) {
        value.name = text;
    } else if (text.isEmpty()) {
        clearFrequency(value, cell.column);
    } else if (const auto f10 = validatedFrequency(value, cell.column, text, verdict)) {
        setFrequency(value, cell.column, *f10);
    }
    store(cell, value);
    // Reads the channel back after storing, since the store is what moves the TX; `value` still
    // holds the old one. OutOfRange wins over TxMoved when both apply.
    if (verdict == Verdict::Accepted && newRx && channel(cell.row).tx != txBefore)
        verdict = Verdict::TxMoved;
    return verdict;
}

// Out of the checked range the text becomes the nearer limit; inside it, it snaps to the
// column's raster.
std::optional<F10> CellEditRules::validatedFrequency(
    const Channel &value, int column, const QString &text, Verdict &verdict) const
{
    if (column != Rx && column != Tx)
        return std::nullopt;
    // clamped() gives a text only for a frequency outside the limits. That limit is used as it is,
    // without rounding.
    if (const auto limit = m_workspace.state().limits.clamped(text)) {
        verdict = Verdict::OutOfRange;
        return Frequency::f10FromText(*limit);
    }
    // The channel's RX goes along because the raster of a TX follows it.
    return Frequency::f10FromText(Frequency::roundFrequency(text, column, rxText(value)));
}

bool CellEditRules::userToneRefused(Tone tone) const
{
    const MemoryImage &image = m_workspace.image();
    // Asks for the user slot first: only for such a tone is index() a slot to look up.
    return tone.isUserSlot()
        && (!UserToneSlots::functionEnabled(image)
            || UserToneSlots::slotEmpty(image, tone.index()));
}

// A list item that is not in the list is stored as a record store always took unknown words.
CellEditRules::Verdict CellEditRules::validateList(GridCell cell, const QString &text)
{
    // The channel is spelled out as a row of words, one word is replaced and the row is read back.
    // The same format must do both, or the untouched cells would be read in another language than
    // they were written in.
    const ChannelFormat words = format();
    ChannelRow texts = words.row(channel(cell.row), cell.row);
    texts[cell.column] = text;
    Channel value = words.channelOf(texts);
    Verdict verdict = Verdict::Accepted;
    if (cell.column == Decode || cell.column == Encode) {
        Tone &tone = cell.column == Decode ? value.decode : value.encode;
        if (userToneRefused(tone)) {
            // A refused tone is stored as None, replacing the tone the cell had; enterTone()
            // leaves the old tone instead.
            tone = Tone::none();
            verdict = Verdict::RefusedUserTone;
        }
    }
    store(cell, value);
    return verdict;
}

// Frequencies come first because an RX is what programs a channel. A caller filling a whole row
// must therefore enter the RX before the other cells, or they return NotProgrammed. Empty texts
// are accepted on an unprogrammed row, so blank cells pass.
CellEditRules::Verdict CellEditRules::enterText(
    Channel &value, GridCell cell, const QString &text) const
{
    const int column = cell.column;
    if (column == Rx || column == Tx)
        return enterFrequency(value, column, text);
    if (!value.isProgrammed())
        return text.isEmpty() ? Verdict::Accepted : Verdict::NotProgrammed;
    if (column == Name)
        return enterName(value, text);
    // This check has to come before the conversions: toneOf() is dereferenced below without a
    // test, and channelOf() also takes words that are in no list.
    if (!inList(column, text))
        return Verdict::NotInList;
    const ChannelFormat words = format();
    if (column == Decode || column == Encode)
        return enterTone(value, column, *words.toneOf(text));
    ChannelRow texts = words.row(value, cell.row);
    texts[column] = text;
    value = words.channelOf(texts);
    return Verdict::Accepted;
}

CellEditRules::Verdict CellEditRules::enterFrequency(
    Channel &value, int column, const QString &text) const
{
    if (text.isEmpty()) {
        clearFrequency(value, column);
        return Verdict::Accepted;
    }
    // "446" and "446.5" pass; "4.4.6", "-5" and a lone point do not.
    const bool digits = std::all_of(text.begin(), text.end(), isDigitOrPoint)
        && text.count(u'.') <= 1 && text != u".";
    if (!digits)
        return Verdict::NotAFrequency;
    if (column == Tx && !value.isProgrammed())
        return Verdict::NotProgrammed;
    // Used only as a test here. The limit it returns is dropped, and the channel keeps its old
    // frequency.
    if (m_workspace.state().limits.clamped(text))
        return Verdict::OutOfRange;
    const QString rounded = Frequency::roundFrequency(text, column, rxText(value));
    setFrequency(value, column, Frequency::f10FromText(rounded));
    return Verdict::Accepted;
}

CellEditRules::Verdict CellEditRules::enterTone(Channel &value, int column, Tone tone) const
{
    if (!value.isProgrammed())
        return Verdict::NotProgrammed;
    if (userToneRefused(tone))
        return Verdict::RefusedUserTone;
    (column == Decode ? value.decode : value.encode) = tone;
    return Verdict::Accepted;
}

CellEditRules::Verdict CellEditRules::enterName(Channel &value, const QString &text) const
{
    if (!value.isProgrammed())
        return text.isEmpty() ? Verdict::Accepted : Verdict::NotProgrammed;
    // A typed name fits the box; a longer one (pasted grid text, a YAML text) is shortened by
    // the rule every list of names goes through.
    value.name = NameShortening::shorten(text).name;
    return Verdict::Accepted;
}

QString CellEditRules::reason(Verdict verdict) const
{
    switch (verdict) {
    case Verdict::OutOfRange:
        return m_workspace.loadText(TextId::OutsideTheBand);
    case Verdict::RefusedUserTone:
        return m_workspace.loadText(TextId::UserToneNotSet);
    case Verdict::NotAFrequency:
        return m_workspace.loadText(TextId::NotAFrequency);
    case Verdict::NotInList:
        return m_workspace.loadText(TextId::NotInTheList);
    case Verdict::NotProgrammed:
        return m_workspace.loadText(TextId::ChannelNotProgrammed);
    // Neither is a refusal, so both give an empty text. Without a default label, compilers can
    // warn when a new verdict has no case.
    case Verdict::Accepted:
    case Verdict::TxMoved:
        break;
    }
    return {};
}
