#pragma once

#include "model/preferences/mouse_gesture.h"

#include <QByteArray>
#include <QString>

// Every value the programs keep in the settings store, with its default.
namespace SettingsKeys {

// The radio model (low four bits of the stored number; 4 when missing) and the interface
// language (0 English, 1 Chinese, or another language's locale name), kept between runs.
inline const QString Model = QStringLiteral("Model");
inline const QString Language = QStringLiteral("Language");

// The device behind port number n (1..20); when missing, the serial devices present are taken
// in order, USB adapters first.
inline QString port(int portNumber)
{
    return QStringLiteral("Ports/COM%1").arg(portNumber);
}

// A click on the main window's status bar that shows or hides the test-mode tool.
inline const QString TestModeGesture = QStringLiteral("Gestures/ShowTestMode");
inline const MouseGesture DefaultTestModeGesture
    = {Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier};

// A click on the channel window's "CH Del" button that commits the grid and asks for the
// memory map.
inline const QString MemoryMapGesture = QStringLiteral("Gestures/OpenMemoryMap");
inline const MouseGesture DefaultMemoryMapGesture
    = {Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier};

// The six upper-case letters that put the radio into its service test mode. The settings are
// the one place that holds them: they are never logged, shown or written anywhere else.
inline const QString TestModeEntryCode = QStringLiteral("TestMode/EntryCode");
inline const QByteArray DefaultTestModeEntryCode = QByteArrayLiteral("ZRTUNE");
// Whether a write to the radio is read back and compared with what was sent.
inline const QString VerifyAfterWrite = QStringLiteral("Clone/VerifyAfterWrite");
inline constexpr bool DefaultVerifyAfterWrite = true;

// Whether a write first reads the radio on the cable, keeps it as a backup and lists the
// changes against it.
inline const QString ReadBeforeWrite = QStringLiteral("Clone/ReadBeforeWrite");
inline constexpr bool DefaultReadBeforeWrite = true;

// How many backups of completed reads are kept.
inline constexpr int BackupsKept = 50;
// The last data files opened or saved, newest first, at most RecentFileCount of them.
inline const QString RecentFiles = QStringLiteral("RecentFiles");
constexpr int RecentFileCount = 8;

// The main window's size and position, and the channel window's, as the last run left them;
// when missing, the main window starts centred and the channel window fits its columns.
inline const QString MainWindowGeometry = QStringLiteral("Window/MainGeometry");
inline const QString ChannelWindowGeometry = QStringLiteral("Window/ChannelGeometry");
inline const QString ChannelWindowMaximized = QStringLiteral("Window/ChannelMaximized");

} // namespace SettingsKeys
