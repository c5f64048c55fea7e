#include "model/formats/import_notes.h"

#include "model/edits/workspace.h"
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

QList<Run> runsOf(const QList<ImportNote> &notes)
{
    using Key = std::tuple<int, QString, QString>;
    QMap<Key, QList<Run>> runs;
    for (const ImportNote &note : notes) {
        QList<Run> &same = runs[Key {static_cast<int>(note.kind), note.column, note.reason}];
        if (!same.isEmpty() && same.last().lastRow + 1 == note.row) {
            Run &run = same.last();
            run.lastRow = note.row;
            run.lastLine = note.line;
            ++run.count;
        } else if (same.isEmpty() || same.last().lastRow != note.row) {
            same.append(Run {note, note.row, note.line, 1});
        }
    }
    QList<Run> all;
    for (const QList<Run> &same : std::as_const(runs))
        all += same;
    std::stable_sort(all.begin(), all.end(), [](const Run &a, const Run &b) {
        return std::pair(a.first.kind, a.first.row) < std::pair(b.first.kind, b.first.row);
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
    const QList<Run> runs = runsOf(notes);
    QStringList lines;
    for (const Run &run : runs) {
        if (maxLines > 0 && lines.size() == maxLines - 1 && runs.size() > maxLines) {
            lines.append(ws.loadText(TextId::ImportMoreLines).arg(runs.size() - lines.size()));
            break;
        }
        lines.append(describeRun(ws, run, where));
    }
    return lines;
}

} // namespace ImportNotes
