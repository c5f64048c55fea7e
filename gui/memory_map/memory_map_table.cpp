/*
 * Serves a private copy of the memory image as a grid of hex cells and gathers edits until they
 * are written back. m_opened keeps the bytes as they were taken, commitText() changes only m_copy,
 * and writeChanges() passes the difference between the two to the workspace. The static helpers
 * hold the editor's rules: which keys it takes, how a short text is completed and where Enter
 * leads.
 */
#include "gui/memory_map/memory_map_table.h"

#include "model/edits/workspace.h"

namespace {

// Enter from the last column moves to the next row only in the first 128 rows of the table.
constexpr int LastWrappingRow = 126;

// Lower-case letters give -1 as well, so a caller must fold the case first, as editorKey() does.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

MemoryMapTable::MemoryMapTable(const MemoryImage &image, QObject *parent)
    : QAbstractTableModel(parent)
    , m_opened(image)
    , m_copy(image)
{
}

int MemoryMapTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : MemoryImage::Rows;
}

int MemoryMapTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : MemoryImage::Columns;
}

QVariant MemoryMapTable::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant MemoryMapTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    const int count = orientation == Qt::Horizontal ? MemoryImage::Columns : MemoryImage::Rows;
    if (section < 0 || section >= count)
        return {};
    if (role == Qt::DisplayRole)
        return QString::number(section, 16).toUpper();
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QString MemoryMapTable::hexText(quint8 value)
{
    // Padding keeps the width at two digits: 10 becomes "A" and then "0A".
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

QString MemoryMapTable::cellText(int row, int column) const
{
    return hexText(m_copy.at(row, column));
}

void MemoryMapTable::commitText(int row, int column, const QString &text)
{
    // The completed text has at least two characters, so both at() calls stay in range; characters
    // after the second are ignored.
    const QString digits = committedText(text);
    const int high = hexDigit(digits.at(0));
    const int low = hexDigit(digits.at(1));
    if (high < 0 || low < 0)
        return;
    // Row 2, column 5 is address 2 * 16 + 5 = 37.
    const int address = row * MemoryImage::Columns + column;
    const quint8 value = static_cast<quint8>(high * 16 + low);
    // Committing the value already there sends no signal.
    if (m_copy.at(address) == value)
        return;
    m_copy.set(address, value);
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

QString MemoryMapTable::addressText(int row, int column)
{
    return QString::number(row, 16).toUpper().left(3) + QString::number(column, 16).toUpper();
}

QString MemoryMapTable::valueText(int row, int column) const
{
    return QString::number(m_copy.at(row, column));
}

void MemoryMapTable::reload(const MemoryImage &image)
{
    // Both images are replaced, so edits not yet written are dropped and the difference starts out
    // empty. The grid's size is unchanged, so dataChanged() is enough and no model reset is
    // needed.
    m_opened = image;
    m_copy = image;
    emit dataChanged(
        index(0, 0), index(MemoryImage::Rows - 1, MemoryImage::Columns - 1), {Qt::DisplayRole});
}

// m_opened stays as it was, so a second call passes on the same differences. A byte changed and
// then set back to its opening value is not among them.
bool MemoryMapTable::writeChanges(Workspace &workspace, const QString &name) const
{
    const ImageDiff changes = ImageDiff::between(m_opened, m_copy);
    return workspace.edit(name, [&changes](MemoryImage &image) { changes.applyTo(image); });
}

QString MemoryMapTable::committedText(const QString &text)
{
    if (text.isEmpty())
        return u"FF"_qs;
    return text.size() == 1 ? u'0' + text : text;
}

QChar MemoryMapTable::editorKey(QChar key, int textLength, bool selected)
{
    // Only a to f are folded: 'b' becomes 'B', while 'g' stays as it is and is dropped by the next
    // test.
    const QChar upper = key >= u'a' && key <= u'f' ? QChar(key.unicode() - u'a' + u'A') : key;
    if (hexDigit(upper) < 0 || (textLength >= 2 && !selected))
        return QChar();
    return upper;
}

std::optional<QChar> MemoryMapTable::openingDigit(int key)
{
    // Qt's key codes for these keys equal the character codes of the digits and capital letters,
    // so the key converts directly.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_F))
        return QChar(key);
    return std::nullopt;
}

std::pair<int, int> MemoryMapTable::nextCell(int row, int column)
{
    if (column < MemoryImage::Columns - 1)
        return {row, column + 1};
    // From the last column, row 126 leads to row 127, column 0, while row 127 keeps its cell.
    return row <= LastWrappingRow ? std::pair {row + 1, 0} : std::pair {row, column};
}
