#include "gui/channels/channel_grid_view.h"

#include "gui/channels/channel_cell_delegate.h"
#include "gui/channels/grid_corner_header.h"
#include "gui/widgets/fixed_width_header.h"
#include "model/channels/channel_columns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <algorithm>

namespace {

// Column widths in pixels at the standard font; the channel number column is the row header.
constexpr int standardWidths[ChannelColumn::Count] = {
    40,
    80,
    80,
    90,
    90,
    80,
    80,
    80,
    0,
    80,
    80,
    0,
    80,
};

// The channels a drag inside the grid carries: the grid's own tag (the process and the grid,
// so that a drop from another window or program is refused), then their numbers.
const QString ChannelRowsMime = QStringLiteral("application/x-zr47-channel-numbers");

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
    // Selected rows are dragged to another place; the drop line shows where they land.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(new ChannelCellDelegate(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    // The channel numbers' header, with the settings the table gives its own.
    setVerticalHeader(new FixedWidthHeader(pixels(ChannelColumn::Number, frequencyWidth()), this));
    verticalHeader()->setHighlightSections(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsClickable(true);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->viewport()->installEventFilter(this);
    if (auto *button = findChild<QAbstractButton *>())
        m_corner = new GridCornerHeader(button);
}

void ChannelGridView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    applyLayout();
    // Column titles of another language may need other widths.
    if (model)
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o) {
            if (o == Qt::Horizontal)
                applyLayout();
        });
}

// The widths are those of the standard font; a larger font widens every column alike, as much
// as a frequency with its margins needs in the RX column.
int ChannelGridView::pixels(int column, int frequencyWidth)
{
    constexpr int Margins = 8;
    const int standard = standardWidths[ChannelColumn::Rx];
    const int needed = frequencyWidth + Margins;
    return standardWidths[column] * qMax(standard, needed) / standard;
}

int ChannelGridView::frequencyWidth() const
{
    return fontMetrics().horizontalAdvance(u"000.00000"_qs);
}

void ChannelGridView::applyLayout()
{
    const int frequency = frequencyWidth(); // measured once: each measure shapes the text anew
    for (int c = 0; c < ChannelColumn::Count; ++c) {
        // Wider where a language's column title needs more than the standard width.
        const int title = model() ? horizontalHeader()->sectionSizeHint(c) : 0;
        setColumnWidth(c, qMax(pixels(c, frequency), title));
        setColumnHidden(c, c == ChannelColumn::Number || ChannelColumn::isHidden(c));
    }
}

void ChannelGridView::setCornerText(const QString &text)
{
    if (m_corner)
        m_corner->setText(text);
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

QList<int> ChannelGridView::selectedChannels() const
{
    QList<int> channels;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        channels.append(index.row() + 1);
    if (channels.isEmpty())
        channels.append(currentCell().row);
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

void ChannelGridView::selectChannels(const QList<int> &channels)
{
    QItemSelection selection;
    const int lastColumn = model()->columnCount() - 1;
    for (const int channel : channels)
        selection.select(model()->index(channel - 1, 0), model()->index(channel - 1, lastColumn));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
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
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit clearRequested();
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

// A press on a selected cell may start a drag of the selected channels; a press on any other
// cell selects from there, so a drag over unselected cells still selects them.
void ChannelGridView::mousePressEvent(QMouseEvent *event)
{
    m_dragged = false;
    const QModelIndex index = indexAt(event->position().toPoint());
    setDragEnabled(event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier
        && index.isValid() && selectionModel()->isSelected(index));
    QTableView::mousePressEvent(event);
}

void ChannelGridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    if (m_dragged) // the release that ended a drag is no click on a cell
        return;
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

QMimeData *ChannelGridView::dragData(const QList<int> &channels) const
{
    QStringList fields = {dragTag()};
    for (const int channel : channels)
        fields.append(QString::number(channel));
    auto *data = new QMimeData;
    data->setData(ChannelRowsMime, fields.join(u',').toLatin1());
    return data;
}

QString ChannelGridView::dragTag() const
{
    return u"%1/%2"_qs.arg(QCoreApplication::applicationPid()).arg(quintptr(this), 0, 16);
}

// The channels a drag of this grid carries, or nothing for any other drag.
std::optional<QList<int>> ChannelGridView::draggedChannels(const QMimeData *data) const
{
    const QStringList fields = QString::fromLatin1(data->data(ChannelRowsMime)).split(u',');
    if (fields.first() != dragTag())
        return std::nullopt;
    QList<int> channels;
    for (const QString &field : fields.mid(1))
        channels.append(field.toInt());
    return channels;
}

bool ChannelGridView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == verticalHeader()->viewport() && !m_replayingPress && filterNumberMouse(event))
        return true;
    return GridTableView::eventFilter(watched, event);
}

// The channel numbers select rows when pressed; a press on a number of a selected channel
// waits: a move of the pointer drags the selected channels, and a release without one gives
// the number its click after all.
bool ChannelGridView::filterNumberMouse(QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    // A press soon after a click on the same number comes as a double click: it may start a
    // drag as well.
    if (type == QEvent::MouseButtonDblClick && m_numberPress)
        return true;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const int row = verticalHeader()->logicalIndexAt(at);
        m_dragged = false;
        m_numberPress.reset();
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier && row >= 0
            && selectionModel()->rowIntersectsSelection(row, {}))
            m_numberPress = at;
        return m_numberPress.has_value();
    }
    if (!m_numberPress)
        return false;
    if (type == QEvent::MouseMove) {
        if ((mouse->buttons() & Qt::LeftButton)
            && (at - *m_numberPress).manhattanLength() >= QApplication::startDragDistance()) {
            m_numberPress.reset();
            startDrag(Qt::MoveAction);
        }
        return true;
    }
    QMouseEvent press(QEvent::MouseButtonPress, mouse->position(), mouse->globalPosition(),
        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    m_numberPress.reset();
    m_replayingPress = true;
    QCoreApplication::sendEvent(verticalHeader()->viewport(), &press);
    m_replayingPress = false;
    return false;
}

void ChannelGridView::startDrag(Qt::DropActions)
{
    m_dragged = true;
    auto *drag = new QDrag(this);
    drag->setMimeData(dragData(selectedChannels()));
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    showDropLine(0);
}

void ChannelGridView::dragEnterEvent(QDragEnterEvent *event)
{
    if (draggedChannels(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ChannelGridView::dragMoveEvent(QDragMoveEvent *event)
{
    // The view scrolls when the pointer nears its top or bottom edge.
    QTableView::dragMoveEvent(event);
    if (!draggedChannels(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    showDropLine(dropTarget(event->position().toPoint().y()));
}

void ChannelGridView::dragLeaveEvent(QDragLeaveEvent *)
{
    showDropLine(0);
}

void ChannelGridView::dropEvent(QDropEvent *event)
{
    showDropLine(0);
    const std::optional<QList<int>> channels = draggedChannels(event->mimeData());
    if (!channels) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit channelsDropped(*channels, dropTarget(event->position().toPoint().y()));
}

// Before the row under the pointer when it is in that row's upper half, else before the next.
int ChannelGridView::dropTarget(int y) const
{
    const int row = rowAt(y);
    const int last = model()->rowCount();
    if (row < 0)
        return y < 0 ? 1 : last + 1;
    const int channel = row + 1;
    return y < rowViewportPosition(row) + rowHeight(row) / 2 ? channel : channel + 1;
}

void ChannelGridView::showDropLine(int before)
{
    if (before == m_dropBefore)
        return;
    m_dropBefore = before;
    viewport()->update();
}

void ChannelGridView::paintEvent(QPaintEvent *event)
{
    GridTableView::paintEvent(event);
    if (m_dropBefore == 0)
        return;
    const int last = model()->rowCount() - 1; // the model row of channel 128
    const int before = m_dropBefore - 1; // the model row of the channel the line goes before
    const int y
        = before > last ? rowViewportPosition(last) + rowHeight(last) : rowViewportPosition(before);
    QPainter painter(viewport());
    painter.fillRect(QRect(0, y - 1, viewport()->width(), 3), palette().color(QPalette::Highlight));
}

// The delegate test compares this grid with the standard delegate painted by QTableView.
bool ChannelGridView::paintsItself() const
{
    return qobject_cast<ChannelCellDelegate *>(itemDelegate()) != nullptr;
}
