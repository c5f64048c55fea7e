#pragma once

#include <QObject>

class QAbstractItemView;

// Tab in a grid moves from cell to cell and, from the last cell, on to the window's next
// control; Shift+Tab from the first cell goes back to the control before the grid. Qt's own
// item views wrap around instead, so that Tab never leaves them.
class GridTabEdges : public QObject
{
    Q_OBJECT

public:
    static void install(QAbstractItemView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit GridTabEdges(QAbstractItemView *view);

    QAbstractItemView *m_view;
};
