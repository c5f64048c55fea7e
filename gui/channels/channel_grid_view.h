#pragma once

#include "gui/widgets/grid_table_view.h"
#include "model/channels/grid_cell.h"

class QAbstractButton;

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
    static constexpr int TwipsPerPixel = 15;
    static constexpr int VisibleRows = 28;

    explicit ChannelGridView(QWidget *parent = nullptr);

    // Applies the column widths and hidden sections once the channel model is set.
    void setModel(QAbstractItemModel *model) override;
    void setCornerText(const QString &text);

    GridCell currentCell() const;
    void setCurrentCell(GridCell cell);

    QSize sizeHint() const override;

signals:
    void enterPressed();
    void characterTyped(QChar character);
    void cellReleased(GridCell cell);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool paintsItself() const override;

private:
    void applyLayout();
    int pixels(int column) const;
    void paintCorner();

    QAbstractButton *m_corner = nullptr;
    QString m_cornerText;
};
