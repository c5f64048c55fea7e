#include "gui/channels/cell_editors.h"

#include "gui/channels/channel_grid_view.h"
#include "gui/widgets/focus_inside_window.h"
#include "gui/widgets/ui_services.h"
#include "model/channels/channel_columns.h"
#include "model/channels/channel_format.h"
#include "model/edits/cell_navigation.h"
#include "model/edits/workspace.h"
#include "model/texts/channel_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

using Editor = CellEditRules::Editor;

namespace {

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Text dragged onto the text editor, or pasted with the middle button, would pass by its key
// filter.
bool isTextNotTyped(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent *>(event)->button() == Qt::MiddleButton;
    default:
        return false;
    }
}

} // namespace

CellEditors::CellEditors(
    Workspace &workspace, ChannelGridView &view, UiServices &ui, QWidget *dialogParent)
    : QObject(&view)
    , m_workspace(workspace)
    , m_view(view)
    , m_ui(ui)
    , m_dialogParent(dialogParent)
    , m_rules(workspace)
{
    QWidget *viewport = view.viewport();
    m_text = new QLineEdit(viewport);
    m_text->setObjectName(u"cellText"_qs);
    m_text->setFrame(false);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    m_text->hide();
    m_text->installEventFilter(this);
}

// A list is made when it first opens: a window that shows the channels before any list is
// opened does not carry three combo boxes and the tone list's names.
QComboBox *CellEditors::madeList(Editor editor)
{
    QComboBox *&list = editor == Editor::ToneList ? m_toneList
        : editor == Editor::TwoChoiceList         ? m_twoChoiceList
                                                  : m_threeChoiceList;
    if (list)
        return list;
    list = new QComboBox(m_view.viewport());
    list->setObjectName(editor == Editor::ToneList ? u"toneList"_qs
            : editor == Editor::TwoChoiceList      ? u"twoChoiceList"_qs
                                                   : u"threeChoiceList"_qs);
    list->setMaxVisibleItems(16);
    list->hide();
    list->installEventFilter(this);
    if (editor == Editor::ToneList)
        list->addItems(m_workspace.tones().names());
    return list;
}

// Null for Text and None, so callers deal with those two first.
QComboBox *CellEditors::list(Editor editor) const
{
    switch (editor) {
    case Editor::ToneList:
        return m_toneList;
    case Editor::TwoChoiceList:
        return m_twoChoiceList;
    case Editor::ThreeChoiceList:
        return m_threeChoiceList;
    default:
        return nullptr;
    }
}

QWidget *CellEditors::widgetOf(Editor editor) const
{
    if (editor == Editor::Text)
        return m_text;
    return list(editor);
}

void CellEditors::openForEnter()
{
    if (const auto cell = m_rules.cellForGridEnter(m_view.currentCell())) {
        moveTo(*cell);
        openCellEditor();
    }
}

void CellEditors::openForKey(QChar key)
{
    // The rules may choose another cell than the current one, and the text to start with. A key
    // that opens no editor gives an empty result and is ignored.
    if (const auto opening = m_rules.openingForGridKey(m_view.currentCell(), key)) {
        moveTo(opening->cell);
        openCellEditor(opening->typed);
    }
}

void CellEditors::openForClick(GridCell cell)
{
    moveTo(m_rules.cellForClick(cell));
    openCellEditor();
}

void CellEditors::openCellEditor(const QString &typed)
{
    close(false);
    const GridCell cell = m_view.currentCell();
    const Editor editor = m_rules.editorAt(cell);
    if (editor == Editor::None)
        return;
    m_cell = cell;
    const QString cellText = m_rules.cellText(cell);
    QWidget *widget = m_text;
    if (editor == Editor::Text) {
        m_text->setMaxLength(CellEditRules::maxLength(cell.column));
        m_text->setText(typed.isNull() ? cellText : typed);
    } else {
        QComboBox *box = madeList(editor);
        fillList(box);
        box->setCurrentIndex(m_rules.listSelection(cell.column, cellText));
        widget = box;
    }
    place(widget, editor != Editor::Text);
    m_open = editor;
    widget->show();
    focusInsideWindow(widget);
    if (editor == Editor::Text && typed.isNull())
        m_text->selectAll();
    else if (editor == Editor::Text)
        m_text->end(false);
}

// The tone list keeps its 313 names and only renames "None" for the current language; the
// choice lists take the words of their column.
void CellEditors::fillList(QComboBox *box)
{
    if (box == m_toneList) {
        box->setItemText(0, m_workspace.tones().name(0));
        return;
    }
    // Uses the column of m_cell, so openCellEditor has to set that first.
    box->clear();
    box->addItems(m_rules.listItems(m_cell.column));
}

void CellEditors::place(QWidget *editor, bool list)
{
    // Grid rows count from 1 and model rows from 0, so row 5 is model row 4; columns are the same
    // in both.
    const QModelIndex index = m_view.model()->index(m_cell.row - 1, m_cell.column);
    // Scrolling moves the cell, so it has to happen before the rectangle is read.
    m_view.scrollTo(index);
    const QRect cell = m_view.visualRect(index);
    // For a cell of 80 by 20 pixels a list becomes 82 by 21 and overlaps the edges, while the text
    // box becomes 78 by 18 and stays inside them.
    editor->setGeometry(list ? cell.adjusted(-1, -1, 1, 0) : cell.adjusted(1, 1, -1, -1));
}

void CellEditors::finishCellEdit()
{
    if (isOpen())
        close(true);
}

// The editor is hidden before its text is validated, so that a message box, or the focus
// moving away while it hides, cannot validate it twice.
void CellEditors::close(bool focusGrid)
{
    const Editor editor = m_open;
    if (editor == Editor::None)
        return;
    m_open = Editor::None;
    QWidget *widget = widgetOf(editor);
    const QString text = editor == Editor::Text ? m_text->text() : list(editor)->currentText();
    if (focusGrid)
        focusInsideWindow(&m_view);
    widget->hide();
    validate(editor, text);
}

void CellEditors::validate(Editor editor, const QString &text)
{
    if (editor == Editor::Text) {
        const CellEditRules::Verdict verdict = m_rules.validateText(m_cell, text);
        if (verdict == CellEditRules::Verdict::OutOfRange)
            warn(TextId::FrequencyIsOutOfRange);
        if (verdict == CellEditRules::Verdict::TxMoved) {
            const ChannelFormat words(m_workspace.texts(), m_workspace.state().language);
            emit statusMessage(
                m_workspace.loadText(TextId::TxMovedToRaster)
                    .arg(words.text(m_workspace.channel(m_cell.row), ChannelColumn::Tx)));
        }
    } else if (m_rules.validateList(m_cell, text) == CellEditRules::Verdict::RefusedUserTone) {
        warn(TextId::NonstandardToneInvalid);
    }
}

void CellEditors::warn(int textId)
{
    m_ui.inform(m_dialogParent, UiServices::Icon::Warning, m_workspace.loadText(textId), textId);
}

void CellEditors::escape()
{
    m_open = Editor::None;
    focusInsideWindow(&m_view);
    m_text->hide();
}

void CellEditors::enter()
{
    const Editor editor = m_open;
    const GridCell cell = m_cell;
    close(true);
    moveTo(editor == Editor::Text ? CellNavigation::afterTextEnter(cell)
                                  : CellNavigation::afterListEnter(cell));
}

void CellEditors::moveTo(GridCell cell)
{
    m_view.setCurrentCell(cell);
}

bool CellEditors::eventFilter(QObject *watched, QEvent *event)
{
    if (m_open == Editor::None || watched != widgetOf(m_open))
        return false;
    if (watched == m_text && isTextNotTyped(event))
        return true;
    if (watched == m_text && event->type() == QEvent::InputMethod) {
        insertTaken(static_cast<QInputMethodEvent *>(event)->commitString());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_text)
            return filterTextKey(key);
        // For a list only Enter is handled here; its other keys go to the combo box.
        if (isEnter(key)) {
            enter();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Opening a list's popup or switching to another application is not leaving the
        // editor.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            close(false);
    }
    return false;
}

// Characters outside the column's set are dropped (a name letter is taken upper-case);
// editing and caret keys work as in any text box. Pasting is refused like any other text
// that did not pass the filter.
bool CellEditors::filterTextKey(QKeyEvent *event)
{
    if (isEnter(event)) {
        enter();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        escape();
        return true;
    }
    if (event->matches(QKeySequence::Paste))
        return true;
    const QString text = event->text();
    const bool command
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Caret keys have no text and Backspace gives a control character, so they go on to the line
    // edit.
    if (command || text.size() != 1 || !text[0].isPrint())
        return false;
    // There are three outcomes. An unchanged character is left to the line edit, which types it. A
    // changed one, such as a name's "a" taken as "A", is inserted here and the key consumed. A
    // null one is consumed with nothing inserted.
    const QChar taken = CellEditRules::textEditorKey(m_cell.column, text[0]);
    if (taken != text[0] && !taken.isNull())
        m_text->insert(QString(taken));
    return taken != text[0];
}

// What an input method commits is taken character by character, as if typed; its composing
// text is not shown, since most of it could not stay.
void CellEditors::insertTaken(const QString &text)
{
    for (QChar c : text) {
        const QChar taken = CellEditRules::textEditorKey(m_cell.column, c);
        if (!taken.isNull())
            m_text->insert(QString(taken));
    }
}
