#include "model/formats/channel_import.h"

#include "model/channels/channel_table.h"
#include "model/edits/workspace.h"
#include "model/texts/text_ids.h"

#include <QHash>

ChannelImport::ChannelImport(ChannelTable &table, CsvTable file)
    : m_table(&table)
    , m_file(std::make_shared<const CsvTable>(std::move(file)))
    , m_header(CsvHeader::match(*m_file, 0, ListColumn::names()))
{
}

Result<ChannelImport> ChannelImport::open(ChannelTable &table, QIODevice &device)
{
    return openTable(table, CsvTable::read(device));
}

Result<ChannelImport> ChannelImport::open(ChannelTable &table, const QByteArray &bytes)
{
    return openTable(table, CsvTable::parse(bytes));
}

Result<ChannelImport> ChannelImport::openTable(
    ChannelTable &table, Result<CsvTable, CsvTable::Error> file)
{
    const Workspace &ws = table.workspace();
    if (!file) {
        const CsvTable::Error &error = file.error();
        switch (error.kind) {
        case CsvTable::Error::Kind::TooLarge:
            return Failure {
                ws.loadText(TextId::CsvTooLarge).arg(error.size).arg(CsvDialect::MaxFileBytes)};
        case CsvTable::Error::Kind::UnclosedQuote:
            return Failure {ws.loadText(TextId::CsvUnclosedQuote).arg(error.line)};
        case CsvTable::Error::Kind::Unreadable:
            return Failure {error.detail};
        }
    }
    ChannelImport import(table, std::move(file).value());
    if (import.m_file->rowCount() == 0 || !import.m_header.has(ListColumn::Frequency))
        return Failure {ws.loadText(TextId::CsvNoHeader)};
    if (!import.m_header.repeated().isEmpty())
        return Failure {ws.loadText(TextId::CsvRepeatedColumn).arg(import.m_header.repeated())};
    import.place({});
    return import;
}

int ChannelImport::locationOf(int fileRow, bool *ok) const
{
    return m_file->field(fileRow, m_header.column(ListColumn::Location)).trimmed().toInt(ok);
}

void ChannelImport::place(const Placement &placement)
{
    m_placement = placement;
    const bool byLocation = placement.kind == Placement::Kind::ByLocation && hasLocations();
    m_zeroBased = false;
    if (hasLocations()) {
        for (int r = 1; r < m_file->rowCount() && !m_zeroBased; ++r) {
            bool ok = false;
            m_zeroBased = locationOf(r, &ok) == 0 && ok;
        }
    }
    const Workspace &ws = m_table->workspace();
    const ChannelRowReader reader(*m_table, *m_file, m_header);
    QHash<int, int> lineOfChannel;
    int next = byLocation ? 1 : placement.firstChannel;
    m_rows.clear();
    for (int r = 1; r < m_file->rowCount(); ++r) {
        if (m_file->isBlank(r))
            continue;
        Row row {r, m_file->line(r), 0, Fate::Refused, {}, {}, {}};
        const QString location = m_file->field(r, m_header.column(ListColumn::Location)).toString();
        const auto refuse = [&](const QString &column, const QString &reason) {
            row.notes.append({ImportNote::Kind::Refused, r, row.line, column,
                column.isEmpty() ? QString() : location, reason});
        };
        int channel = next++;
        if (byLocation) {
            bool ok = false;
            channel = locationOf(r, &ok) + (m_zeroBased ? 1 : 0);
            if (!ok || channel < 1 || channel > ChannelTable::LastRow) {
                refuse(m_header.name(ListColumn::Location), ws.loadText(TextId::CsvNotAChannel));
                channel = 0;
            }
        } else if (channel > ChannelTable::LastRow) {
            refuse({}, ws.loadText(TextId::ImportNoChannelLeft));
            channel = 0;
        }
        if (channel != 0 && lineOfChannel.contains(channel)) {
            refuse(byLocation ? m_header.name(ListColumn::Location) : QString(),
                ws.loadText(TextId::CsvRepeatedChannel).arg(lineOfChannel.value(channel)));
        } else if (channel != 0) {
            ChannelRowReader::Outcome outcome = reader.read(r, channel);
            row.fate = outcome.fate;
            row.texts = std::move(outcome.texts);
            row.shown = std::move(outcome.shown);
            row.notes = std::move(outcome.notes);
            lineOfChannel.insert(channel, row.line);
        }
        row.channel = channel;
        m_rows.append(std::move(row));
    }
}

ChannelImport::Counts ChannelImport::counts() const
{
    Counts counts;
    for (const Row &row : m_rows) {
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

int ChannelImport::apply(const QList<int> &chosen, const QString &stepName) const
{
    QMap<int, const ChannelRow *> written;
    for (const int index : chosen) {
        const Row &row = m_rows.at(index);
        if (row.fate != Fate::Refused && row.channel > 0)
            written.insert(row.channel, &row.texts);
    }
    if (written.isEmpty())
        return 0;
    const int first = written.firstKey();
    QList<ChannelRow> rows = m_table->rows(first, written.lastKey() - first + 1);
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        ChannelRow &target = rows[it.key() - first];
        const QString number = target[ChannelColumn::Number];
        target = *it.value();
        target[ChannelColumn::Number] = number;
    }
    m_table->writeRows(first, rows, stepName);
    return static_cast<int>(written.size());
}

int ChannelImport::applyAll(const QString &stepName) const
{
    QList<int> all;
    for (int i = 0; i < m_rows.size(); ++i)
        all.append(i);
    return apply(all, stepName);
}
