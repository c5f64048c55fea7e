#pragma once

#include <QTest>
#include <QWidget>

// The control of a window by its object name, as the dialogs' tests address them; a name the
// window lacks stops the test at once rather than failing on a null pointer later.
template<class T> T *namedChild(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Shows the window and waits until it is the active one, so that typed keys reach it; false
// when it never became active.
inline bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
