#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

// The program's icon: a handheld radio, drawn in code from one list of shapes. The window
// takes it as a QIcon; the build renders the same shapes as the PNG and SVG files that the
// desktop's icon theme installs, so the window and the menu entry always agree.
namespace AppIcon {

// The square sizes the icon theme gets as PNG files (hicolor/NxN/apps).
inline constexpr int ThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QImage image(int size);
// The same drawing as a scalable SVG document on a 32 x 32 canvas.
QByteArray svg();
QIcon icon();

} // namespace AppIcon
