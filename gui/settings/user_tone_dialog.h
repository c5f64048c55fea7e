#pragma once

#include "model/settings/user_tone_table.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QPushButton;
class QTableWidget;
class UiServices;
class Workspace;

// The non-standard tone dialog: the enable flag and two grids of sixteen user CTCSS
// frequencies and sixteen user DCS codes, edited in place. The cells can be edited only while
// the flag is checked; a CTCSS text that is no number is refused with a message. OK stores the
// flag, every slot and its empty bit (asking first when two slots hold the same tone); Cancel
// and the close box store nothing.
class UserToneDialog : public QDialog
{
    Q_OBJECT

public:
    UserToneDialog(Workspace &workspace, UiServices &ui, QWidget *parent = nullptr);

    // Closes an open cell editor, committing its text, and gives the focus back to its grid.
    void finishCellEdit();
    // What the grids and the check box show.
    UserToneTable::Slots slotTexts() const;

private:
    QTableWidget *buildGrid(const QString &name, const QString &prefix, bool ctcss);
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool gridKey(QTableWidget *grid, const QString &typed, int key);
    void openEditor(QTableWidget *grid, const QString &typed = {});
    void moveAfterEnter(QTableWidget *grid);
    void setGridColours();
    void refuseCell(QTableWidget *grid, int row, const QString &text);
    bool showRefusal();
    bool sameTonesAccepted(const UserToneTable::Slots &table);
    void accept() override;

    // A committed cell text that was refused, until its message is shown.
    struct Refusal
    {
        QTableWidget *grid;
        int row;
        QString text;
    };

    Workspace &m_workspace;
    UiServices &m_ui;
    std::optional<Refusal> m_refusal;
    QCheckBox *m_tonesEnabled = nullptr;
    QTableWidget *m_ctcssGrid = nullptr;
    QTableWidget *m_dcsGrid = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
