/*
 * Works out what a channel list would do to the workspace, and writes it only when asked. Each
 * open() ends in openTable, which refuses a table of the wrong shape and then makes a first
 * placement by Location. place() may be called again; it rebuilds all rows from the unchanged
 * table and the workspace as it is then, and finishes with the pass that keeps names apart. The
 * apply functions share applyRows, which edits a copy of the channel list and hands it back in one
 * call. The workspace is held by plain pointer, so it must outlive the import.
 */
#include "model/formats/channel_import.h"

#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/texts/format_text_ids.h"
#include "model/texts/text_ids.h"

#include <QHash>
#include <array>

// The header is matched against *m_file because `file` has been moved from by then; this relies on
// m_file being declared before m_header.
ChannelImport::ChannelImport(Workspace &workspace, CsvTable file)
    : m_workspace(&workspace)
    , m_file(std::make_shared<const CsvTable>(std::move(file)))
    , m_header(CsvHeader::match(*m_file, 0, ListColumn::names()))
{
}

Result<ChannelImport> ChannelImport::open(Workspace &workspace, QIODevice &device)
{
    return openTable(workspace, CsvTable::read(device));
}

Result<ChannelImport> ChannelImport::open(Workspace &workspace, const QByteArray &bytes)
{
    return openTable(workspace, CsvTable::parse(bytes));
}

Result<ChannelImport> ChannelImport::open(
    Workspace &workspace, CsvTable table, ChannelRowReader::Band band)
{
    return openTable(workspace, std::move(table), band);
}

Result<ChannelImport> ChannelImport::openTable(
    Workspace &workspace, Result<CsvTable, CsvTable::Error> file, ChannelRowReader::Band band)
{
    if (!file) {
        const CsvTable::Error &error = file.error();
        switch (error.kind) {
        case CsvTable::Error::Kind::TooLarge:
            return Failure {workspace.loadText(TextId::CsvTooLarge)
                                .arg(error.size)
                                .arg(CsvDialect::MaxFileBytes)};
        case CsvTable::Error::Kind::UnclosedQuote:
            return Failure {workspace.loadText(TextId::CsvUnclosedQuote).arg(error.line)};
        case CsvTable::Error::Kind::Unreadable:
            return Failure {error.detail};
        }
    }
    // The band must be set before place() runs below, which passes it to the row reader.
    ChannelImport import(workspace, std::move(file).value());
    import.m_band = band;
    // The extra one is the header: 20001 table rows still pass. Testing this before place() keeps
    // an oversized file from being worked out row by row.
    if (import.m_file->rowCount() > MaxRows + 1)
        return Failure {workspace.loadText(TextId::CsvTooManyRows)
                            .arg(import.m_file->rowCount() - 1)
                            .arg(MaxRows)};
    if (import.m_file->rowCount() == 0 || !import.m_header.has(ListColumn::Frequency))
        return Failure {workspace.loadText(TextId::CsvNoHeader)};
    if (!import.m_header.repeated().isEmpty())
        return Failure {
            workspace.loadText(TextId::CsvRepeatedColumn).arg(import.m_header.repeated())};
    import.place({});
    return import;
}

// Gives 0 for text that is no number as well as for a real 0, so callers have to look at `ok` to
// tell them apart.
int ChannelImport::locationOf(int fileRow, bool *ok) const
{
    return m_file->field(fileRow, m_header.column(ListColumn::Location)).trimmed().toInt(ok);
}

void ChannelImport::place(const Placement &placement)
{
    m_placement = placement;
    // Without a Location column a placement by Location falls back to file order, starting at its
    // firstChannel.
    const bool byLocation = placement.kind == Placement::Kind::ByLocation && hasLocations();
    m_zeroBased = false;
    if (hasLocations()) {
        // A single 0 anywhere shifts the whole file: Locations 0, 1 and 5 go to channels 1, 2 and
        // 6. The scan therefore has to finish before the first row is placed.
        for (int r = 1; r < m_file->rowCount() && !m_zeroBased; ++r) {
            bool ok = false;
            m_zeroBased = locationOf(r, &ok) == 0 && ok;
        }
    }
    const Workspace &workspace = *m_workspace;
    const ChannelRowReader reader(workspace, *m_file, m_header, m_band, placement.names);
    // Maps a channel to the file line that first named it, for the message about repeats.
    QHash<int, int> lineOfChannel;
    int next = byLocation ? 1 : placement.firstChannel;
    m_rows.clear();
    const bool keepsPlaces = placement.keepsPlaces && !byLocation;
    for (int r = 1; r < m_file->rowCount(); ++r) {
        if (m_file->isBlank(r) && !keepsPlaces)
            continue;
        // A row starts as refused, so the branches that only add a note need not set its fate.
        Row row {r, m_file->line(r), 0, Fate::Refused, {}, {}, {}};
        const QString location = m_file->field(r, m_header.column(ListColumn::Location)).toString();
        const auto refuse = [&](const QString &column, const QString &reason) {
            row.notes.append({ImportNote::Kind::Refused, r, row.line, column,
                column.isEmpty() ? QString() : location, reason});
        };
        int channel = next;
        if (byLocation) {
            bool ok = false;
            channel = locationOf(r, &ok) + (m_zeroBased ? 1 : 0);
            // In a file numbered from 0, Location 127 is channel 128 and Location 128 is refused.
            if (!ok || channel < 1 || channel > ChannelCount) {
                refuse(m_header.name(ListColumn::Location),
                    workspace.loadText(TextId::CsvNotAChannel));
                channel = 0;
            }
        } else if (channel > ChannelCount) {
            // `next` stays past the end from here on, so the remaining rows are refused too.
            refuse({}, workspace.loadText(TextId::ImportNoChannelLeft));
            channel = 0;
        }
        // Only rows placed by their Location can name a channel twice.
        if (byLocation && channel != 0 && lineOfChannel.contains(channel)) {
            refuse(m_header.name(ListColumn::Location),
                workspace.loadText(TextId::CsvRepeatedChannel).arg(lineOfChannel.value(channel)));
        } else if (channel != 0 && m_file->isBlank(r)) {
            // Reached only when places are kept, as other blank rows were passed over above.
            // row.channel stays default-made, and that is what gets written.
            row.fate = Fate::Taken; // an empty channel
            lineOfChannel.insert(channel, row.line);
        } else if (channel != 0) {
            ChannelRowReader::Outcome outcome = reader.read(r, channel);
            row.fate = outcome.fate;
            row.channel = std::move(outcome.channel);
            row.stored = std::move(outcome.stored);
            row.notes = std::move(outcome.notes);
            // Entered even if the reader refused the row, so a later row with the same Location is
            // reported as a repeat and does not step in for it.
            lineOfChannel.insert(channel, row.line);
        }
        // In file order a refused row takes no channel, so that the rows taken stand one after
        // another (a paste keeps every row's place).
        if (!byLocation) {
            // Starting at channel 10 with the second of three rows refused, the rows get 10, 0 and
            // 11; when places are kept they get 10, 11 and 12, and channel 11 is left alone.
            const bool takesChannel = channel != 0 && (row.fate != Fate::Refused || keepsPlaces);
            if (takesChannel)
                ++next;
            else
                channel = 0;
        }
        // A refused row can still carry a number, as a repeated Location does, so users of the
        // rows must check the fate as well.
        row.number = channel;
        m_rows.append(std::move(row));
    }
    keepNamesDistinct();
}

// Rows whose names the radio would show alike although the file names them apart are told
// apart: the later one's name gets another last character. A programmed channel that no row
// writes keeps its place, and its name counts as taken. A plain cut, when asked for, leaves
// the names as cut.
void ChannelImport::keepNamesDistinct()
{
    if (m_placement.names == NameShortening::Mode::Cut)
        return; // plain truncation, as asked for
    std::array<bool, ChannelCount> written {};
    for (const Row &row : std::as_const(m_rows)) {
        if (row.fate != Fate::Refused && row.number > 0)
            written.at(row.number - 1) = true;
    }
    NameShortening::DistinctNames distinct;
    const ChannelList &channels = m_workspace->channels();
    // These names are entered before any row's, so in a clash the row changes and not the channel
    // already there. Channels about to be overwritten are left out, as their names go away.
    for (int k = 0; k < ChannelCount; ++k) {
        if (!written.at(k) && channels.at(k).isProgrammed())
            distinct.keep(channels.at(k).name);
    }
    const int nameColumn = m_header.column(ListColumn::Name);
    for (Row &row : m_rows) {
        if (row.fate == Fate::Refused || row.number == 0 || !row.channel.isProgrammed())
            continue;
        // The full name from the file is compared, not the one in row.channel, which may already
        // be shortened and no longer show that two names differed.
        const QString given = m_file->field(row.fileRow, nameColumn).toString();
        const NameShortening::DistinctNames::Taken taken = distinct.take(given, m_placement.names);
        if (!taken.madeDistinct)
            continue;
        const QString column = m_header.name(ListColumn::Name);
        // Earlier notes on the name describe a result that no longer holds, so one note with the
        // final name replaces them.
        row.notes.removeIf([&](const ImportNote &note) { return note.column == column; });
        row.notes.append({ImportNote::Kind::Changed, row.fileRow, row.line, column, given,
            m_workspace->loadText(TextId::ImportNameMadeDistinct).arg(taken.shortened.name)});
        // Both copies change together, so that what is shown as stored matches what is written.
        row.channel.name = taken.shortened.name;
        row.stored.name = taken.shortened.name;
        row.fate = Fate::Changed;
    }
}

// The three counts add up to the number of rows; a blank row that empties a channel counts as
// taken.
ChannelImport::Counts ChannelImport::countsOf(const QList<Row> &rows)
{
    Counts counts;
    for (const Row &row : rows) {
        if (row.fate == Fate::Taken)
            ++counts.taken;
        else if (row.fate == Fate::Changed)
            ++counts.changed;
        else
            ++counts.refused;
    }
    return counts;
}

QList<ImportNote> ChannelImport::notes() const
{
    QList<ImportNote> all;
    for (const Row &row : m_rows)
        all += row.notes;
    return all;
}

int ChannelImport::applyRows(
    Workspace &workspace, const QList<Row> &rows, const InterfaceText &stepName)
{
    // Starts from the channels as they are now, not as they were at place(), so edits made since
    // then to channels no row writes are kept.
    ChannelList channels = workspace.channels();
    int written = 0;
    for (const Row &row : rows) {
        if (row.fate != Fate::Refused && row.number > 0) {
            channels.at(row.number - 1) = row.channel;
            ++written;
        }
    }
    // With nothing to write, replaceAll is not called and the workspace is left untouched.
    if (written > 0)
        ChannelEdits(workspace).replaceAll(channels, stepName);
    return written;
}

// The indexes must be valid for the current rows: place() rebuilds them, so a choice made under an
// earlier placement may point at other rows. An index given twice is counted twice.
int ChannelImport::apply(const QList<int> &chosen, const InterfaceText &stepName) const
{
    QList<Row> rows;
    for (const int index : chosen)
        rows.append(m_rows.at(index));
    return applyRows(*m_workspace, rows, stepName);
}

int ChannelImport::applyAll(const InterfaceText &stepName) const
{
    return applyRows(*m_workspace, m_rows, stepName);
}
