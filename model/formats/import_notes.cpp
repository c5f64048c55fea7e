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

QString describeRun(const Workspace &ws, const Run &run, Where where)
{
    if (run.count == 1)
        return describe(ws, run.first, where);
    const int rangeId = where == Where::Line ? TextId::ImportLineRange : TextId::PasteChannelRange;
    const QString lines = ws.loadText(rangeId).arg(run.first.line).arg(run.lastLine);
    if (run.first.column.isEmpty())
        return ws.loadText(TextId::ImportRangeProblem).arg(lines, run.first.reason);
    return ws.loadText(TextId::ImportRangeColumnProblem)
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

QString describeGroup(const Workspace &ws, const Group &group, Where where)
{
    if (group.runs.size() == 1)
        return describeRun(ws, group.runs.first(), where);
    QStringList places;
    for (const Run &run : group.runs.mid(0, ListedPlaces)) {
        places.append(run.count == 1 ? QString::number(run.first.line)
                                     : u"%1-%2"_qs.arg(run.first.line).arg(run.lastLine));
    }
    QString listed = places.join(u", "_qs);
    if (group.runs.size() > ListedPlaces)
        listed = ws.loadText(TextId::ImportFirstPlaces).arg(listed).arg(ListedPlaces);
    const ImportNote &note = group.runs.first().first;
    const bool lines = where == Where::Line;
    const QString count = QString::number(group.count);
    if (note.column.isEmpty()) {
        return ws.loadText(lines ? TextId::ImportGroupedRows : TextId::PasteGroupedRows)
            .arg(count, note.reason, listed);
    }
    return ws.loadText(lines ? TextId::ImportGroupedRowsColumn : TextId::PasteGroupedRowsColumn)
        .arg(count, OutsideText::field(note.column), note.reason, listed);
}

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
    QList<Group> all = groups.values();
    std::stable_sort(all.begin(), all.end(), [](const Group &a, const Group &b) {
        const ImportNote &first = a.runs.first().first;
        const ImportNote &second = b.runs.first().first;
        return std::pair(first.kind, first.row) < std::pair(second.kind, second.row);
    });
    return all;
}

} // namespace

QString describe(const Workspace &ws, const ImportNote &note, Where place)
{
    const int whereId = place == Where::Line ? TextId::ImportLine : TextId::PasteChannel;
    const QString where = ws.loadText(whereId).arg(note.line);
    if (note.column.isEmpty())
        return ws.loadText(TextId::ImportRangeProblem).arg(where, note.reason);
    return ws.loadText(TextId::ImportFieldProblem)
        .arg(where, OutsideText::field(note.column), OutsideText::field(note.value), note.reason);
}

QStringList summary(const Workspace &ws, const QList<ImportNote> &notes, int maxLines, Where where)
{
    const QList<Group> groups = groupsOf(notes);
    QStringList lines;
    for (const Group &group : groups) {
        if (maxLines > 0 && lines.size() == maxLines - 1 && groups.size() > maxLines) {
            lines.append(ws.loadText(TextId::ImportMoreLines).arg(groups.size() - lines.size()));
            break;
        }
        lines.append(describeGroup(ws, group, where));
    }
    return lines;
}

} // namespace ImportNotes
