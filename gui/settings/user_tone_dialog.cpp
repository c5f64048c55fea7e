#include "gui/settings/user_tone_dialog.h"

#include "gui/widgets/character_filter.h"
#include "gui/widgets/message_text.h"
#include "gui/widgets/screen_fit.h"
#include "gui/widgets/ui_services.h"
#include "model/edits/workspace.h"
#include "model/settings/box_characters.h"
#include "model/settings/settings_captions.h"
#include "model/settings/settings_edits.h"
#include "model/texts/settings_dialogs_text_ids.h"
#include "model/texts/text_ids.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace {

// The grid's sizes at the standard font; a larger font makes them grow with it.
constexpr int RowHeight = 21;
constexpr int LabelWidth = 56;
constexpr int CellWidth = 104;

struct GridSizes
{
    int row;
    int label;
    int cell;
};

// The current slot's label is bold, so the labels are measured bold.
GridSizes gridSizes(const QWidget *grid)
{
    QFont bold = grid->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return {qMax(RowHeight, metrics.height() + 6),
        qMax(LabelWidth, metrics.horizontalAdvance(u"QT016"_qs) + 16),
        qMax(CellWidth, metrics.horizontalAdvance(u"000.0"_qs) * 2)};
}

// The in-cell editor of a slot grid: it takes only the characters of its kind, commits through
// the table's check (a refused text leaves the cell as it was and is handed to the dialog),
// and Enter commits and hands over to the dialog, which moves the current cell.
class SlotCellDelegate final : public QStyledItemDelegate
{
public:
    SlotCellDelegate(bool ctcss, std::function<void()> enterCommitted,
        std::function<void(int row, const QString &text)> refused, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_ctcss(ctcss)
        , m_enterCommitted(std::move(enterCommitted))
        , m_refused(std::move(refused))
    {
    }

    QLineEdit *editor() const { return m_editor; }
    int maxLength() const
    {
        return m_ctcss ? UserToneTable::CtcssMaxLength : UserToneTable::DcsMaxLength;
    }
    BoxCharacters::Rule rule() const { return m_ctcss ? BoxCharacters::ctcss : BoxCharacters::dcs; }
    bool takes(QChar c) const { return !rule()(c).isNull(); }

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setMaxLength(maxLength());
        editor->setAlignment(Qt::AlignCenter);
        CharacterFilter::install(editor, rule());
        m_editor = editor;
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QLineEdit *>(editor);
        box->setText(index.data().toString());
        box->selectAll();
    }

    void setModelData(
        QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        const QString text = static_cast<QLineEdit *>(editor)->text();
        const auto cell = m_ctcss ? UserToneTable::ctcssCell(text) : UserToneTable::dcsCell(text);
        if (cell)
            model->setData(index, *cell);
        else
            m_refused(index.row(), text);
    }

    void updateEditorGeometry(
        QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        editor->setGeometry(option.rect);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(watched);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                m_enterCommitted();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    bool m_ctcss;
    std::function<void()> m_enterCommitted;
    std::function<void(int row, const QString &text)> m_refused;
    mutable QPointer<QLineEdit> m_editor;
};

SlotCellDelegate *delegateOf(QTableWidget *grid)
{
    return static_cast<SlotCellDelegate *>(grid->itemDelegate());
}

bool isNavigation(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

UserToneDialog::UserToneDialog(Workspace &workspace, UiServices &ui, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_workspace(workspace)
    , m_ui(ui)
{
    setObjectName(u"userToneDialog"_qs);
    const QString caption = workspace.loadText(TextId::NonstandardTone);
    setWindowTitle(caption);
    m_tonesEnabled = new QCheckBox(caption, this);
    m_tonesEnabled->setObjectName(u"userTonesOn"_qs);
    m_ctcssGrid = buildGrid(u"userCtcssGrid"_qs, u"qt"_qs, true);
    m_dcsGrid = buildGrid(u"userDcsGrid"_qs, u"dt"_qs, false);
    m_ctcssGrid->setAccessibleName(workspace.loadText(TextId::UserCtcssFrequencies));
    m_dcsGrid->setAccessibleName(workspace.loadText(TextId::UserDcsCodes));
    m_ok = new QPushButton(workspace.loadText(TextId::OkButton), this);
    m_ok->setObjectName(u"okButton"_qs);
    m_cancel = new QPushButton(workspace.loadText(TextId::CancelButton), this);
    m_cancel->setObjectName(u"cancelButton"_qs);
    connect(m_ok, &QPushButton::clicked, this, &UserToneDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &UserToneDialog::reject);

    auto *content = new QWidget(this);
    auto *grids = new QHBoxLayout;
    grids->addWidget(m_ctcssGrid);
    grids->addWidget(m_dcsGrid);
    auto *column = new QVBoxLayout(content);
    column->addWidget(m_tonesEnabled);
    column->addLayout(grids);
    auto *buttonRow = new QWidget(this);
    auto *buttons = new QHBoxLayout(buttonRow);
    buttons->setContentsMargins(QMargins());
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layOutScrolling(*this, content, buttonRow);

    const UserToneTable::Slots table = UserToneTable::read(workspace.image());
    m_tonesEnabled->setChecked(table.enabled);
    for (int slot = 0; slot < UserToneTable::SlotCount; ++slot) {
        m_ctcssGrid->item(slot, 0)->setText(table.ctcss[slot]);
        m_dcsGrid->item(slot, 0)->setText(table.dcs[slot]);
    }
    setGridColours();
    connect(m_tonesEnabled, &QCheckBox::toggled, this, [this] { setGridColours(); });
}

QTableWidget *UserToneDialog::buildGrid(const QString &name, const QString &prefix, bool ctcss)
{
    auto *grid = new QTableWidget(UserToneTable::SlotCount, 1, this);
    grid->setObjectName(name);
    grid->setItemDelegate(new SlotCellDelegate(
        ctcss, [this, grid] { moveAfterEnter(grid); },
        [this, grid](int row, const QString &text) { refuseCell(grid, row, text); }, grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->hide();
    const GridSizes sizes = gridSizes(grid);
    grid->horizontalHeader()->setDefaultSectionSize(sizes.cell);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(sizes.row);
    grid->verticalHeader()->setFixedWidth(sizes.label);
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList labels;
    for (int slot = 0; slot < UserToneTable::SlotCount; ++slot) {
        labels.append(
            SettingsCaptions::caption(prefix + QString::number(slot + 1).rightJustified(2, u'0'),
                m_workspace.texts(), m_workspace.state().language));
        auto *item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        grid->setItem(slot, 0, item);
    }
    grid->setVerticalHeaderLabels(labels);
    const int frame = 2 * grid->frameWidth();
    grid->setFixedSize(
        sizes.label + sizes.cell + frame, UserToneTable::SlotCount * sizes.row + frame);
    grid->setCurrentCell(1, 0); // the second slot, as the radio's own editor starts
    grid->installEventFilter(this);
    connect(grid, &QTableWidget::clicked, this, [this, grid] { openEditor(grid); });
    return grid;
}

bool UserToneDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *grid = qobject_cast<QTableWidget *>(watched);
    if (grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        return gridKey(grid, key->text(), key->key());
    }
    return QDialog::eventFilter(watched, event);
}

// Enter opens the editor on the current cell, an accepted character opens it holding just that
// character; navigation keys move as usual, every other key does nothing.
bool UserToneDialog::gridKey(QTableWidget *grid, const QString &typed, int key)
{
    if (isNavigation(key))
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        openEditor(grid);
    else if (typed.size() == 1 && delegateOf(grid)->takes(typed.at(0)))
        openEditor(grid, typed);
    return true;
}

void UserToneDialog::openEditor(QTableWidget *grid, const QString &typed)
{
    if (!m_tonesEnabled->isChecked() || !grid->currentIndex().isValid())
        return;
    grid->edit(grid->currentIndex());
    QLineEdit *editor = delegateOf(grid)->editor();
    if (editor && !typed.isEmpty()) {
        editor->setText(typed);
        editor->setCursorPosition(static_cast<int>(typed.size()));
    }
}

// From the last slot Enter goes to the second one, as on the radio's own editor. After a
// refused text the current cell stays, to be typed again.
void UserToneDialog::moveAfterEnter(QTableWidget *grid)
{
    if (showRefusal()) {
        grid->setFocus();
        return;
    }
    const int row = grid->currentRow();
    grid->setCurrentCell(row >= UserToneTable::SlotCount - 1 ? 1 : row + 1, 0);
    grid->setFocus();
}

// A grid that cannot be edited looks like a button face (a grey-text background at load would
// leave its black figures hard to read).
void UserToneDialog::setGridColours()
{
    for (QTableWidget *grid : {m_ctcssGrid, m_dcsGrid}) {
        QPalette colours = grid->palette();
        colours.setColor(QPalette::Base,
            palette().color(m_tonesEnabled->isChecked() ? QPalette::Base : QPalette::Button));
        grid->setPalette(colours);
    }
}

void UserToneDialog::finishCellEdit()
{
    for (QTableWidget *grid : {m_ctcssGrid, m_dcsGrid}) {
        if (QLineEdit *editor = delegateOf(grid)->editor()) {
            editor->clearFocus();
            grid->setFocus();
        }
    }
}

UserToneTable::Slots UserToneDialog::slotTexts() const
{
    UserToneTable::Slots table;
    table.enabled = m_tonesEnabled->isChecked();
    for (int slot = 0; slot < UserToneTable::SlotCount; ++slot) {
        table.ctcss[slot] = m_ctcssGrid->item(slot, 0)->text();
        table.dcs[slot] = m_dcsGrid->item(slot, 0)->text();
    }
    return table;
}

// The message waits until the editor has closed: a commit happens inside Enter's key event or
// inside the focus change that left the editor, where a message box must not open.
void UserToneDialog::refuseCell(QTableWidget *grid, int row, const QString &text)
{
    m_refusal = Refusal {grid, row, text};
    QTimer::singleShot(0, this, [this] { showRefusal(); });
}

// The refused text as zr47ctl names it for the same slot; true when there was one.
bool UserToneDialog::showRefusal()
{
    if (!m_refusal)
        return false;
    const Refusal refusal = *std::exchange(m_refusal, std::nullopt);
    UiServices::Message message = textMessage(
        m_workspace, TextId::NotAValidValue, UiServices::ProgramTitle, UiServices::Icon::Warning);
    message.text
        = message.text.arg(refusal.grid->verticalHeaderItem(refusal.row)->text(), refusal.text);
    m_ui.show(this, message);
    return true;
}

// Two slots on one tone waste a slot but may be meant: OK stores them, Cancel goes back to the
// dialog.
bool UserToneDialog::sameTonesAccepted(const UserToneTable::Slots &table)
{
    QStringList lines;
    for (const UserToneTable::SameTone &same : UserToneTable::sameTones(table)) {
        const QTableWidget *grid = same.ctcss ? m_ctcssGrid : m_dcsGrid;
        QStringList labels;
        for (int slot : same.slotIndexes)
            labels.append(grid->verticalHeaderItem(slot)->text());
        lines.append(labels.join(u", "_qs) + u": "_qs + same.tone);
    }
    if (lines.isEmpty())
        return true;
    UiServices::Message message
        = textMessage(m_workspace, TextId::SameUserTones, UiServices::ProgramTitle,
            UiServices::Icon::Warning, UiServices::Ok | UiServices::Cancel, UiServices::Cancel);
    message.text = message.text.arg(lines.join(u'\n'));
    return m_ui.show(this, message) == UiServices::Ok;
}

// The channel grid follows the image by itself: channels on user tones show the new slots.
void UserToneDialog::accept()
{
    finishCellEdit();
    if (showRefusal())
        return;
    const UserToneTable::Slots table = slotTexts();
    if (!sameTonesAccepted(table))
        return;
    SettingsEdits(m_workspace).storeUserTones(table);
    QDialog::accept();
}
