#pragma once

#include "model/settings/user_tone_table.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableWidget;
class Workspace;

// The non-standard tone dialog: the enable flag and two grids of sixteen user CTCSS
// frequencies and sixteen user DCS codes, edited in place. The cells can be edited only while
// the flag is checked. OK stores the flag, every slot and its empty bit; Cancel and the close
// box store nothing.
class UserToneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UserToneDialog(Workspace &workspace, QWidget *parent = nullptr);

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
    void accept() override;

    Workspace &m_workspace;
    QCheckBox *m_tonesEnabled = nullptr;
    QTableWidget *m_ctcssGrid = nullptr;
    QTableWidget *m_dcsGrid = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
