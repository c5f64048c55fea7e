/*
 * Builds the MDI sub-window around the channel grid and connects the grid's signals to the objects
 * that answer them: the cell editors for gestures on a cell, the list tools for clearing, drops
 * and the context menu. The clipboard commands are passed on to their own helper, and the buttons
 * run a single channel command on the current row. runListTool and the buttons finish an open cell
 * edit before they act. Closing the window only hides it, so the grid and its helpers live on
 * until the window itself is destroyed.
 */
#include "gui/channels/channel_window.h"

#include "gui/channels/cell_editors.h"
#include "gui/channels/channel_grid_model.h"
#include "gui/channels/channel_grid_view.h"
#include "gui/channels/channel_list_tools.h"
#include "gui/channels/find_bar.h"
#include "gui/channels/grid_clipboard.h"
#include "gui/widgets/sub_window_fit.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/preferences/settings_keys.h"
#include "model/texts/channel_window_text_ids.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

} // namespace

ChannelWindow::ChannelWindow(Workspace &workspace, UiServices &ui, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_workspace(workspace)
    , m_model(new ChannelGridModel(workspace, this))
{
    setObjectName(u"ChannelWindow"_qs);
    // closeEvent hides the window and it is shown again later, so a close must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Has to come before the helpers, which take the grid and the find bar that buildContent
    // creates. The model it needs is ready from the initialiser list.
    setWidget(buildContent());
    m_editors = new CellEditors(workspace, *m_grid, ui, this);
    connect(m_editors, &CellEditors::statusMessage, this, &ChannelWindow::statusMessage);
    m_clipboard = new GridClipboard(workspace, *m_grid, ui, this);
    m_listTools = new ChannelListTools(workspace, ui, *m_grid, *m_findBar, *this, this);
    connect(m_listTools, &ChannelListTools::statusMessage, this, &ChannelWindow::statusMessage);
    // Goes through runListTool, not straight to the tools, so that the Delete key also finishes an
    // open edit first.
    connect(
        m_grid, &ChannelGridView::clearRequested, this, [this] { runListTool(ListTool::Clear); });
    connect(m_grid, &ChannelGridView::channelsDropped, m_listTools, &ChannelListTools::moveDropped);
    connect(m_grid, &QWidget::customContextMenuRequested, m_listTools,
        &ChannelListTools::showContextMenu);
    connect(m_findBar, &FindBar::closed, this, &ChannelWindow::focusGrid);
    connect(m_grid, &ChannelGridView::enterPressed, m_editors, &CellEditors::openForEnter);
    connect(m_grid, &ChannelGridView::characterTyped, m_editors, &CellEditors::openForKey);
    connect(m_grid, &ChannelGridView::cellReleased, m_editors, &CellEditors::openForClick);
    connect(this, &QMdiSubWindow::windowStateChanged, this, &ChannelWindow::followActivation);
    connect(&workspace, &Workspace::languageChanged, this, &ChannelWindow::setGridTexts);
    // A GridCell's row is the channel number, so this is channel 1, not the second row.
    m_grid->setCurrentCell({1, 1});
    // The buttons have no text until this call; languageChanged repeats it for a new language.
    setGridTexts();
}

// The sub-window tells of its last state change (active no more) from its own destructor, when
// this window's part is gone already.
ChannelWindow::~ChannelWindow()
{
    disconnect(this, &QMdiSubWindow::windowStateChanged, this, &ChannelWindow::followActivation);
}

QWidget *ChannelWindow::buildContent()
{
    m_content = new QWidget(this);
    m_content->setObjectName(u"gridAndButtons"_qs);
    m_content->installEventFilter(this);
    m_grid = new ChannelGridView(m_content);
    m_grid->setModel(m_model);
    m_moveUp = makeButton(m_content, &ChannelEdits::moveUp, Qt::CTRL | Qt::SHIFT | Qt::Key_Up);
    m_moveDown
        = makeButton(m_content, &ChannelEdits::moveDown, Qt::CTRL | Qt::SHIFT | Qt::Key_Down);
    m_delete = makeButton(m_content, &ChannelEdits::deleteChannel, Qt::CTRL | Qt::Key_Delete);
    // The filter sees a mouse press before the button does, so the memory map gesture can be taken
    // out of its hands.
    m_delete->installEventFilter(this);
    m_findBar = new FindBar(m_workspace, m_content);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_moveUp, m_moveDown, m_delete})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 6);
    // The stretch of 1 gives all spare height to the grid.
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_findBar);
    layout->addLayout(buttons);
    // The outer layout has no side margins, so that the grid reaches the window's edges; the
    // buttons get their own.
    buttons->setContentsMargins(8, 0, 8, 0);
    return m_content;
}

// The key works wherever the focus is inside the window, an open cell editor included.
QPushButton *ChannelWindow::makeButton(
    QWidget *parent, int (ChannelEdits::*command)(int), const QKeySequence &key)
{
    auto *button = new QPushButton(parent);
    constexpr int MinimumButtonWidth = 65;
    button->setMinimumWidth(MinimumButtonWidth);
    // A click does not take the focus, so it stays in the grid or an open editor until reorder
    // runs.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, [this, command] { reorder(command); });
    auto *shortcut = new QAction(button);
    shortcut->setShortcut(key);
    shortcut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QAction::triggered, this, [this, command] { reorder(command); });
    // The button owns the action, but a shortcut of this context counts for the widget it is added
    // to and that widget's children. Added to the button alone, the key would work only with the
    // focus on the button.
    parent->addAction(shortcut);
    return button;
}

void ChannelWindow::finishCellEdit()
{
    m_editors->finishCellEdit();
}

// The find bar keeps the keyboard while it is open and has it.
void ChannelWindow::focusGrid()
{
    // The top-level window remembers its focus widget even while another application is active, so
    // the check holds then too.
    const QWidget *focused = window()->focusWidget();
    if (m_findBar->isVisible() && focused && m_findBar->isAncestorOf(focused))
        return;
    if (isVisible())
        m_grid->setFocus(Qt::OtherFocusReason);
}

void ChannelWindow::copy()
{
    m_clipboard->copy();
}

void ChannelWindow::cut()
{
    m_clipboard->cut();
}

void ChannelWindow::paste()
{
    m_clipboard->paste();
}

void ChannelWindow::selectAll()
{
    m_clipboard->selectAll();
}

void ChannelWindow::runListTool(ListTool tool)
{
    m_editors->finishCellEdit();
    m_listTools->runTool(tool);
}

void ChannelWindow::setGridTexts()
{
    m_findBar->setInterfaceTexts();
    setWindowTitle(m_workspace.loadText(TextId::ChannelWindowCaption));
    // Copies the title, so it must follow setWindowTitle.
    m_grid->setAccessibleName(windowTitle());
    m_moveUp->setText(m_workspace.loadText(TextId::MoveChannelUp));
    m_moveDown->setText(m_workspace.loadText(TextId::MoveChannelDown));
    m_delete->setText(m_workspace.loadText(TextId::DeleteChannel));
    // The channel numbers are the grid's row header, so their caption has no column header to
    // stand in and goes into the corner.
    m_grid->setCornerText(m_model->headerData(ChannelColumn::Number, Qt::Horizontal).toString());
}

void ChannelWindow::setWindowShown(bool shown)
{
    if (!shown) {
        hide();
        return;
    }
    show();
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
    // Comes after the activation, which can itself move the focus to another child.
    m_grid->setFocus(Qt::OtherFocusReason);
}

// The first time it shows inside the MDI area, the window takes the size that shows every
// column and 28 rows, as far as the area allows. Later it keeps inside the area when the area
// shrinks, as when the Chinese menu and toolbar grow taller.
void ChannelWindow::showEvent(QShowEvent *event)
{
    QMdiSubWindow::showEvent(event);
    // Shown outside an MDI area, the window leaves m_sized false, and the sizing waits for a later
    // show inside one.
    if (m_sized || !mdiArea())
        return;
    m_sized = true;
    // The sub-windows lie on the viewport, so its resize events tell how much room there is.
    // m_sized keeps this to a single installation.
    mdiArea()->viewport()->installEventFilter(this);
    fitIntoArea(*this, sizeHint());
}

void ChannelWindow::closeEvent(QCloseEvent *event)
{
    finishCellEdit();
    // The ignored event keeps the window open for Qt, and hide() takes it off the screen.
    // setWindowShown(false) hides it too, but without closedByUser.
    event->ignore();
    hide();
    emit closedByUser();
}

void ChannelWindow::followActivation(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    // Only the step from active to inactive counts; maximising an active window, for example,
    // leaves the editor open.
    if (oldState.testFlag(Qt::WindowActive) && !newState.testFlag(Qt::WindowActive))
        finishCellEdit();
}

bool ChannelWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the press from the button, so no click follows and no channel is
    // deleted.
    if (watched == m_delete && isMemoryMapGesture(event)) {
        finishCellEdit();
        emit memoryMapRequested();
        return true;
    }
    // Passes the present size, not the size hint, so a size chosen by the user is the starting
    // point. A maximised window is left to the area, which sizes it itself.
    if (mdiArea() && watched == mdiArea()->viewport() && event->type() == QEvent::Resize
        && !isMaximized())
        fitIntoArea(*this, size());
    // A click on the window's empty area closes an open editor.
    if (watched == m_content && event->type() == QEvent::MouseButtonPress)
        finishCellEdit();
    return QMdiSubWindow::eventFilter(watched, event);
}

bool ChannelWindow::isMemoryMapGesture(QEvent *event) const
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // The setting is read anew at each press, so a changed gesture works without reopening the
    // window.
    const MouseGesture gesture
        = MouseGesture::fromText(QSettings().value(SettingsKeys::MemoryMapGesture).toString(),
            SettingsKeys::DefaultMemoryMapGesture);
    return gesture.matches(mouse->button(), mouse->modifiers());
}

// The highlighted cell follows the moved channel, so that the next CH Up or CH Down moves the
// channel the user sees selected; the grid keeps the keyboard.
void ChannelWindow::reorder(int (ChannelEdits::*command)(int))
{
    // Finished first, so that the current cell is read and the command run with no editor open.
    finishCellEdit();
    const GridCell cell = m_grid->currentCell();
    ChannelEdits edits(m_workspace);
    // The command returns the channel to highlight next: if CH Up on channel 5 returns 4, the
    // highlight goes to channel 4 in the same column.
    const int row = (edits.*command)(cell.row);
    m_grid->setCurrentCell({row, cell.column});
    m_grid->setFocus(Qt::OtherFocusReason);
}
