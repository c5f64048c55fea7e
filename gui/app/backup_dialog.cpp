#include "gui/app/backup_dialog.h"

#include "gui/widgets/screen_fit.h"
#include "model/edits/workspace.h"
#include "model/image/radio_model.h"
#include "model/texts/app_window_text_ids.h"
#include "model/texts/text_ids.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PathRole = Qt::UserRole;

// The band of the model the backup records, as the model dialog shows it.
QString modelText(int model)
{
    return model >= 0 && model < RadioModel::Count ? RadioModel::bandText(model)
                                                   : QStringLiteral("-");
}

} // namespace

BackupDialog::BackupDialog(const Workspace &workspace, const BackupStore &store, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(workspace.loadText(TextId::OpenBackupCaption));
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({workspace.loadText(TextId::BackupDateColumn),
        workspace.loadText(TextId::BackupTimeColumn), workspace.loadText(TextId::Model)});
    m_list->setAccessibleName(workspace.loadText(TextId::OpenBackupCaption));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Three backups at the least, on a small screen; more scroll.
    m_list->setMinimumSize(420, 4 * m_list->fontMetrics().height());
    for (const BackupStore::Entry &entry : store.list()) {
        auto *item = new QTreeWidgetItem(m_list,
            {entry.when.toString(QStringLiteral("yyyy-MM-dd")),
                entry.when.toString(QStringLiteral("HH:mm:ss")), modelText(entry.model)});
        item->setData(0, PathRole, entry.path);
    }
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok
        = buttons->addButton(workspace.loadText(TextId::OkButton), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    ok->setEnabled(m_list->topLevelItemCount() > 0);
    buttons->addButton(workspace.loadText(TextId::CancelButton), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);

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

QString BackupDialog::selectedPath() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    return item ? item->data(0, PathRole).toString() : QString();
}

QString BackupDialog::choose(const Workspace &workspace, const BackupStore &store, QWidget *parent)
{
    BackupDialog dialog(workspace, store, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedPath() : QString();
}
