#include "gui/compare/compare_window.h"

#include "gui/compare/compare_cell_delegate.h"
#include "gui/compare/compare_rows_model.h"
#include "model/edits/channel_edits.h"
#include "model/edits/workspace.h"
#include "model/settings/settings_edits.h"
#include "model/settings/settings_script.h"
#include "model/texts/compare_window_text_ids.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The section a settings list item stands for, kept on the section's own item.
constexpr int SectionRole = Qt::UserRole;

} // namespace

CompareWindow::CompareWindow(
    Workspace &workspace, const MemoryImage &other, const QString &otherName, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_workspace(workspace)
    , m_other(std::make_unique<Workspace>())
    , m_otherName(otherName)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(u"compareWindow"_qs);
    m_other->setLanguage(workspace.state().language);
    m_other->replaceImage(other, Workspace::Replacement::Clean);
    m_rows = new CompareRowsModel(m_workspace, *m_other, this);
    setWidget(buildContent());
    setTexts();
    // The model compared the two radios as it was made.
    showComparison();
    connect(&m_workspace, &Workspace::imageChanged, this, &CompareWindow::refresh);
    connect(&m_workspace, &Workspace::languageChanged, this, [this] {
        m_other->setLanguage(m_workspace.state().language);
        setTexts();
        refresh();
    });
    resize(1000, 640);
}

CompareWindow::~CompareWindow() = default;

QWidget *CompareWindow::buildContent()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *headings = new QHBoxLayout;
    m_thisHeading = new QLabel;
    m_otherHeading = new QLabel;
    headings->addWidget(m_thisHeading, 1);
    headings->addWidget(m_otherHeading, 1);
    layout->addLayout(headings);

    m_table = new QTableView;
    m_table->setObjectName(u"compareChannels"_qs);
    m_table->setModel(m_rows);
    m_table->setItemDelegate(new CompareCellDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    sizeColumns();
    layout->addWidget(m_table, 3);

    auto *tools = new QHBoxLayout;
    m_hideUnchanged = new QCheckBox;
    m_hideUnchanged->setObjectName(u"hideUnchanged"_qs);
    m_hideUnchanged->setChecked(true);
    connect(m_hideUnchanged, &QCheckBox::toggled, this, &CompareWindow::foldRows);
    m_previous = new QPushButton;
    m_previous->setObjectName(u"previousDifference"_qs);
    m_next = new QPushButton;
    m_next->setObjectName(u"nextDifference"_qs);
    m_copyChannels = new QPushButton;
    m_copyChannels->setObjectName(u"copyChannels"_qs);
    connect(m_previous, &QPushButton::clicked, this, [this] { goToDifference(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { goToDifference(1); });
    connect(m_copyChannels, &QPushButton::clicked, this, &CompareWindow::copyChannels);
    // The note of what marks a difference has a line of its own under the channels: beside the
    // buttons it cut them short in the longer languages.
    m_markNote = new QLabel;
    m_markNote->setWordWrap(true);
    layout->addWidget(m_markNote);
    tools->addWidget(m_hideUnchanged);
    tools->addStretch(1);
    tools->addWidget(m_previous);
    tools->addWidget(m_next);
    tools->addWidget(m_copyChannels);
    layout->addLayout(tools);

    // F8 and Shift+F8 anywhere in the window, as in other tools that step through differences.
    auto *next = new QAction(this);
    next->setShortcut(Qt::Key_F8);
    next->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QAction::triggered, this, [this] { goToDifference(1); });
    auto *previous = new QAction(this);
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    previous->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QAction::triggered, this, [this] { goToDifference(-1); });
    content->addActions({next, previous});

    m_settingsHeading = new QLabel;
    layout->addWidget(m_settingsHeading);
    m_settings = new QTreeWidget;
    m_settings->setObjectName(u"compareSettings"_qs);
    m_settings->setColumnCount(3);
    m_settings->setRootIsDecorated(true);
    // Each column as wide as its heading and values, so that no heading is cut short.
    m_settings->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_settings, 2);
    m_settingsHeading->setBuddy(m_settings);

    auto *bottom = new QHBoxLayout;
    m_summary = new QLabel;
    m_copySection = new QPushButton;
    m_copySection->setObjectName(u"copySection"_qs);
    connect(m_copySection, &QPushButton::clicked, this, &CompareWindow::copySection);
    connect(m_settings, &QTreeWidget::currentItemChanged, this, [this] {
        const QTreeWidgetItem *item = m_settings->currentItem();
        const QTreeWidgetItem *section = item && item->parent() ? item->parent() : item;
        m_copySection->setEnabled(section
            && section->data(0, SectionRole).toInt()
                != static_cast<int>(RadioComparison::Section::StoredBytes));
    });
    bottom->addWidget(m_summary, 1);
    bottom->addWidget(m_copySection);
    layout->addLayout(bottom);
    return content;
}

void CompareWindow::setTexts()
{
    const auto text = [this](int id) {
        return m_workspace.loadText(id);
    };
    setWindowTitle(text(TextId::CompareWindowTitle).arg(m_otherName));
    m_thisHeading->setText(text(TextId::CompareThisSide));
    m_otherHeading->setText(text(TextId::CompareOtherSide) + u": "_qs + m_otherName);
    m_table->setAccessibleName(text(TextId::ChannelsSideBySide));
    m_markNote->setText(text(TextId::ChangedMarkNote));
    m_hideUnchanged->setText(text(TextId::HideUnchanged));
    m_previous->setText(text(TextId::PreviousDifference));
    m_next->setText(text(TextId::NextDifference));
    m_copyChannels->setText(text(TextId::CopyChannelsHere));
    m_copySection->setText(text(TextId::CopySectionHere));
    m_settingsHeading->setText(text(TextId::SettingsThatDiffer));
    m_settings->setAccessibleName(text(TextId::SettingsThatDiffer));
    m_settings->setHeaderLabels({text(TextId::SettingColumn), text(TextId::CompareThisSide),
        text(TextId::CompareOtherSide)});
    const QList<QAbstractButton *> buttons {
        m_hideUnchanged, m_previous, m_next, m_copyChannels, m_copySection};
    for (QAbstractButton *button : buttons)
        button->setAccessibleName(button->text().remove(u'&'));
}

// Each column as wide as its title and its widest text, sized once: sizing on every change
// would read every cell again. The view's own sizing lays every cell out through the
// delegate, which cost more than half of the window's first paint; here a text's width is
// the sum of its characters' advances, each measured once: never less than the shaped text
// (kerning only narrows it).
void CompareWindow::sizeColumns()
{
    const QFontMetrics metrics = m_table->fontMetrics();
    QHash<QChar, int> advances;
    const auto width = [&](const QString &text) {
        int sum = 0;
        for (const QChar c : text) {
            auto known = advances.constFind(c);
            if (known == advances.constEnd())
                known = advances.insert(c, metrics.horizontalAdvance(c));
            sum += *known;
        }
        return sum;
    };
    // The delegate's margins around a cell's text, and the grid line.
    const int margins
        = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1)
        + 1;
    for (int column = 0; column < m_rows->columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < m_rows->rowCount(); ++row)
            widest = std::max(widest, width(m_rows->index(row, column).data().toString()));
        m_table->setColumnWidth(column,
            std::max(widest + margins, m_table->horizontalHeader()->sectionSizeHint(column)));
    }
}

void CompareWindow::refresh()
{
    m_rows->refresh();
    showComparison();
}

// The rows' comparison in the view: folded rows, the settings list, the summary.
void CompareWindow::showComparison()
{
    foldRows();
    fillSettings();
    const RadioComparison::Comparison &comparison = m_rows->comparison();
    m_summary->setText(comparison.isEmpty() ? m_workspace.loadText(TextId::NoDifferences)
                                            : m_workspace.loadText(TextId::DifferenceCount)
                                                  .arg(comparison.channels.size())
                                                  .arg(comparison.sections.size()));
    m_summary->setAccessibleName(m_summary->text());
}

void CompareWindow::foldRows()
{
    const bool fold = m_hideUnchanged->isChecked();
    for (int row = 0; row < m_rows->rowCount(); ++row)
        m_table->setRowHidden(row, fold && !m_rows->rowDiffers(row));
}

void CompareWindow::fillSettings()
{
    m_settings->clear();
    for (const RadioComparison::SectionDifference &section : m_rows->comparison().sections) {
        auto *sectionItem = new QTreeWidgetItem(m_settings, {section.title});
        sectionItem->setData(0, SectionRole, static_cast<int>(section.section));
        for (const ImageDiffer::Change &change : section.changes) {
            auto *item = new QTreeWidgetItem(sectionItem,
                {ImageDiffer::changeName(change), CompareRowsModel::ChangedMark + change.before,
                    CompareRowsModel::ChangedMark + change.after});
            item->setData(0, Qt::AccessibleTextRole, RadioComparison::changeInGroup(change));
        }
    }
    m_settings->expandAll();
    m_settings->resizeColumnToContents(0);
    m_copySection->setEnabled(false);
}

bool CompareWindow::goToDifference(int direction)
{
    const int count = m_rows->rowCount();
    // The view makes a cell current when it takes the focus; until a row is selected, the
    // first F8 goes to the first difference.
    const bool placed
        = m_table->currentIndex().isValid() && m_table->selectionModel()->hasSelection();
    const int current = placed ? m_table->currentIndex().row() : (direction > 0 ? -1 : count);
    for (int row = current + direction; row >= 0 && row < count; row += direction) {
        if (m_rows->rowDiffers(row)) {
            m_table->setCurrentIndex(m_rows->index(row, 0));
            m_table->selectRow(row);
            m_table->scrollTo(m_rows->index(row, 0));
            return true;
        }
    }
    return false;
}

// The selected channels of the compared radio replace this radio's, all as one step.
void CompareWindow::copyChannels()
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    ChannelList channels = m_workspace.channels();
    for (const QModelIndex &row : rows)
        channels.at(static_cast<std::size_t>(row.row())) = m_other->channel(row.row() + 1);
    ChannelEdits(m_workspace).replaceAll(channels, InterfaceText(TextId::CopyFromComparedStep));
}

// Every value of the chosen section as the compared radio's dialog shows it, stored as that
// dialog's OK stores it: one step, named after the dialog.
void CompareWindow::copySection()
{
    const QTreeWidgetItem *item = m_settings->currentItem();
    if (item && item->parent())
        item = item->parent();
    if (!item)
        return;
    const auto section = static_cast<RadioComparison::Section>(item->data(0, SectionRole).toInt());
    SettingsScript script(m_workspace);
    for (const auto &[key, value] : SettingsScript(*m_other).lines()) {
        if (RadioComparison::sectionOfSetting(key) == section)
            script.set(key, value);
    }
    SettingsEdits(m_workspace).storeScript(script);
}
