#pragma once

class QDialog;
class QWidget;

// Where top-level windows open: over the main window the person is looking at, and within the
// free area of its screen, title bar included, however large the scale.

// The window a message or progress window opened from `parent` belongs over: the outermost
// shown window of `parent`'s chain of owners (the main window), else the active window.
QWidget *mainOwnerOf(QWidget *parent);
// Centres `window` on `owner` (on the screen when there is none), then moves it as far as
// needed to lie within the screen's free area. Called before the window is shown, so that it
// never appears elsewhere first.
void placeOver(QWidget &window, const QWidget *owner);
// Sizes `window` to what its layout asks for, bounded to the free area of its screen.
void fitToScreen(QWidget &window);
// Each time `dialog` is shown: fitted to its screen and placed over its main owner.
void keepOnScreen(QDialog &dialog);
// Lays out `dialog` as `content` over `buttons` and keeps it on the screen: on a screen too
// small for it the content scrolls, and the buttons stay in view.
void layOutScrolling(QDialog &dialog, QWidget *content, QWidget *buttons);
