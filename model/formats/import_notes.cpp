/*
 * Turns the notes of an import or a paste into lines of text, one note at a time or condensed.
 * Condensing first sets apart name changes that occur more than once. The other notes are gathered
 * by kind, column and reason into runs of adjacent rows, one line per group, and the names follow.
 * The line limit is applied last, to the finished lines. Notes should come in row order, since a
 * run grows only at its end.
 */
#include "model/formats/import_notes.h"

#include "model/edits/workspace.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/outside_text.h"
#include "model/texts/text_ids.h"

#include <QMap>
#include <algorithm>
#include <tuple>

namespace ImportNotes {

namespace {

// A run of adjacent rows that share a kind, column and reason.
struct Run
{
    ImportNote first;
    int lastRow = 0;
    int lastLine = 0;
    int count = 1;
};

// Leaves the field values out of a range, as they can differ from row to row; only a run of one
// row shows its value, through describe().
QString describeRun(const Workspace &workspace, const Run &run, Where where)
{
    if (run.count == 1)
        return describe(workspace, run.first, where);
    const int rangeId = where == Where::Line ? TextId::ImportLineRange : TextId::PasteChannelRange;
    const QString lines = workspace.loadText(rangeId).arg(run.first.line).arg(run.lastLine);
    if (run.first.column.isEmpty())
        return workspace.loadText(TextId::ImportRangeProblem).arg(lines, run.first.reason);
    // The texts go into one arg() call, so that a % sequence in a file's column name is not taken
    // for a placeholder.
    return workspace.loadText(TextId::ImportRangeColumnProblem)
        .arg(lines, OutsideText::field(run.first.column), run.first.reason);
}

// The notes of one kind, column and reason across the whole file, as runs of adjacent rows.
struct Group
{
    QList<Run> runs;
    int count = 0; // rows
};

// A group's runs name at most this many places ("lines 2, 4, 6-9"); the rest are counted.
constexpr int ListedPlaces = 12;
// The line of shortened (or space-stripped) names lists at most this many of them.
constexpr int ListedNames = 8;

QString describeGroup(const Workspace &workspace, const Group &group, Where where)
{
    if (group.runs.size() == 1)
        return describeRun(workspace, group.runs.first(), where);
    QStringList places;
    for (const Run &run : group.runs.mid(0, ListedPlaces)) {
        places.append(run.count == 1 ? QString::number(run.first.line)
                                     : u"%1-%2"_qs.arg(run.first.line).arg(run.lastLine));
    }
    QString listed = places.join(u", "_qs);
    if (group.runs.size() > ListedPlaces)
        listed = workspace.loadText(TextId::ImportFirstPlaces).arg(listed).arg(ListedPlaces);
    const ImportNote &note = group.runs.first().first;
    const bool lines = where == Where::Line;
    const QString count = QString::number(group.count);
    if (note.column.isEmpty()) {
        return workspace.loadText(lines ? TextId::ImportGroupedRows : TextId::PasteGroupedRows)
            .arg(count, note.reason, listed);
    }
    return workspace
        .loadText(lines ? TextId::ImportGroupedRowsColumn : TextId::PasteGroupedRowsColumn)
        .arg(count, OutsideText::field(note.column), note.reason, listed);
}

// Each note extends the last run of its group, starts a new run, or is dropped when that run
// already ends at its row. Rows 4, 5, 5, 7 give the runs 4-5 and 7 with a count of 3.
QList<Group> groupsOf(const QList<ImportNote> &notes)
{
    using Key = std::tuple<int, QString, QString>;
    QMap<Key, Group> groups;
    for (const ImportNote &note : notes) {
        Group &group = groups[Key {static_cast<int>(note.kind), note.column, note.reason}];
        QList<Run> &same = group.runs;
        if (!same.isEmpty() && same.last().lastRow + 1 == note.row) {
            Run &run = same.last();
            run.lastRow = note.row;
            run.lastLine = note.line;
            ++run.count;
            ++group.count;
        } else if (same.isEmpty() || same.last().lastRow != note.row) {
            same.append(Run {note, note.row, note.line, 1});
            ++group.count;
        }
    }
    // values() comes in key order, and the stable sort keeps that order for groups of one kind
    // that start at the same row, so ties are always listed alike.
    QList<Group> all = groups.values();
    std::stable_sort(all.begin(), all.end(), [](const Group &a, const Group &b) {
        const ImportNote &first = a.runs.first().first;
        const ImportNote &second = b.runs.first().first;
        return std::pair(first.kind, first.row) < std::pair(second.kind, second.row);
    });
    return all;
}

// The names of one NameGroup, more than one, as one line: "12 names shortened to five
// characters: H-TAC1 -> HTAC1, TMOOK3 -> TMOK3, ... (first 8)", each name once however many
// rows have it.
QString describeNames(const Workspace &workspace, const QList<ImportNote> &notes)
{
    QStringList pairs;
    for (const ImportNote &note : notes) {
        const QString pair = workspace.loadText(TextId::ImportNameBecame)
                                 .arg(OutsideText::field(note.value), note.stored);
        if (!pairs.contains(pair))
            pairs.append(pair);
    }
    QString listed = pairs.mid(0, ListedNames).join(u", "_qs);
    if (pairs.size() > ListedNames)
        listed = workspace.loadText(TextId::ImportFirstPlaces).arg(listed).arg(ListedNames);
    const int id = notes.first().nameGroup == ImportNote::NameGroup::Shortened
        ? TextId::ImportNamesShortened
        : TextId::ImportNamesWithoutSpaces;
    return workspace.loadText(id).arg(notes.size()).arg(listed);
}

} // namespace

QString describe(const Workspace &workspace, const ImportNote &note, Where place)
{
    const int whereId = place == Where::Line ? TextId::ImportLine : TextId::PasteChannel;
    const QString where = workspace.loadText(whereId).arg(note.line);
    // A note on the row as a whole has no field to quote, so its value is left out and the single
    // place fills the slot of a range.
    if (note.column.isEmpty())
        return workspace.loadText(TextId::ImportRangeProblem).arg(where, note.reason);
    return workspace.loadText(TextId::ImportFieldProblem)
        .arg(where, OutsideText::field(note.column), OutsideText::field(note.value), note.reason);
}

QStringList summary(
    const Workspace &workspace, const QList<ImportNote> &notes, int maxLines, Where where)
{
    QList<ImportNote> others;
    QMap<ImportNote::NameGroup, QList<ImportNote>> names;
    // The group sizes must be known before a name can be placed, hence two passes over the notes.
    for (const ImportNote &note : notes) {
        if (note.nameGroup != ImportNote::NameGroup::None)
            names[note.nameGroup].append(note);
    }
    // A single name is told as any other note, in its row's place.
    for (const ImportNote &note : notes) {
        if (note.nameGroup == ImportNote::NameGroup::None
            || names.value(note.nameGroup).size() == 1)
            others.append(note);
    }
    // Must follow the loop above: were a group of one removed earlier, value() would return an
    // empty list there, and its note would appear nowhere.
    names.removeIf([](const auto &group) { return group.value().size() == 1; });
    QStringList lines;
    for (const Group &group : groupsOf(others))
        lines.append(describeGroup(workspace, group, where));
    for (const QList<ImportNote> &same : std::as_const(names))
        lines.append(describeNames(workspace, same));
    // The closing line counts toward the limit: 8 lines with a `maxLines` of 5 keep 4 and report 4
    // more, and a `maxLines` of 1 leaves only the report. Zero or less means no limit. The report
    // is worded before resize() changes the size it uses.
    if (maxLines > 0 && lines.size() > maxLines) {
        const qsizetype shown = maxLines - 1;
        const QString more = workspace.loadText(TextId::ImportMoreLines).arg(lines.size() - shown);
        lines.resize(shown);
        lines.append(more);
    }
    return lines;
}

} // namespace ImportNotes
