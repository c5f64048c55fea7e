#include "gui/widgets/sub_window_fit.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void fitIntoArea(QMdiSubWindow &window, QSize wanted)
{
    if (!window.mdiArea())
        return;
    const QSize room = window.mdiArea()->viewport()->size();
    window.resize(wanted.boundedTo(room));
    const QPoint inside(qBound(0, window.x(), qMax(0, room.width() - window.width())),
        qBound(0, window.y(), qMax(0, room.height() - window.height())));
    if (inside != window.pos())
        window.move(inside);
}

ContentSizedScrollArea::ContentSizedScrollArea(QWidget *content, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Tab goes through the content's controls, and the area shows the one that takes the focus.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
}

// QScrollArea caps its hint at a few dozen lines of text; this one asks for all of its content.
QSize ContentSizedScrollArea::sizeHint() const
{
    return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
}
