#pragma once

#include "model/image/memory_image.h"

#include <QAbstractTableModel>
#include <optional>

class Workspace;

// The memory map as data: a private copy of the image taken when the map opens, as 256 rows
// of 16 cells of two upper-case hex digits. Row headers are the image row numbers in hex
// ("0" .. "FF"), column headers the column digits ("0" .. "F"). The image itself is touched
// only by writeChanges(), which writes the bytes the user changed in the map and nothing
// else, so edits other windows made to the image meanwhile survive.
class MemoryMapTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MemoryMapTable(const MemoryImage &image, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString cellText(int row, int column) const;
    // A byte as two upper-case hex digits.
    static QString hexText(quint8 value);
    // Commits an editor's text into a cell: empty is "FF", one digit gets a leading zero.
    void commitText(int row, int column, const QString &text);
    // The address label of a cell (the row header's first three characters and the column
    // digit: "E91", "03") and its value label (the byte in decimal).
    static QString addressText(int row, int column);
    QString valueText(int row, int column) const;

    const MemoryImage &copy() const { return m_copy; }
    // Starts over from `image`, as a map opened anew on it.
    void reload(const MemoryImage &image);
    // Writes the cells that differ from the bytes the map opened with into the workspace's
    // image, as one change named `name`; false when there was none.
    bool writeChanges(Workspace &workspace, const QString &name) const;

    // What the editor makes of its text: "" -> "FF", "7" -> "07".
    static QString committedText(const QString &text);
    // A character typed into the editor: the hex digit it takes (upper-cased), or a null
    // character when it is dropped because it is no hex digit or two digits stand unselected.
    static QChar editorKey(QChar key, int textLength, bool selected);
    // The digit a key pressed on the map opens the editor with ("0".."9", "A".."F", keypad
    // digits), whatever the Shift state.
    static std::optional<QChar> openingDigit(int key);
    // The cell after Enter committed an edit: the next column, or the first of the next row
    // from the last column of rows 0..126; from the last column of later rows it stays.
    static std::pair<int, int> nextCell(int row, int column);

private:
    MemoryImage m_opened;
    MemoryImage m_copy;
};
