#pragma once

#include "fake_port_facts.h"
#include "fake_serial_link.h"
#include "model/edits/workspace.h"
#include "model/formats/backup_store.h"
#include "scripted_ui_services.h"

#include <QSettings>
#include <QTemporaryDir>

// What the program's windows are built on in a test, each window taking the parts it needs:
// a fresh workspace, scripted message boxes, a fake serial link, a settings file and a backup
// folder of their own, and one USB adapter among the ports.
struct WindowOwners
{
    QTemporaryDir dir;
    Workspace workspace;
    ScriptedUiServices ui;
    FakeSerialLink link;
    QSettings settings {dir.filePath(u"zr47.ini"_qs), QSettings::IniFormat};
    FakePortFacts ports = [] {
        FakePortFacts facts;
        facts.devices.insert(u"/dev/ttyUSB0"_qs, {});
        return facts;
    }();
    BackupStore backups {dir.path()};
};
