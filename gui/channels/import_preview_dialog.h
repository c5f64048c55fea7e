#pragma once

#include "model/formats/channel_import.h"

#include <QDialog>

class ImportPreviewModel;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableView;
class Workspace;

// File > Import CSV, a dropped list and a list named on the command line: the rows of the file
// with the channel each goes to and what becomes of it, before anything changes. The user
// chooses where the rows go (by the file's Location, or in file order from a channel, the
// current one first) and which rows to take (all, or the selected ones). Import writes them
// as one undo step; Cancel changes nothing. The dialog fits the screen whatever the size of
// the file; the table scrolls.
class ImportPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    ImportPreviewDialog(Workspace &workspace, ChannelImport import, const QString &fileName,
        int currentChannel, QWidget *parent = nullptr);

    QRadioButton *byLocationButton() const { return m_byLocation; }
    QRadioButton *fileOrderButton() const { return m_fileOrder; }
    QSpinBox *firstChannelBox() const { return m_firstChannel; }
    QCheckBox *onlySelectedBox() const { return m_onlySelected; }
    QCheckBox *cutNamesBox() const { return m_cutNames; }
    QTableView *table() const { return m_table; }
    const ChannelImport &import() const { return m_import; }

    // Writes the chosen rows as one undo step and closes the dialog.
    void importRows();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepNotesTitleWhole();
    QString fileText(const QString &fileName) const;
    void place();
    void showCounts();
    QList<int> chosenRows() const;
    void fitScreen();

    Workspace &m_workspace;
    ChannelImport m_import;
    ImportPreviewModel *m_model = nullptr;
    QRadioButton *m_byLocation = nullptr;
    QRadioButton *m_fileOrder = nullptr;
    QSpinBox *m_firstChannel = nullptr;
    QCheckBox *m_onlySelected = nullptr;
    QCheckBox *m_cutNames = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_counts = nullptr;
};
