#pragma once

#include <Qt>

class QWidget;

// Gives `widget` the keyboard focus. When the focus moves between two widgets of the active MDI
// child window (the grid and an editor over one of its cells), the window stays the active one,
// yet QMdiSubWindow answers every focus change inside it by repainting its title bar and frame,
// which costs more than the edit itself. For such a move the window does not hear of it; a move
// into the window from elsewhere activates it as always.
void focusInsideWindow(QWidget *widget, Qt::FocusReason reason = Qt::OtherFocusReason);
