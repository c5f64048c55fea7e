#pragma once

class QMdiSubWindow;

// Shows `window` in front of the other child windows of its MDI area and makes it the active
// one. QMdiArea raises every child window whose state changes to a normal one, and a window
// that stops being the active one is such a change: the window the new one replaces would be
// raised above it, which repaints that window whole (the channel window's 128 rows, its scroll
// bars and buttons), and then lowered again under the new one. Here the area does not hear of
// the other windows losing the activation; it learns of the new active window all the same.
void showInFront(QMdiSubWindow &window);
