/*
 * Seeds the save dialog with the data file's base name plus the suffix, so "site.a.dat" with
 * ".csv" offers "site.a.csv".
 */
#include "gui/widgets/export_file_name.h"

#include "gui/widgets/ui_services.h"

#include <QFileInfo>

QString exportFileName(UiServices &ui, QWidget *parent, const QString &filter,
    const QString &dataFile, const QString &suffix)
{
    QString path = ui.saveFileName(parent, filter, QFileInfo(dataFile).completeBaseName() + suffix);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}
