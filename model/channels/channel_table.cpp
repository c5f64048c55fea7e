#include "model/channels/channel_table.h"

#include "model/channels/channel_codec.h"
#include "model/channels/user_tone_slots.h"
#include "model/edits/workspace.h"
#include "model/image/memory_image.h"
#include "model/texts/text_ids.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

constexpr int headerTextIds[ChannelColumn::Count] = {
    TextId::ChannelNumberColumn,
    TextId::RxFreqColumn,
    TextId::TxFreqColumn,
    TextId::DecodeColumn,
    TextId::EncodeColumn,
    TextId::TxPowerColumn,
    TextId::BandwidthColumn,
    TextId::ScanAddColumn,
    TextId::BeatShiftColumn,
    TextId::BclColumn,
    TextId::VoxColumn,
    TextId::OptionColumn,
    TextId::NameColumn,
};

QList<int> allChannels()
{
    QList<int> channels;
    for (int row = 1; row <= ChannelTable::LastRow; ++row)
        channels.append(row);
    return channels;
}

// The channels whose grid rows a change of the image can alter: those whose records it
// touched, or all of them when it touched the slot-empty bits that every tone cell reads.
QList<int> channelsTouched(const ImageDiff &diff)
{
    if (diff.touches(UserToneSlots::emptyBits()))
        return allChannels();
    QList<int> channels;
    for (int row = 1; row <= ChannelTable::LastRow; ++row) {
        if (diff.touches({ChannelRecord::address(row), ChannelRecord::Size}))
            channels.append(row);
    }
    return channels;
}

} // namespace

ChannelTable::ChannelTable(Workspace &workspace, QObject *parent)
    : QAbstractTableModel(parent)
    , m_workspace(workspace)
{
    for (int row = 1; row < RowCount; ++row)
        m_rows[row][ChannelColumn::Number] = QString::number(row);
    setGridTexts();
    decodeRows(allChannels());
    connect(&workspace, &Workspace::imageChanged, this, &ChannelTable::followImage);
    connect(&workspace, &Workspace::languageChanged, this, [this] {
        m_stored = {}; // the words of the rows are stored in another language now
        refreshChannel();
    });
}

int ChannelTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int ChannelTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ChannelColumn::Count;
}

QVariant ChannelTable::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant ChannelTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int limit = orientation == Qt::Horizontal ? ChannelColumn::Count : RowCount;
    if (section < 0 || section >= limit)
        return {};
    if (role == Qt::DisplayRole) {
        return orientation == Qt::Horizontal ? text(0, section)
                                             : text(section, ChannelColumn::Number);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QList<ChannelRow> ChannelTable::rows(int first, int count) const
{
    QList<ChannelRow> taken;
    for (int row = std::max(1, first); row < std::min(RowCount, first + count); ++row)
        taken.append(m_rows[row]);
    return taken;
}

void ChannelTable::setText(int row, int column, const QString &text, const QString &name)
{
    ChannelRow changed = m_rows.at(row);
    changed[column] = text;
    writeRows(row, {changed}, name);
}

// The texts go in first and are announced, since a text the image does not keep (the beat
// shift) changes no byte; the commit then puts in what the image makes of them.
void ChannelTable::writeRows(int first, const QList<ChannelRow> &rows, const QString &name)
{
    const int last = std::min<int>(LastRow, first + static_cast<int>(rows.size()) - 1);
    if (first < 1 || last < first)
        return;
    QList<int> changed;
    for (int row = first; row <= last; ++row) {
        ChannelRow texts = rows.at(row - first);
        texts[ChannelColumn::Number] = m_rows[row][ChannelColumn::Number];
        if (texts == m_rows[row])
            continue;
        m_rows[row] = texts;
        changed.append(row);
    }
    if (changed.isEmpty())
        return;
    announceRows(changed);
    commitRows(changed.first(), changed.last(), name, true);
}

void ChannelTable::clearRows(int first, int count, const QString &name)
{
    QList<ChannelRow> cleared = rows(first, count);
    for (ChannelRow &row : cleared)
        std::fill(row.begin() + ChannelColumn::Rx, row.end(), QString());
    writeRows(first, cleared, name);
}

void ChannelTable::moveRow(int row, int target, const QString &name)
{
    const int first = std::min(row, target);
    const int last = std::max(row, target);
    if (first < 1 || last > LastRow || row == target)
        return;
    QList<ChannelRow> moved = rows(first, last - first + 1);
    if (row < target)
        std::rotate(moved.begin(), moved.begin() + 1, moved.end());
    else
        std::rotate(moved.rbegin(), moved.rbegin() + 1, moved.rend());
    writeRows(first, moved, name);
}

int ChannelTable::chUp(int row)
{
    if (row < 2 || row > LastRow)
        return row;
    moveRow(row, row - 1, m_workspace.loadText(TextId::MoveChannelUpStep).arg(row));
    return row - 1;
}

int ChannelTable::chDown(int row)
{
    if (row < 1 || row >= LastRow)
        return row;
    moveRow(row, row + 1, m_workspace.loadText(TextId::MoveChannelDownStep).arg(row));
    return row + 1;
}

int ChannelTable::chDel(int row)
{
    if (row >= 1 && row <= LastRow)
        clearRows(row, 1, m_workspace.loadText(TextId::DeleteChannelStep).arg(row));
    return row;
}

void ChannelTable::refreshChannel()
{
    setGridTexts();
    decodeRows(allChannels());
}

void ChannelTable::setGridTexts()
{
    bool changed = false;
    for (int c = 0; c < ChannelColumn::Count; ++c) {
        const QString header = m_workspace.loadText(headerTextIds[c]);
        changed = changed || header != m_rows[0][c];
        m_rows[0][c] = header;
    }
    if (!changed)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, ChannelColumn::Count - 1);
    emit dataChanged(index(0, 0), index(0, ChannelColumn::Count - 1), {Qt::DisplayRole});
}

void ChannelTable::saveChData()
{
    // Every row shows what its record holds already: the commit of each edit decoded it.
    commitRows(1, LastRow, QString(), false);
}

// While the table commits its own rows, an unprogrammed row keeps the name typed into it: the
// name is stored, but an empty record decodes without one.
void ChannelTable::commitRows(int first, int last, const QString &name, bool newTexts)
{
    const ChannelCodec codec(m_workspace);
    m_committing = {first, last};
    const auto done = qScopeGuard([this] { m_committing = {1, 0}; });
    m_workspace.edit(name, [&](MemoryImage &image) {
        for (int row = first; row <= last; ++row) {
            const int record = ChannelRecord::address(row);
            if (isProgrammed(row)) {
                if (!storedAlready(row, image)) {
                    codec.encodeChannelRecord(image, record, m_rows[row]);
                    rememberStored(row, image);
                }
            } else {
                ChannelCodec::clearRecord(image, record);
                ChannelCodec::encodeName(image, record, text(row, ChannelColumn::Name));
            }
        }
    });
    if (!newTexts)
        return;
    // Texts that store what the record already held (a cleared TX) changed no byte, and must
    // still show what is stored.
    QList<int> written;
    for (int row = first; row <= last; ++row)
        written.append(row);
    decodeRows(written);
}

// A command commits all 128 rows first, and most of them are as they were. Storing a row sets
// each field of its record from its texts and keeps the bits it does not own, so storing the
// same texts over the bytes that storing them left changes nothing: such a row is skipped. Any
// other record bytes (a memory map edit, an undo, a read) or texts are stored again.
bool ChannelTable::storedAlready(int row, const MemoryImage &image) const
{
    const StoredRow &stored = m_stored[row];
    const quint8 *record = image.bytes().data() + ChannelRecord::address(row);
    return stored.valid && std::equal(stored.record.begin(), stored.record.end(), record)
        && stored.texts == m_rows[row];
}

void ChannelTable::rememberStored(int row, const MemoryImage &image)
{
    StoredRow &stored = m_stored[row];
    const quint8 *record = image.bytes().data() + ChannelRecord::address(row);
    std::copy(record, record + ChannelRecord::Size, stored.record.begin());
    stored.texts = m_rows[row];
    stored.valid = true;
}

void ChannelTable::followImage(const ImageDiff &diff)
{
    decodeRows(channelsTouched(diff));
}

// Only rows whose texts come out different are announced.
void ChannelTable::decodeRows(const QList<int> &channels)
{
    const ChannelCodec codec(m_workspace);
    const MemoryImage &image = m_workspace.image();
    QList<int> changed;
    for (int row : channels) {
        if (!isProgrammed(row) && row >= m_committing.first && row <= m_committing.second)
            continue;
        ChannelRow decoded = m_rows[row];
        codec.decodeChannelRecord(image, ChannelRecord::address(row), decoded);
        if (decoded == m_rows[row])
            continue;
        m_rows[row] = std::move(decoded);
        changed.append(row);
    }
    announceRows(changed);
}

// Rows in ascending order, announced in runs of neighbouring rows.
void ChannelTable::announceRows(const QList<int> &rows)
{
    for (qsizetype k = 0; k < rows.size();) {
        qsizetype end = k + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1)
            ++end;
        emit dataChanged(index(rows[k], ChannelColumn::Rx),
            index(rows[end - 1], ChannelColumn::Count - 1), {Qt::DisplayRole});
        k = end;
    }
}

QString ChannelTable::cellStepName(GridCell cell) const
{
    return m_workspace.loadText(TextId::EditChannelStep).arg(cell.row).arg(text(0, cell.column));
}

QString ChannelTable::roundFrequency(const QString &text, GridCell cell) const
{
    const int row = qBound(0, cell.row, LastRow);
    return Frequency::roundFrequency(text, cell.column, this->text(row, ChannelColumn::Rx));
}
