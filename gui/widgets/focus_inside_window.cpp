#include "gui/widgets/focus_inside_window.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>

namespace {

QMdiSubWindow *subWindowOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *window = qobject_cast<QMdiSubWindow *>(w))
            return window;
    }
    return nullptr;
}

} // namespace

void focusInsideWindow(QWidget *widget, Qt::FocusReason reason)
{
    QMdiSubWindow *window = subWindowOf(widget);
    const QWidget *focused = QApplication::focusWidget();
    const bool inside = window && focused && window->isAncestorOf(focused) && window->mdiArea()
        && window->mdiArea()->activeSubWindow() == window;
    // The sub-window's own follower of the application's focus, which repaints it: taken as
    // QMdiSubWindow's, as the sub-window connects it, so that it is called as that class's
    // whatever the window's own class. Without it (another Qt), the window repaints as before.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&QApplication::focusChanged);
    static const QMetaMethod follower = QMdiSubWindow::staticMetaObject.method(
        QMdiSubWindow::staticMetaObject.indexOfSlot("_q_processFocusChanged(QWidget*,QWidget*)"));
    const bool quiet
        = inside && follower.isValid() && QObject::disconnect(qApp, signal, window, follower);
    widget->setFocus(reason);
    if (quiet)
        QObject::connect(qApp, signal, window, follower);
}
