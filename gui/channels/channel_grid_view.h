#pragma once

#include "gui/widgets/grid_table_view.h"
#include "model/channels/grid_cell.h"

#include <optional>

class GridCornerHeader;
class QMimeData;

// The channel grid on screen: a table view over a ChannelGridModel whose channel numbers are
// its row header, with the zero-width columns hidden. A GridCell's row is the channel number,
// one more than the model row. It opens no editor of its own; it reports the
// gestures that open the channel editors (Enter, a typed character, a left-button release on a
// cell) and leaves every other key typed on it to the view's navigation; keys an open editor
// does not use go nowhere. Its cells are painted by a ChannelCellDelegate.
class ChannelGridView : public GridTableView
{
    Q_OBJECT

public:
    static constexpr int VisibleRows = 28;

    explicit ChannelGridView(QWidget *parent = nullptr);

    // Applies the column widths and hidden sections once the channel model is set.
    void setModel(QAbstractItemModel *model) override;
    void setCornerText(const QString &text);

    GridCell currentCell() const;
    void setCurrentCell(GridCell cell);
    // The channel numbers of the rows with a selected cell, ascending; the current row when
    // nothing is selected.
    QList<int> selectedChannels() const;
    void selectChannels(const QList<int> &channels);
    // What a drag of these channels out of this grid carries; only this grid takes its drop.
    QMimeData *dragData(const QList<int> &channels) const;

    QSize sizeHint() const override;

signals:
    void enterPressed();
    void characterTyped(QChar character);
    void cellReleased(GridCell cell);
    // The Delete key: the selected channels are to be cleared.
    void clearRequested();
    // Selected channels were dragged and dropped to stand before channel `before` (129: after
    // the last).
    void channelsDropped(const QList<int> &channels, int before);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool paintsItself() const override;

private:
    void applyLayout();
    int pixels(int column) const;
    // A column's width in pixels, from the width of a frequency's text in the grid's font.
    static int pixels(int column, int frequencyWidth);
    int frequencyWidth() const;
    QString dragTag() const;
    std::optional<QList<int>> draggedChannels(const QMimeData *data) const;
    // The channel a drop at `y` (viewport coordinates) lands before.
    int dropTarget(int y) const;
    void showDropLine(int before);
    // A press, move or release on the channel numbers; true when it is taken for a drag.
    bool filterNumberMouse(QEvent *event);

    GridCornerHeader *m_corner = nullptr;
    int m_dropBefore = 0; // 0: no drag over the grid
    bool m_dragged = false; // the last press ended in a drag, not a click
    // A press on a selected channel number, held back until the pointer moves (a drag) or
    // the button comes up (a click, given to the number then).
    std::optional<QPoint> m_numberPress;
    bool m_replayingPress = false;
};
