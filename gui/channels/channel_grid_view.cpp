#include "gui/channels/channel_grid_view.h"

#include "gui/channels/channel_cell_delegate.h"
#include "model/channels/channel_columns.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <algorithm>

namespace {

// Column widths in twips; the channel number column is the row header.
constexpr int columnTwips[ChannelColumn::Count] = {
    600,
    1200,
    1200,
    1350,
    1350,
    1200,
    1200,
    1200,
    0,
    1200,
    1200,
    0,
    1200,
};

} // namespace

ChannelGridView::ChannelGridView(QWidget *parent)
    : GridTableView(parent)
{
    setObjectName(u"ChannelGrid"_qs);
    setEditTriggers(NoEditTriggers);
    // Shift or Ctrl with the mouse or the arrow keys selects several rows; a click on a
    // channel number selects its row. The current cell still drives the editors.
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setItemDelegate(new ChannelCellDelegate(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(true);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setFixedWidth(pixels(ChannelColumn::Number));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_corner = findChild<QAbstractButton *>();
    if (m_corner)
        m_corner->installEventFilter(this);
}

void ChannelGridView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    applyLayout();
}

// The widths are those of the standard font; a larger font widens every column alike, as much
// as a frequency with its margins needs in the RX column.
int ChannelGridView::pixels(int column) const
{
    constexpr int Margins = 8;
    const int standard = columnTwips[ChannelColumn::Rx] / TwipsPerPixel;
    const int needed = fontMetrics().horizontalAdvance(u"000.00000"_qs) + Margins;
    return columnTwips[column] * qMax(standard, needed) / standard / TwipsPerPixel;
}

void ChannelGridView::applyLayout()
{
    for (int c = 0; c < ChannelColumn::Count; ++c) {
        setColumnWidth(c, pixels(c));
        setColumnHidden(c, c == ChannelColumn::Number || ChannelColumn::isHidden(c));
    }
}

void ChannelGridView::setCornerText(const QString &text)
{
    m_cornerText = text;
    if (m_corner)
        m_corner->update();
}

GridCell ChannelGridView::currentCell() const
{
    const QModelIndex index = currentIndex();
    return {index.row() + 1, index.column()};
}

void ChannelGridView::setCurrentCell(GridCell cell)
{
    setCurrentIndex(model()->index(cell.row - 1, cell.column));
}

QSize ChannelGridView::sizeHint() const
{
    int width
        = verticalHeader()->width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < ChannelColumn::Count; ++c)
        width += isColumnHidden(c) ? 0 : columnWidth(c);
    const int height = horizontalHeader()->sizeHint().height()
        + VisibleRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    return {width, height};
}

void ChannelGridView::keyPressEvent(QKeyEvent *event)
{
    // A key that an editor over a cell left unused ends here: the current cell must stay on
    // the cell being edited.
    if (!hasFocus())
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    const QString text = event->text();
    const bool command
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && text.size() == 1 && text[0].isPrint()) {
        // A typed character never searches the grid: it may open an editor, or it does nothing.
        emit characterTyped(text[0]);
        return;
    }
    QTableView::keyPressEvent(event);
}

void ChannelGridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // The press made the cell under the pointer current; a release outside the cells (on the
    // empty area below the last row), or one that selects (with Shift or Ctrl), opens nothing.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    const bool selecting = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        || std::any_of(selected.cbegin(), selected.cend(),
            [&selected](const QModelIndex &index) { return index.row() != selected[0].row(); });
    if (event->button() == Qt::LeftButton && !selecting
        && indexAt(event->position().toPoint()).isValid())
        emit cellReleased(currentCell());
}

// The delegate test compares this grid with the standard delegate painted by QTableView.
bool ChannelGridView::paintsItself() const
{
    return qobject_cast<ChannelCellDelegate *>(itemDelegate()) != nullptr;
}

bool ChannelGridView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && event->type() == QEvent::Paint) {
        paintCorner();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// The corner above the channel numbers carries the header of the number column.
void ChannelGridView::paintCorner()
{
    QStylePainter painter(m_corner);
    QStyleOptionHeader option;
    option.initFrom(m_corner);
    // The corner is not clickable, but it is a header like the others, not a disabled one.
    option.state |= QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.rect = m_corner->rect();
    option.text = m_cornerText;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    painter.drawControl(QStyle::CE_Header, option);
}
