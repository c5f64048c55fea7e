/*
 * Watches a view's key presses ahead of the view and takes over only Tab at the last cell and
 * Shift+Tab at the first, while other keys go on to the view. For those two it walks the window's
 * focus chain to a control outside the grid and focuses it. The filter is the view's child, so it
 * lives as long as the view.
 */
#include "gui/widgets/grid_tab_edges.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

bool takesTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled()
        && !widget->focusProxy();
}

// The control Tab (or Shift+Tab) reaches from `view`, outside the view itself.
QWidget *neighbour(QAbstractItemView *view, bool forward)
{
    QWidget *widget = view;
    // The focus chain is a ring: arriving back at the view means that nothing else takes Tab.
    do {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
    } while (widget != view && (view->isAncestorOf(widget) || !takesTab(widget)));
    return widget == view ? nullptr : widget;
}

} // namespace

GridTabEdges::GridTabEdges(QAbstractItemView *view)
    : QObject(view)
    , m_view(view)
{
}

void GridTabEdges::install(QAbstractItemView *view)
{
    view->installEventFilter(new GridTabEdges(view));
}

bool GridTabEdges::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool backward = key->key() == Qt::Key_Backtab
        || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    const QAbstractItemModel *model = m_view->model();
    const QModelIndex current = m_view->currentIndex();
    // Without a current cell there is nothing to step through, so Tab leaves at once.
    const bool atEdge = !model || !current.isValid()
        || (backward ? current.row() == 0 && current.column() == 0
                     : current.row() == model->rowCount() - 1
                    && current.column() == model->columnCount() - 1);
    if (!atEdge)
        return false;
    if (QWidget *next = neighbour(m_view, !backward))
        next->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    // Taken even when no neighbour was found, or the view would wrap around.
    return true;
}
