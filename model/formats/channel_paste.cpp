#include "model/formats/channel_paste.h"

#include "model/channels/channel_format.h"
#include "model/channels/frequency.h"
#include "model/edits/cell_edit_rules.h"
#include "model/edits/workspace.h"
#include "model/formats/channel_clipboard.h"
#include "model/formats/channel_row_reader.h"
#include "model/formats/csv_header.h"
#include "model/formats/csv_table.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/text_ids.h"

#include <QMimeData>
#include <algorithm>
#include <vector>

namespace {

using Fate = ChannelImport::Fate;

// Text whose first row names the Frequency column of a channel list and at least one more.
bool isChannelList(const CsvTable &table)
{
    const CsvHeader header = CsvHeader::match(table, 0, ListColumn::names());
    return header.has(ListColumn::Frequency) && header.matched() >= 2;
}

// Rows of the grid's texts, read into channels cell by cell through the checks of typing.
class GridTextReader
{
public:
    GridTextReader(Workspace &workspace, const CsvTable &table, int column)
        : m_workspace(workspace)
        , m_table(table)
        , m_rules(workspace)
        , m_formats(formatsOf(workspace))
        , m_header(CsvHeader::match(table, 0, columnNames()))
        , m_firstShown(
              std::max(0, static_cast<int>(ChannelClipboard::shownColumns().indexOf(column))))
    {
    }

    // A first row naming two columns or more is the header, not a channel.
    bool hasHeader() const { return m_header.matched() >= 2; }

    // Row `r` into channel `number`, from the channel's current values.
    ChannelImport::Row read(int r, int number, MemoryImage &scratch) const
    {
        ChannelImport::Row row {r, m_table.line(r), number, Fate::Refused, {}, {}, {}};
        const ImportNote where {ImportNote::Kind::Changed, r, number, {}, {}, {}};
        Channel channel = m_workspace.channel(number);
        for (const auto &[column, field] : cellsOf(r)) {
            const QString given = m_table.field(r, field).trimmed().toString();
            const QString text = ownWord(column, given);
            const CellEditRules::Verdict verdict
                = m_rules.enterText(channel, {number, column}, text);
            if (verdict != CellEditRules::Verdict::Accepted) {
                row.notes = {{ImportNote::Kind::Refused, r, number, m_formats[0].headerText(column),
                    given, m_rules.reason(verdict)}};
                return row;
            }
            noteChange(where, column, given, channel, row.notes);
        }
        row.stored
            = ChannelRowReader::storedAs(m_workspace, scratch, number, channel, where, row.notes);
        row.channel = channel;
        row.fate = row.notes.isEmpty() ? Fate::Taken : Fate::Changed;
        return row;
    }

private:
    // The grid's words in every language, the current one first.
    static std::vector<ChannelFormat> formatsOf(const Workspace &workspace)
    {
        std::vector<ChannelFormat> formats {
            ChannelFormat(workspace.texts(), workspace.state().language)};
        for (int language = 0; language < workspace.texts().languageCount(); ++language) {
            if (language != workspace.state().language)
                formats.emplace_back(workspace.texts(), language);
        }
        return formats;
    }

    // A list word of any language as the current language's word at its place.
    QString ownWord(int column, const QString &given) const
    {
        for (std::size_t k = 1; k < m_formats.size(); ++k) {
            QString word = m_formats[0].listWordFrom(m_formats[k], column, given);
            if (word != given)
                return word;
        }
        return given;
    }

    // The captions of the grid's columns in every language; the channel-number column also
    // goes by the names spreadsheets and channel lists give it.
    QList<QStringList> columnNames() const
    {
        QList<QStringList> names(ChannelColumn::Count);
        for (const ChannelFormat &format : m_formats) {
            for (int c = 0; c < ChannelColumn::Count; ++c)
                names[c].append(format.headerText(c));
        }
        for (int language = 0; language < m_workspace.texts().languageCount(); ++language)
            names[ChannelColumn::Number]
                += m_workspace.texts().text(TextId::ImportColumnChannel, language);
        names[ChannelColumn::Number] += ListColumn::names().at(ListColumn::Location).first();
        return names;
    }

    // The grid column and the table column of each cell of row `r`, in the grid's order (RX
    // before TX, whose raster follows the RX). The channel-number column is not read: rows
    // go to the channels from the current one on.
    QList<std::pair<int, int>> cellsOf(int r) const
    {
        QList<std::pair<int, int>> cells;
        if (hasHeader()) {
            // Walks the grid's columns, not the text's, so a table with TX to the left of RX still
            // has its RX entered first.
            for (int c = ChannelColumn::Rx; c < ChannelColumn::Count; ++c) {
                if (m_header.has(c))
                    cells.append({c, m_header.column(c)});
            }
            return cells;
        }
        const QList<int> &shown = ChannelClipboard::shownColumns();
        const int count = m_table.fieldCount(r);
        // A row at least as wide as the grid starts at the first shown column, whichever cell was
        // current. With ten shown columns and the current one at index 8, a row of three fields
        // fills indexes 8 and 9, and its third field is dropped without a note.
        const int from = count >= shown.size() ? 0 : m_firstShown;
        for (int i = 0; i < count && from + i < shown.size(); ++i)
            cells.append({shown.at(from + i), i});
        return cells;
    }

    // A frequency put on the raster or a name the radio shows otherwise, with what it became.
    void noteChange(const ImportNote &where, int column, const QString &given,
        const Channel &channel, QList<ImportNote> &notes) const
    {
        QString reason;
        if ((column == ChannelColumn::Rx || column == ChannelColumn::Tx) && channel.isProgrammed()
            && !given.isEmpty()) {
            const bool rx = column == ChannelColumn::Rx;
            const QString stored = Frequency::mhzText(rx ? *channel.rx : channel.tx);
            if (!Frequency::sameDecimal(given, stored))
                reason
                    = m_workspace.loadText(rx ? TextId::ImportRoundedTo : TextId::ImportTxRoundedTo)
                          .arg(stored);
        } else if (column == ChannelColumn::Name) {
            const auto shown = std::count_if(given.begin(), given.end(), [](QChar c) {
                return !CellEditRules::textEditorKey(ChannelColumn::Name, c).isNull();
            });
            reason = ChannelRowReader::nameChange(
                m_workspace, given, static_cast<int>(shown), channel.name);
        }
        if (reason.isEmpty())
            return;
        ImportNote note = where;
        note.column = m_formats[0].headerText(column);
        note.value = given;
        note.reason = reason;
        notes.append(note);
    }

    Workspace &m_workspace;
    const CsvTable &m_table;
    const CellEditRules m_rules;
    const std::vector<ChannelFormat> m_formats; // the current language first
    const CsvHeader m_header;
    const int m_firstShown;
};

} // namespace

ChannelPaste ChannelPaste::plan(Workspace &workspace, const QMimeData &data, int first, int column)
{
    ChannelPaste paste;
    // The window pastes at the current channel only; a caller with another start is told,
    // as the rows would otherwise go to records that do not exist.
    if (first < 1 || first > ChannelCount) {
        paste.m_refusal = workspace.loadText(TextId::PasteNoSuchChannel).arg(first);
        return paste;
    }
    // The grid's own copy takes what typing takes, so that whatever the grid holds pastes back.
    if (data.hasFormat(ChannelClipboard::CsvType)) {
        auto list = CsvTable::parse(data.data(ChannelClipboard::CsvType));
        if (list && isChannelList(list.value())) {
            paste.planList(
                workspace, std::move(list).value(), first, ChannelRowReader::Band::Typing);
            paste.noteRowsOutsideTheBand(workspace);
            return paste;
        }
    }
    const QString text = data.text();
    if (text.size() > CsvDialect::MaxFileBytes) {
        paste.m_refusal = workspace.loadText(TextId::PasteTooLarge)
                              .arg(text.size())
                              .arg(CsvDialect::MaxFileBytes);
        return paste;
    }
    auto table = CsvTable::parseText(text);
    if (!table)
        paste.m_refusal = workspace.loadText(TextId::CsvUnclosedQuote).arg(table.error().line);
    else if (isChannelList(table.value()))
        paste.planList(workspace, std::move(table).value(), first, ChannelRowReader::Band::Model);
    else
        paste.planGridRows(workspace, table.value(), first, column);
    paste.noteRowsOutsideTheBand(workspace);
    return paste;
}

// A row stored with its RX outside the radio's band goes out empty when the radio is written;
// the message says so, with the band.
void ChannelPaste::noteRowsOutsideTheBand(const Workspace &workspace)
{
    const auto [low, high] = ChannelRowReader::bandMhz(workspace, ChannelRowReader::Band::Model);
    const QString header = ChannelFormat(workspace.texts(), workspace.state().language)
                               .headerText(ChannelColumn::Rx);
    for (Row &row : m_rows) {
        if (row.fate == Fate::Refused || !row.stored.isProgrammed())
            continue;
        const QString rx = Frequency::mhzText(*row.stored.rx);
        if (Frequency::compareWithMhz(rx, low) >= 0 && Frequency::compareWithMhz(rx, high) <= 0)
            continue;
        row.notes.append({ImportNote::Kind::Changed, row.fileRow, row.number, header, rx,
            workspace.loadText(TextId::PasteOutsideModelBand).arg(low).arg(high)});
    }
}

void ChannelPaste::planList(
    Workspace &workspace, CsvTable table, int first, ChannelRowReader::Band band)
{
    auto opened = ChannelImport::open(workspace, std::move(table), band);
    if (!opened) {
        m_refusal = opened.error();
        return;
    }
    ChannelImport import = std::move(opened).value();
    import.place({ChannelImport::Placement::Kind::FileOrder, first, true}); // rows keep places
    for (Row row : import.rows()) {
        if (row.number == 0) {
            ++m_lostRows;
            continue;
        }
        for (ImportNote &note : row.notes)
            note.line = row.number;
        m_rows.append(std::move(row));
    }
}

void ChannelPaste::planGridRows(Workspace &workspace, const CsvTable &table, int first, int column)
{
    const GridTextReader reader(workspace, table, column);
    MemoryImage scratch = workspace.image();
    int number = first;
    for (int r = reader.hasHeader() ? 1 : 0; r < table.rowCount(); ++r, ++number) {
        if (number > ChannelCount) {
            m_lostRows = table.rowCount() - r;
            break;
        }
        m_rows.append(reader.read(r, number, scratch));
    }
}

QList<ImportNote> ChannelPaste::notes() const
{
    QList<ImportNote> all;
    for (const Row &row : m_rows)
        all += row.notes;
    return all;
}

// Refused rows are passed along as well; applyRows picks out the taken and changed ones.
int ChannelPaste::apply(Workspace &workspace, const InterfaceText &stepName) const
{
    return ChannelImport::applyRows(workspace, m_rows, stepName);
}
