#pragma once

#include "app/mouse_gesture.h"

#include <QString>

// Settings of the channel window, with their defaults.
namespace ChannelSettingsKeys {

// The hidden entry to the memory map: this mouse button, pressed on the "CH Del" button with
// these modifier keys held, commits the grid and asks for the memory map.
inline const QString MemoryMapGesture = QStringLiteral("Gestures/OpenMemoryMap");
inline const MouseGesture DefaultMemoryMapGesture
    = {Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier};

} // namespace ChannelSettingsKeys
