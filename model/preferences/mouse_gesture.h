#pragma once

#include <QString>
#include <Qt>

// A mouse button pressed with a set of modifier keys, kept in the settings as a text such as
// "Ctrl+Shift+RightButton". Hidden entries of the application (the test-mode tool, the
// memory map) are opened by such gestures.
struct MouseGesture
{
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;

    // An unreadable text gives `fallback`.
    static MouseGesture fromText(const QString &text, const MouseGesture &fallback);
    QString toText() const;

    bool matches(Qt::MouseButton pressed, Qt::KeyboardModifiers held) const
    {
        return button != Qt::NoButton && pressed == button && held == modifiers;
    }
};
