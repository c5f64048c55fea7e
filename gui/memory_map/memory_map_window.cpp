#include "gui/memory_map/memory_map_window.h"

#include "gui/memory_map/hex_grid_view.h"
#include "gui/memory_map/memory_map_table.h"
#include "gui/widgets/banded_scroll_bar_style.h"
#include "gui/widgets/character_filter.h"
#include "gui/widgets/sub_window_fit.h"
#include "model/edits/workspace.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStaticText>
#include <QVBoxLayout>

namespace {

constexpr int VisibleRows = 16;

QLabel *boxedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(u"00000"_qs) + 12);
    return label;
}

// Laid-out texts of the 256 row numbers ("0".."FF"), made when first drawn and kept for the
// program's run, so that opening the map again lays out nothing. Like Qt's own glyph caches
// they are never destroyed: a text layout must not outlive the application object, which
// static destruction would not guarantee.
const QStaticText &sectionText(int section)
{
    static auto *texts = new std::array<QStaticText, 256>;
    QStaticText &text = texts->at(static_cast<std::size_t>(section));
    if (text.text().isEmpty()) {
        text.setTextFormat(Qt::PlainText);
        text.setText(QString::number(section, 16).toUpper());
    }
    return text;
}

void drawCentred(QPainter *painter, const QRect &rect, const QStaticText &text)
{
    const QSizeF size = text.size();
    painter->drawStaticText(QPointF(rect.x() + (rect.width() - size.width()) / 2,
                                rect.y() + (rect.height() - size.height()) / 2),
        text);
}

// A header whose sections all have one size and show their number in hex, drawn from laid-out
// texts over one image of a section, which the style draws once for each size and look. A plain
// header measures the texts of a couple of hundred sections for its size hint, lays every
// section's text out again on each paint and has the style find its image of a section anew.
class FixedHeader : public QHeaderView
{
public:
    FixedHeader(Qt::Orientation orientation, QSize section, QWidget *parent)
        : QHeaderView(orientation, parent)
        , m_section(section)
    {
        setSectionResizeMode(QHeaderView::Fixed);
        setDefaultSectionSize(orientation == Qt::Horizontal ? section.width() : section.height());
        setHighlightSections(false);
    }

    QSize sizeHint() const override { return m_section; }

protected:
    QSize sectionSizeFromContents(int) const override { return m_section; }

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        painter->drawPixmap(rect.topLeft(), sectionImage(rect.size()));
        if (logicalIndex < 0 || logicalIndex >= MemoryImage::Rows)
            return;
        painter->setPen(palette().color(QPalette::ButtonText));
        drawCentred(painter, rect, sectionText(logicalIndex));
    }

private:
    // What the style's image of a section depends on: the widget's state is that of the whole
    // header, since no section is pressed, hovered or sorted.
    struct SectionLook
    {
        QSize size;
        qint64 palette = 0;
        bool enabled = false;
        bool active = false;
        qreal ratio = 0;

        bool operator==(const SectionLook &) const = default;
    };

    const QPixmap &sectionImage(QSize size) const
    {
        const SectionLook look {
            size, palette().cacheKey(), isEnabled(), isActiveWindow(), devicePixelRatioF()};
        if (look == m_look && !m_image.isNull())
            return m_image;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(QPoint(), size);
        m_image = QPixmap(size * look.ratio);
        m_image.setDevicePixelRatio(look.ratio);
        m_image.fill(Qt::transparent);
        QPainter imagePainter(&m_image);
        style()->drawControl(QStyle::CE_HeaderSection, &option, &imagePainter, this);
        m_look = look;
        return m_image;
    }

    QSize m_section;
    mutable SectionLook m_look;
    mutable QPixmap m_image;
};

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

MemoryMapWindow::MemoryMapWindow(Workspace &workspace, QWidget *parent)
    : QMdiSubWindow(parent, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , m_workspace(workspace)
    , m_table(new MemoryMapTable(workspace.image(), this))
{
    setObjectName(u"memoryMapWindow"_qs);
    setWidget(new ContentSizedScrollArea(buildContent()));
    showFirstCell();
}

MemoryMapWindow::~MemoryMapWindow() = default;

void MemoryMapWindow::reopen()
{
    cancelEdit();
    m_table->reload(m_workspace.image());
    m_byteGrid->scrollToTop();
    showFirstCell();
}

// The map opens on its first cell, whose address shows as four zeros until the current cell
// moves.
void MemoryMapWindow::showFirstCell()
{
    m_byteGrid->setCurrentIndex(m_table->index(0, 0));
    showCell(m_byteGrid->currentIndex());
    m_addressLabel->setText(u"0000"_qs);
}

QWidget *MemoryMapWindow::buildContent()
{
    auto *content = new QWidget(this);
    m_byteGrid = new HexGridView(*m_table, content);
    m_byteGrid->setObjectName(u"byteGrid"_qs);
    // As in the channel grid, the arrows move around the 4096 cells and Tab goes on to OK.
    m_byteGrid->setTabKeyNavigation(false);
    m_byteGrid->setAccessibleName(Caption);
    sizeGrid();
    m_byteGrid->setModel(m_table);
    m_byteGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_byteGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_byteGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_byteGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_byteGrid->verticalScrollBar()->setStyle(BandedScrollBarStyle::instance());
    m_byteGrid->installEventFilter(this);
    m_byteGrid->viewport()->installEventFilter(this);
    connect(m_byteGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &MemoryMapWindow::showCell);
    for (QScrollBar *bar : {m_byteGrid->verticalScrollBar(), m_byteGrid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &MemoryMapWindow::cancelEdit);

    m_editor = new QLineEdit(m_byteGrid->viewport());
    m_editor->setObjectName(u"byteEditor"_qs);
    m_editor->setAccessibleName(u"Byte"_qs);
    m_editor->setAlignment(Qt::AlignCenter);
    m_editor->setFrame(false);
    // Pasted or dropped text keeps its hex digits, at most the two a byte has.
    m_editor->setMaxLength(2);
    CharacterFilter::install(
        m_editor, [](QChar c) { return MemoryMapTable::editorKey(c, 0, false); });
    m_editor->hide();
    m_editor->installEventFilter(this);

    m_addressLabel = boxedLabel(u"addressLabel"_qs, QString(), content);
    m_addressLabel->setAccessibleName(u"Address"_qs);
    auto *equals = new QLabel(u"="_qs, content);
    equals->setObjectName(u"equalsSign"_qs);
    m_valueLabel = boxedLabel(u"valueLabel"_qs, QString(), content);
    m_valueLabel->setAccessibleName(u"Value"_qs);
    m_ok = new QPushButton(u"&OK"_qs, content);
    m_ok->setObjectName(u"okButton"_qs);
    connect(m_ok, &QPushButton::clicked, this, &MemoryMapWindow::writeAndClose);
    m_cancel = new QPushButton(u"Ca&ncel"_qs, content);
    m_cancel->setObjectName(u"cancelButton"_qs);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_addressLabel);
    bottom->addWidget(equals);
    bottom->addWidget(m_valueLabel);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_byteGrid);
    layout->addLayout(bottom);
    return content;
}

// Closing hides the window with its content; the copy it shows is taken anew when it opens
// again. QMdiSubWindow's own close would also close the content, which would stay hidden.
void MemoryMapWindow::closeEvent(QCloseEvent *event)
{
    cancelEdit();
    event->accept();
    hide();
}

// The caption comes with the first show: until then QMdiSubWindow lays its title bar out again,
// with the caption elided to fit (shaped anew each time), on every change of its parent, flags
// and contents, some four hundred times while the window is built and joins the area.
// On a small screen or at a large scale the window is bounded by the main window's area and
// its content scrolls.
void MemoryMapWindow::showEvent(QShowEvent *event)
{
    if (windowTitle().isEmpty())
        setWindowTitle(Caption);
    QMdiSubWindow::showEvent(event);
    // The window is as large as its grid at most; smaller, its content scrolls.
    setMaximumSize(sizeHint());
    fitIntoArea(*this, sizeHint());
}

// The header row and sixteen image rows are visible; the rest is reached by scrolling. The
// row header is two cells wide.
void MemoryMapWindow::sizeGrid()
{
    const int cell = m_byteGrid->fontMetrics().horizontalAdvance(u"WW"_qs) + 10;
    const int rowHeight = m_byteGrid->fontMetrics().height() + 6;
    m_byteGrid->setHorizontalHeader(new FixedHeader(Qt::Horizontal, {cell, rowHeight}, m_byteGrid));
    m_byteGrid->setVerticalHeader(new FixedHeader(Qt::Vertical, {2 * cell, rowHeight}, m_byteGrid));
    const int frame = 2 * m_byteGrid->frameWidth();
    const int scrollBar = m_byteGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_byteGrid->setFixedSize(2 * cell + MemoryImage::Columns * cell + scrollBar + frame,
        rowHeight + VisibleRows * rowHeight + frame);
}

void MemoryMapWindow::showCell(const QModelIndex &current)
{
    if (!current.isValid())
        return;
    m_addressLabel->setText(MemoryMapTable::addressText(current.row(), current.column()));
    m_valueLabel->setText(m_table->valueText(current.row(), current.column()));
}

bool MemoryMapWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_byteGrid && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent *>(event));
    if (watched == m_editor && event->type() == QEvent::KeyPress)
        return editorKey(static_cast<QKeyEvent *>(event));
    if (watched == m_editor && event->type() == QEvent::FocusOut)
        commitEdit();
    if (watched == m_byteGrid->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex cell = m_byteGrid->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && cell.isValid())
            openEditor(cell);
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

// Enter and the hex digits open the editor (a digit replaces its text); Escape is the Cancel
// button; every other key moves around the table.
bool MemoryMapWindow::gridKey(QKeyEvent *event)
{
    if (isEnter(event->key())) {
        openEditor(m_byteGrid->currentIndex());
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        m_cancel->click();
        return true;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (const auto digit = MemoryMapTable::openingDigit(event->key())) {
        openEditor(m_byteGrid->currentIndex(), QString(*digit));
        return true;
    }
    return false;
}

// The editor holds at most two hex digits; Enter commits and moves on, Escape restores the
// cell. Keys that type no character (the caret keys, Delete) and commands such as Ctrl+V work
// as in any text box.
bool MemoryMapWindow::editorKey(QKeyEvent *event)
{
    if (isEnter(event->key())) {
        const QModelIndex cell = m_editCell;
        commitEdit();
        const auto [row, column] = MemoryMapTable::nextCell(cell.row(), cell.column());
        m_byteGrid->setCurrentIndex(m_table->index(row, column));
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        cancelEdit();
        return true;
    }
    const bool command
        = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (command || event->key() == Qt::Key_Backspace || event->text().isEmpty()
        || !event->text().at(0).isPrint())
        return false;
    const QChar taken = MemoryMapTable::editorKey(event->text().at(0),
        static_cast<int>(m_editor->text().size()), m_editor->hasSelectedText());
    if (!taken.isNull())
        m_editor->insert(QString(taken));
    return true;
}

void MemoryMapWindow::openEditor(const QModelIndex &cell, const QString &typed)
{
    if (!cell.isValid())
        return;
    m_byteGrid->setCurrentIndex(cell);
    m_byteGrid->scrollTo(cell);
    m_editCell = cell;
    m_savedText = m_table->cellText(cell.row(), cell.column());
    m_editor->setGeometry(m_byteGrid->visualRect(cell));
    m_editor->setText(typed.isNull() ? m_savedText : typed);
    if (typed.isNull())
        m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
}

void MemoryMapWindow::commitEdit()
{
    if (!m_editCell.isValid())
        return;
    const QModelIndex cell = m_editCell;
    hideEditor();
    m_table->commitText(cell.row(), cell.column(), m_editor->text());
    showCell(m_byteGrid->currentIndex());
}

// The cell keeps the text it had when the editor opened.
void MemoryMapWindow::cancelEdit()
{
    if (!m_editCell.isValid())
        return;
    m_editor->setText(m_savedText);
    hideEditor();
}

void MemoryMapWindow::hideEditor()
{
    m_editCell = QPersistentModelIndex();
    // The grid takes the focus before the editor hides: a focused widget that hides hands the
    // focus on as Tab would, and Tab in the grid moves its current cell.
    if (m_editor->hasFocus())
        m_byteGrid->setFocus(Qt::OtherFocusReason);
    m_editor->hide();
}

void MemoryMapWindow::writeAndClose()
{
    commitEdit();
    m_table->writeChanges(m_workspace, Caption);
    close();
}
