#include "gui/widgets/show_in_front.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>

void showInFront(QMdiSubWindow &window)
{
    QMdiArea *area = window.mdiArea();
    // The area's follower of its child windows' states, connected by QMdiArea to each child's
    // windowStateChanged. Without it (another Qt), the replaced window is raised as before.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&QMdiSubWindow::windowStateChanged);
    static const QMetaMethod follower = QMdiArea::staticMetaObject.method(
        QMdiArea::staticMetaObject.indexOfSlot(QMetaObject::normalizedSignature(
            "_q_processWindowStateChanged(Qt::WindowStates,Qt::WindowStates)")));
    QList<QMdiSubWindow *> quiet;
    if (area && follower.isValid()) {
        for (QMdiSubWindow *other : area->subWindowList()) {
            if (other != &window && QObject::disconnect(other, signal, area, follower))
                quiet.append(other);
        }
    }
    window.show();
    if (area)
        area->setActiveSubWindow(&window);
    for (QMdiSubWindow *other : quiet)
        QObject::connect(other, signal, area, follower);
}
