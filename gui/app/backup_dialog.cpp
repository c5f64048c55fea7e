/*
 * Fills a list with one row per stored backup and lets the user open or restore one. Each row
 * carries its file path and whether it may be restored as item data, so the dialog needs no second
 * lookup in the store. The buttons and a double click record an action and then accept; choose()
 * runs the dialog and pairs that action with the current row's path. A cancelled dialog yields an
 * empty Choice.
 */
#include "gui/app/backup_dialog.h"

#include "gui/widgets/screen_fit.h"
#include "model/edits/workspace.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Both roles are stored on column 0 and must be read from there: the other columns hold only text.
constexpr int PathRole = Qt::UserRole;
constexpr int RestorableRole = Qt::UserRole + 1;

QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// A backup taken before a write holds what the radio held before it: the one to write back.
bool restorable(BackupRecord::Reason reason)
{
    return reason == BackupRecord::Reason::BeforeWrite
        || reason == BackupRecord::Reason::BeforeRestore;
}

} // namespace

BackupDialog::BackupDialog(const Workspace &workspace, const BackupStore &store, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(workspace.loadText(TextId::OpenBackupCaption));
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({workspace.loadText(TextId::BackupDateColumn),
        workspace.loadText(TextId::BackupTimeColumn),
        workspace.loadText(TextId::BackupReasonColumn),
        workspace.loadText(TextId::BackupBandColumn), workspace.loadText(TextId::BackupPortColumn),
        workspace.loadText(TextId::BackupCableColumn)});
    m_list->setAccessibleName(workspace.loadText(TextId::OpenBackupCaption));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Each column as wide as its title and values; a stretched last one could be narrower.
    m_list->header()->setStretchLastSection(false);
    // Three backups at the least, on a small screen; more scroll.
    m_list->setMinimumSize(420, 4 * m_list->fontMetrics().height());
    for (const BackupStore::Entry &entry : store.list()) {
        const BackupRecord &record = entry.record;
        // Passing the list as parent appends the row, so rows stay in the order store.list() gives
        // them.
        auto *item = new QTreeWidgetItem(m_list,
            {entry.when.toString(QStringLiteral("yyyy-MM-dd")),
                entry.when.toString(QStringLiteral("HH:mm:ss")),
                workspace.loadText(BackupRecord::reasonTextId(record.reason)), record.bandText(),
                orDash(record.port), orDash(record.usbSerial)});
        item->setData(0, PathRole, entry.path);
        item->setData(0, RestorableRole, restorable(record.reason));
    }
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    widenToColumns();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *open
        = buttons->addButton(workspace.loadText(TextId::OkButton), QDialogButtonBox::AcceptRole);
    open->setDefault(true);
    open->setEnabled(m_list->topLevelItemCount() > 0);
    // ActionRole makes the box emit neither accepted() nor rejected(), so the button closes the
    // dialog through its own clicked() connection below.
    m_restore = buttons->addButton(
        workspace.loadText(TextId::RestoreButton), QDialogButtonBox::ActionRole);
    buttons->addButton(workspace.loadText(TextId::CancelButton), QDialogButtonBox::RejectRole);
    connect(open, &QPushButton::clicked, this, [this] {
        m_action = Action::Open;
        accept();
    });
    connect(m_restore, &QPushButton::clicked, this, [this] {
        m_action = Action::Restore;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        m_action = Action::Open;
        accept();
    });
    connect(m_list, &QTreeWidget::currentItemChanged, this, &BackupDialog::updateRestore);
    // The first row was selected before this signal was connected, so the button needs one update
    // by hand.
    updateRestore();

    auto *layout = new QVBoxLayout(this);
    if (m_list->topLevelItemCount() == 0) {
        auto *empty = new QLabel(workspace.loadText(TextId::NoBackups), this);
        empty->setWordWrap(true);
        layout->addWidget(empty);
    }
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    keepOnScreen(*this);
}

// Wide enough to show every column at once where the screen has room; on a narrow screen the
// list scrolls sideways.
void BackupDialog::widenToColumns()
{
    // Measured after the rows are in, as the widths come from their contents. With columns of 600
    // pixels, a frame of 1 and a scroll bar of 16, the list asks for 600 + 2 + 16 = 618; a screen
    // 1920 wide allows 1440, so it gets 618, while one 800 wide caps it at 600. This replaces the
    // minimum width of 420 set earlier.
    m_list->header()->resizeSections(QHeaderView::ResizeToContents);
    const int columns = m_list->header()->length() + 2 * m_list->frameWidth()
        + m_list->verticalScrollBar()->sizeHint().width();
    // The dialog is not shown yet, so the parent's screen stands for the one it will open on.
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    m_list->setMinimumWidth(std::min(columns, screen->availableGeometry().width() * 3 / 4));
}

void BackupDialog::updateRestore()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // With an empty list there is no current item, and the button stays disabled.
    m_restore->setEnabled(item && item->data(0, RestorableRole).toBool());
}

QString BackupDialog::selectedPath() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    return item ? item->data(0, PathRole).toString() : QString();
}

BackupDialog::Choice BackupDialog::choose(
    const Workspace &workspace, const BackupStore &store, QWidget *parent)
{
    BackupDialog dialog(workspace, store, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {dialog.action(), dialog.selectedPath()};
}
