#pragma once

#include <QString>

class QWidget;
class UiServices;

// Asks where an export goes, offering the data file's name with `suffix` (".csv"); a name
// typed without an extension gets `suffix`. Empty when the user cancels.
QString exportFileName(UiServices &ui, QWidget *parent, const QString &filter,
    const QString &dataFile, const QString &suffix);
