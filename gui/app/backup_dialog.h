#pragma once

#include "model/formats/backup_store.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class Workspace;

// File > Open Backup: the backups of the radios read, newest first, with what each record says:
// date, time, why it was taken, the bands the radio reported, the port and the cable's serial
// number. Open (or a double click) opens the selected one as an untitled document; Restore to
// Radio, offered for a backup taken before a write, writes it back to the radio.
class BackupDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Action { None, Open, Restore };
    struct Choice
    {
        Action action = Action::None;
        QString path;
    };

    BackupDialog(const Workspace &workspace, const BackupStore &store, QWidget *parent = nullptr);

    // What the user chose; Action::None when the user cancels or there is no backup.
    static Choice choose(const Workspace &workspace, const BackupStore &store, QWidget *parent);

    QTreeWidget *list() const { return m_list; }
    QPushButton *restoreButton() const { return m_restore; }
    QString selectedPath() const;
    Action action() const { return m_action; }

private:
    void widenToColumns();
    void updateRestore();

    QTreeWidget *m_list = nullptr;
    QPushButton *m_restore = nullptr;
    Action m_action = Action::None;
};
