/*
 * Paints a table's corner button as a header cell with a text, through an event filter on the
 * button. setText stores the text and asks for a repaint, which comes back through eventFilter to
 * paint.
 */
#include "gui/channels/grid_corner_header.h"

#include <QAbstractButton>
#include <QEvent>
#include <QStyleOptionHeader>
#include <QStylePainter>

// A child of the button, so it is deleted together with it.
GridCornerHeader::GridCornerHeader(QAbstractButton *corner)
    : QObject(corner)
    , m_corner(corner)
{
    corner->installEventFilter(this);
}

void GridCornerHeader::setText(const QString &text)
{
    m_text = text;
    m_corner->update();
}

bool GridCornerHeader::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    paint();
    // The paint event ends here, so the button does not paint over the header.
    return true;
}

void GridCornerHeader::paint()
{
    QStylePainter painter(m_corner);
    QStyleOptionHeader option;
    option.initFrom(m_corner);
    // The corner is not clickable, but it is a header like the others, not a disabled one.
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.rect = m_corner->rect();
    option.text = m_text;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    painter.drawControl(QStyle::CE_Header, option);
}
