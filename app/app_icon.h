#pragma once

#include <QIcon>

// The program's icon: a handheld radio, drawn in code so the program needs no image files.
QIcon appIcon();
