#pragma once

#include "model/channels/channel.h"
#include "model/channels/channel_format.h"
#include "model/link/radio_comparison.h"

#include <QAbstractTableModel>
#include <array>
#include <optional>

class Workspace;

// The channel lists of two radios side by side, one row per channel number so that the rows
// align: the number, then this radio's shown columns, then the compared radio's. A cell whose
// value differs from the other side's carries a marker ("≠ ") and a background, so that the
// difference shows without colour too; the number cell tells a screen reader the row's
// differences ("Channel 5: Rx Freq 145.50000 -> 146.52000") or that it is the same.
class CompareRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static inline const QString ChangedMark = QStringLiteral("\u2260 ");
    // The grid's columns shown on each side, in the grid's order.
    static constexpr std::array SideColumns {1, 2, 3, 4, 5, 6, 7, 9, 10, 12};
    static constexpr int SideWidth = static_cast<int>(SideColumns.size());

    CompareRowsModel(
        const Workspace &thisSide, const Workspace &otherSide, QObject *parent = nullptr);

    // Compares the two radios again, after either changed or the language did.
    void refresh();
    const RadioComparison::Comparison &comparison() const { return m_comparison; }
    bool rowDiffers(int row) const { return m_differing.at(static_cast<std::size_t>(row)) != 0; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The grid column of a model column and the side it shows; column 0 is the number.
    int gridColumn(int column) const;
    const Workspace &sideOf(int column) const;
    QString rowText(int row) const;

    const Workspace &m_this;
    const Workspace &m_other;
    RadioComparison::Comparison m_comparison;
    std::optional<ChannelFormat> m_format; // in this radio's language, for both sides
    // Per row, bit k set when grid column k differs.
    std::array<quint32, ChannelCount> m_differing {};
};
