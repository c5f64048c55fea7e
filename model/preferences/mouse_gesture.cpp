/*
 * Converts mouse gestures to and from their settings text, using the same two name tables in both
 * directions. Reading ignores case, spaces around names and the order of names; writing follows
 * table order, so "shift+ctrl+leftbutton" comes back as "Ctrl+Shift+LeftButton".
 */
#include "model/preferences/mouse_gesture.h"

#include <QStringList>

namespace {

struct Name
{
    const char *text;
    int value;
};

constexpr Name modifierNames[] = {
    {"Ctrl", Qt::ControlModifier},
    {"Shift", Qt::ShiftModifier},
    {"Alt", Qt::AltModifier},
    {"Meta", Qt::MetaModifier},
};

constexpr Name buttonNames[] = {
    {"LeftButton", Qt::LeftButton},
    {"RightButton", Qt::RightButton},
    {"MiddleButton", Qt::MiddleButton},
};

// Returns 0 for an unknown name, which works because no table entry has the value 0.
template<std::size_t N> int lookup(const Name (&names)[N], const QString &token)
{
    for (const Name &name : names) {
        if (token.compare(QLatin1String(name.text), Qt::CaseInsensitive) == 0)
            return name.value;
    }
    return 0;
}

} // namespace

MouseGesture MouseGesture::fromText(const QString &text, const MouseGesture &fallback)
{
    MouseGesture gesture;
    for (const QString &token : text.split(u'+', Qt::SkipEmptyParts)) {
        const QString t = token.trimmed();
        if (const int modifier = lookup(modifierNames, t)) {
            gesture.modifiers |= Qt::KeyboardModifier(modifier);
        } else if (const int button = lookup(buttonNames, t);
                   button && gesture.button == Qt::NoButton) {
            gesture.button = Qt::MouseButton(button);
        } else {
            return fallback;
        }
    }
    // Empty text or modifiers alone, such as "Ctrl+Shift", name no button and give the fallback
    // too.
    return gesture.button == Qt::NoButton ? fallback : gesture;
}

QString MouseGesture::toText() const
{
    QStringList parts;
    for (const Name &name : modifierNames) {
        if (modifiers.testFlag(Qt::KeyboardModifier(name.value)))
            parts.append(QLatin1String(name.text));
    }
    for (const Name &name : buttonNames) {
        if (static_cast<int>(button) == name.value)
            parts.append(QLatin1String(name.text));
    }
    return parts.join(u'+');
}
