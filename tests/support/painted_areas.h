#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

// The area each watched widget painted, in its own coordinates: installed as an event filter
// on the widgets a test watches, so that it can tell which of them repainted and where.
class PaintedAreas : public QObject
{
public:
    QHash<QObject *, QRegion> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched] += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};
