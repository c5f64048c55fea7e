#pragma once

#include "model/formats/backup_store.h"

#include <QDialog>

class QTreeWidget;
class Workspace;

// File > Open Backup: the backups of the reads from the radio with their date, time and model,
// newest first. OK (or a double click) chooses the selected one.
class BackupDialog : public QDialog
{
    Q_OBJECT

public:
    BackupDialog(const Workspace &workspace, const BackupStore &store, QWidget *parent = nullptr);

    // The path of the backup chosen; empty when the user cancels or there is none.
    static QString choose(const Workspace &workspace, const BackupStore &store, QWidget *parent);

    QTreeWidget *list() const { return m_list; }
    QString selectedPath() const;

private:
    QTreeWidget *m_list = nullptr;
};
