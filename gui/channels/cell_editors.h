#pragma once

#include "model/edits/cell_edit_rules.h"

#include <QObject>

class ChannelGridView;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;
class UiServices;
class Workspace;

// The four editors the channel window places over the current cell: the text box for the
// frequencies and the name, the tone list, the two-choice list and the three-choice list. At
// most one is open; its text becomes the channel's value (through CellEditRules) when it closes
// by Enter, by losing the focus or by finishCellEdit, and Escape closes the text box without a
// change.
class CellEditors : public QObject
{
    Q_OBJECT

public:
    CellEditors(Workspace &workspace, ChannelGridView &view, UiServices &ui, QWidget *dialogParent);

    // Gestures on the grid with no editor open.
    void openForEnter();
    void openForKey(QChar key);
    void openForClick(GridCell cell);
    // Opens the editor of the state's current cell; `typed` replaces its text.
    void openCellEditor(const QString &typed = QString());

    // Closes an open editor through its validation and gives the grid the focus.
    void finishCellEdit();
    bool isOpen() const { return m_open != CellEditRules::Editor::None; }

    QLineEdit *textEditor() const { return m_text; }
    // A list editor; null until it has first opened.
    QComboBox *list(CellEditRules::Editor editor) const;

signals:
    // A note for the status bar on what an edit did besides what was typed.
    void statusMessage(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *madeList(CellEditRules::Editor editor);
    QWidget *widgetOf(CellEditRules::Editor editor) const;
    void place(QWidget *editor, bool list);
    void fillList(QComboBox *list);
    bool filterTextKey(QKeyEvent *event);
    void insertTaken(const QString &text);
    void close(bool focusGrid);
    void validate(CellEditRules::Editor editor, const QString &text);
    void escape();
    void enter();
    void moveTo(GridCell cell);
    void warn(int textId);

    Workspace &m_workspace;
    ChannelGridView &m_view;
    UiServices &m_ui;
    QWidget *m_dialogParent;
    CellEditRules m_rules;
    QLineEdit *m_text;
    QComboBox *m_toneList = nullptr;
    QComboBox *m_twoChoiceList = nullptr;
    QComboBox *m_threeChoiceList = nullptr;
    CellEditRules::Editor m_open = CellEditRules::Editor::None;
    GridCell m_cell;
};
