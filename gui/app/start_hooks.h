#pragma once

class MainWindow;

// What the accessibility check and the screenshots set at start, through the environment, so
// that they can reach each window of a real program on a display without clicking their way
// there. Read here and nowhere else:
//
//   ZR47_START_COMMANDS  tool keys run one after the other once the main window shows, as the
//                        menus would run them ("miChinese miFunctionSet"); "memory-map" opens
//                        the memory map, which has no menu entry.
//   ZR47_DARK_PALETTE=1  the Fusion style with a dark palette, as on a dark desktop.
namespace StartHooks {

// Before any window exists.
void applyPalette();
// Once the main window is shown.
void runCommands(MainWindow &window);

} // namespace StartHooks
