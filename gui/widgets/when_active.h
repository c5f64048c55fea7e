#pragma once

#include <functional>

class QWidget;

// Runs `step` once `window` is the active window: at once when it is (or is not shown at all),
// else at its next activation. A modal dialog that has just closed leaves the main window
// inactive until the window manager hands the activation back; a child window of an MDI area
// brought forward before that loses its place again when the area, being activated, gives the
// activation back to the child that had it before the dialog. The step is dropped with the
// window.
void whenActive(QWidget &window, std::function<void()> step);
