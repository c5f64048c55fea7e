/*
 * Joins the channel grid, its cell editors and three buttons to the table model, and decides when
 * the table's rows go into the image. Grid signals open the editors, and each change of the
 * current cell is copied to the workspace's gridRow and gridCol, from which the table's row
 * commands take their row. Closing the window, losing activation and the memory map gesture run
 * saveChData, which first ends an open editor. refreshChannel goes the other way, from image to
 * table, and replaces rows not yet saved.
 */
#include "channels/channel_form.h"

#include "app/settings_keys.h"
#include "channels/cell_editors.h"
#include "channels/channel_grid_view.h"
#include "channels/channel_table.h"
#include "core/workspace.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr int CaptionTextId = 1100;
constexpr int ChUpTextId = 1400;
constexpr int ChDownTextId = 1401;
constexpr int ChDelTextId = 1402;

} // namespace

ChannelForm::ChannelForm(Workspace &workspace, UiServices &ui, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_workspace(workspace)
    , m_table(new ChannelTable(workspace, this))
{
    setObjectName(u"ChannelForm"_qs);
    // The same object is hidden and shown again, so a close must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWidget(buildContent());
    m_editors = new CellEditors(*m_table, *m_grid, ui, this);
    connect(m_grid, &ChannelGridView::enterPressed, m_editors, &CellEditors::openForEnter);
    connect(m_grid, &ChannelGridView::characterTyped, m_editors, &CellEditors::openForKey);
    connect(m_grid, &ChannelGridView::cellReleased, m_editors, &CellEditors::openForClick);
    // The view gets this selection model when buildContent sets the table on it, so the connection
    // has to come after that. Without a current cell both values become -1, and the table's row
    // commands then do nothing.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) {
            m_workspace.state().gridRow = current.row();
            m_workspace.state().gridCol = current.column();
        });
    connect(this, &QMdiSubWindow::windowStateChanged, this, &ChannelForm::followActivation);
    // Comes after the connection above, so that the starting cell reaches gridRow and gridCol too.
    m_grid->setCurrentCell({1, 1});
    refreshChannel();
}

ChannelForm::~ChannelForm() = default;

QWidget *ChannelForm::buildContent()
{
    m_content = new QWidget(this);
    m_content->setObjectName(u"Picture1"_qs);
    m_content->installEventFilter(this);
    m_grid = new ChannelGridView(m_content);
    m_grid->setModel(m_table);
    m_chUp = makeButton(m_content, &ChannelForm::chUp);
    m_chDown = makeButton(m_content, &ChannelForm::chDown);
    m_chDel = makeButton(m_content, &ChannelForm::chDel);
    // The filter sees a press before the button does, so the gesture can be taken without a click
    // on CH Del.
    m_chDel->installEventFilter(this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_chUp, m_chDown, m_chDel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    buttons->setContentsMargins(8, 0, 8, 0);
    return m_content;
}

QPushButton *ChannelForm::makeButton(QWidget *parent, void (ChannelForm::*run)())
{
    auto *button = new QPushButton(parent);
    button->setMinimumWidth(975 / ChannelGridView::TwipsPerPixel);
    connect(button, &QPushButton::clicked, this, run);
    return button;
}

void ChannelForm::transferFocus()
{
    m_editors->transferFocus();
}

void ChannelForm::saveChData()
{
    transferFocus();
    m_table->saveChData();
}

void ChannelForm::refreshChannel()
{
    setGridTexts();
    m_table->fillGridFromImage();
}

void ChannelForm::setGridTexts()
{
    setWindowTitle(m_workspace.loadText(CaptionTextId));
    m_chUp->setText(m_workspace.loadText(ChUpTextId));
    m_chDown->setText(m_workspace.loadText(ChDownTextId));
    m_chDel->setText(m_workspace.loadText(ChDelTextId));
    m_table->setGridTexts();
    // The corner is cell (0, 0) of the table, so it is read only after the table has loaded its
    // own texts.
    m_grid->setCornerText(m_table->text(0, 0));
}

void ChannelForm::setWindowShown(bool shown)
{
    // hide() sends no close event, so closedByUser is not emitted on this path.
    if (!shown) {
        hide();
        return;
    }
    show();
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
    m_grid->setFocus(Qt::OtherFocusReason);
}

// The first time it shows inside the MDI area, the window takes the size that shows every
// column and 28 rows, as far as the area allows.
void ChannelForm::showEvent(QShowEvent *event)
{
    QMdiSubWindow::showEvent(event);
    if (m_sized || !mdiArea())
        return;
    // Set only once the window is in an area, so an earlier show elsewhere does not use up the
    // sizing, and later shows keep the user's size. A hint of 1000 x 700 in an 800 x 900 viewport
    // gives 800 x 700.
    m_sized = true;
    resize(sizeHint().boundedTo(mdiArea()->viewport()->size()));
}

void ChannelForm::closeEvent(QCloseEvent *event)
{
    saveChData();
    // Ignoring the event stops Qt's own close; the window is hidden instead, and the signal goes
    // out after the commit.
    event->ignore();
    hide();
    emit closedByUser();
}

void ChannelForm::followActivation(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    // Only the step from active to inactive commits; maximizing a window that stays active does
    // not.
    if (oldState.testFlag(Qt::WindowActive) && !newState.testFlag(Qt::WindowActive))
        saveChData();
}

bool ChannelForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_chDel && isMemoryMapGesture(event)) {
        // The commit comes before the signal, so that the receiver finds the current rows in the
        // image. Returning true keeps the press from the button, which therefore deletes nothing.
        saveChData();
        emit memoryMapRequested();
        return true;
    }
    // A click on the window's empty area closes an open editor.
    if (watched == m_content && event->type() == QEvent::MouseButtonPress)
        transferFocus();
    return QMdiSubWindow::eventFilter(watched, event);
}

bool ChannelForm::isMemoryMapGesture(QEvent *event) const
{
    // Filters get events of every type, so this test must come before the cast. The setting is
    // read at each press, so a changed gesture works at once.
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const MouseGesture gesture
        = MouseGesture::fromText(QSettings().value(SettingsKeys::MemoryMapGesture).toString(),
            SettingsKeys::DefaultMemoryMapGesture);
    return gesture.matches(mouse->button(), mouse->modifiers());
}

// The move changes only the table; the image gets the new order at the next saveChData.
void ChannelForm::chUp()
{
    reorder(&ChannelTable::chUp);
}

void ChannelForm::chDown()
{
    reorder(&ChannelTable::chDown);
}

void ChannelForm::chDel()
{
    reorder(&ChannelTable::chDel);
}

// The highlighted cell follows the moved channel, so that the next CH Up or CH Down moves the
// channel the user sees selected; the grid keeps the keyboard.
void ChannelForm::reorder(void (ChannelTable::*command)())
{
    transferFocus();
    // The command changes gridRow but not the view's current cell, which is set afterwards. From
    // row 5, column 3, CH Up makes gridRow 4 and the cell (4, 3) current.
    const int column = m_workspace.state().gridCol;
    (m_table->*command)();
    m_grid->setCurrentCell({m_workspace.state().gridRow, column});
    m_grid->setFocus(Qt::OtherFocusReason);
}

ChannelFrequencyTexts ChannelForm::frequencyTexts() const
{
    return ChannelFrequencyTexts::fromTable(*m_table);
}
