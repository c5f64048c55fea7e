/*
 * Sets the process-wide names and format that a default-constructed QSettings picks up, so it must
 * run before the first one is made.
 */
#include "model/preferences/settings_store.h"

#include <QCoreApplication>
#include <QSettings>

void SettingsStore::configure()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZR47"));
    QCoreApplication::setApplicationName(QStringLiteral("ZR47"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}
