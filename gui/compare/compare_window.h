#pragma once

#include <QMdiSubWindow>
#include <memory>

class CompareRowsModel;
class MemoryImage;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QTreeWidget;
class Workspace;

// File > Compare With...: the open radio and another one side by side, rows aligned by
// channel, the changed cells marked, the unchanged rows folded away on request, and below the
// radio settings that differ by the dialog that shows them. F8 and Shift+F8 go to the next
// and previous channel that differs. Copy to This Side takes the selected channels, or the
// settings section chosen below, from the compared radio into the open one, each copy one undo
// step of the document. The window follows every change of the document. A child window of the
// main window's MDI area, deleted when it closes.
class CompareWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    CompareWindow(Workspace &workspace, const MemoryImage &other, const QString &otherName,
        QWidget *parent = nullptr);
    ~CompareWindow() override;

    QTableView *channelTable() const { return m_table; }
    QTreeWidget *settingsList() const { return m_settings; }
    QCheckBox *hideUnchangedBox() const { return m_hideUnchanged; }
    QPushButton *copyChannelsButton() const { return m_copyChannels; }
    QPushButton *copySectionButton() const { return m_copySection; }
    QLabel *summaryLabel() const { return m_summary; }
    const CompareRowsModel &rows() const { return *m_rows; }

    // Makes the next (or previous) channel that differs the current row; false when none.
    bool goToDifference(int direction);

private:
    QWidget *buildContent();
    void setTexts();
    void sizeColumns();
    void refresh();
    void showComparison();
    void foldRows();
    void fillSettings();
    void copyChannels();
    void copySection();

    Workspace &m_workspace;
    std::unique_ptr<Workspace> m_other;
    QString m_otherName;
    CompareRowsModel *m_rows = nullptr;
    QLabel *m_thisHeading = nullptr;
    QLabel *m_otherHeading = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_markNote = nullptr;
    QCheckBox *m_hideUnchanged = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_copyChannels = nullptr;
    QLabel *m_settingsHeading = nullptr;
    QTreeWidget *m_settings = nullptr;
    QPushButton *m_copySection = nullptr;
    QLabel *m_summary = nullptr;
};
