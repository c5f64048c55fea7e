#pragma once

#include <QScrollArea>
#include <QSize>

class QMdiSubWindow;

// Sizes a child window to `wanted`, bounded by its area's visible room, and moves it as far as
// needed to lie inside that room, so that no part of it is out of reach on a small screen or at
// a large scale.
void fitIntoArea(QMdiSubWindow &window, QSize wanted);

// A scroll area as large as its content wants to be: a window built on it opens at its
// content's size and shows scroll bars only when the room it is given is smaller.
class ContentSizedScrollArea : public QScrollArea
{
public:
    explicit ContentSizedScrollArea(QWidget *content, QWidget *parent = nullptr);

    QSize sizeHint() const override;
};
