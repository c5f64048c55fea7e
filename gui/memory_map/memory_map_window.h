#pragma once

#include <QMdiSubWindow>
#include <QPersistentModelIndex>

class MemoryMapTable;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Workspace;

// The memory map: all 4096 bytes of a copy of the image as a hex table, each byte editable in
// place with a two-digit editor. OK writes the bytes the user changed into the image and
// closes; Cancel, Escape outside the editor and the close box close without writing. A child
// window of the main window's MDI area, kept when it closes so that opening it again builds
// nothing: it then shows a fresh copy of the image. Its texts are the same in every language.
class MemoryMapWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("Memory Map");

    MemoryMapWindow(Workspace &workspace, QWidget *parent = nullptr);
    ~MemoryMapWindow() override;

    // Takes a fresh copy of the image, with the first cell current, for opening again after a
    // close: what was typed before the close is gone, as Cancel promises.
    void reopen();

    MemoryMapTable &table() const { return *m_table; }
    QTableView *grid() const { return m_byteGrid; }
    QLineEdit *editor() const { return m_editor; }
    QLabel *addressLabel() const { return m_addressLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildContent();
    void sizeGrid();
    void showFirstCell();
    void showCell(const QModelIndex &current);
    bool gridKey(QKeyEvent *event);
    bool editorKey(QKeyEvent *event);
    void openEditor(const QModelIndex &cell, const QString &typed = QString());
    void commitEdit();
    void cancelEdit();
    void hideEditor();
    void writeAndClose();

    Workspace &m_workspace;
    MemoryMapTable *m_table = nullptr;
    QTableView *m_byteGrid = nullptr;
    QLineEdit *m_editor = nullptr;
    QLabel *m_addressLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPersistentModelIndex m_editCell;
    QString m_savedText;
};
