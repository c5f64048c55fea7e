#include "gui/channels/channel_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QtMath>

namespace {

// Distinct texts kept at most. A long session of typing makes new frequencies; after a clear
// the texts on screen are laid out again, which costs one paint of the standard delegate.
constexpr qsizetype MaxLayouts = 4096;

// Pixels of plain cells kept as images: some eight hundred cells of the grid's usual size.
constexpr qsizetype MaxCellBytes = 8 * 1024 * 1024;

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The colour group the style paints an item's text in.
QPalette::ColorGroup colorGroup(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// Where a text of advance `width` and a line of `lineHeight` starts inside `rect`, as the standard
// delegate places it: horizontally in 64ths of a pixel, halves rounded toward the left as
// its line layout rounds them, so that a glyph lands on the same fraction of a pixel;
// vertically on a whole pixel.
QPointF alignedPosition(const QRect &rect, qreal width, int lineHeight, Qt::Alignment alignment)
{
    const int room = rect.width() * 64 - qRound(width * 64);
    int x64 = 0;
    if (alignment & Qt::AlignHCenter)
        x64 = room / 2;
    else if (alignment & Qt::AlignRight)
        x64 = room;
    int y = rect.top();
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - lineHeight) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - lineHeight;
    return {rect.left() + x64 / 64.0, qreal(y)};
}

// Whether an image drawn through the painter lands pixel for pixel on its device: moved by
// whole pixels only. The painter's device transform holds the device's pixel ratio, so a
// screen of two device pixels per pixel has a scaling one.
bool copiesPixels(const QPainter *painter)
{
    const QTransform &transform = painter->deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == qRound(transform.dx())
        && transform.dy() == qRound(transform.dy());
}

} // namespace

// The current cell, the selected cell and a text too large for its cell take the standard
// path: it draws the style's highlight and focus frame, and it elides and clips the text. They
// are a cell or two of a paint. A plain cell on a plain background is copied from the picture
// of its text made at its first paint.
void ChannelCellDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    useFont(option.font);
    const auto alignment = QStyle::visualAlignment(
        option.direction, index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
    const QColor textColor = option.palette.color(colorGroup(option), QPalette::Text);
    // The background the view filled the cell with: its own palette's, in the colour group of
    // the window's state.
    const QBrush &base
        = (option.widget ? option.widget->palette() : option.palette).brush(QPalette::Base);
    if (base.style() == Qt::SolidPattern && copiesPixels(painter)) {
        const CellKey key {
            text, option.rect.size(), textColor.rgba(), base.color().rgba(), int(alignment)};
        const CellImage &cell = cellImage(key, option);
        if (cell.image.isNull())
            QStyledItemDelegate::paint(painter, option, index);
        else
            painter->drawImage(option.rect.topLeft() + cell.offset, cell.image);
        return;
    }
    const QRect textRect = textRectOf(option, option.rect);
    const Layout &layout = layoutOf(text);
    if (!fits(layout, textRect)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QPen pen = painter->pen();
    painter->setPen(textColor);
    if (painter->font() != option.font)
        painter->setFont(option.font);
    painter->drawStaticText(
        alignedPosition(textRect, layout.advance, m_lineHeight, alignment), layout.text);
    painter->setPen(pen);
}

// Layouts and pictures are made in one font; another font makes them anew.
void ChannelCellDelegate::useFont(const QFont &font) const
{
    if (m_lineHeight != 0 && font == m_layoutFont)
        return;
    m_layouts.clear();
    m_cells.clear();
    m_cellBytes = 0;
    m_layoutFont = font;
    m_lineHeight = qCeil(QFontMetricsF(font).height());
}

// The part of a cell the standard delegate places its text in.
QRect ChannelCellDelegate::textRectOf(const QStyleOptionViewItem &option, const QRect &cell)
{
    const int margin
        = styleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return cell.adjusted(margin, 0, -margin, 0);
}

bool ChannelCellDelegate::fits(const Layout &layout, const QRect &textRect) const
{
    return layout.text.size().width() <= textRect.width() && m_lineHeight <= textRect.height();
}

const ChannelCellDelegate::Layout &ChannelCellDelegate::layoutOf(const QString &text) const
{
    if (m_layouts.size() >= MaxLayouts)
        m_layouts.clear();
    auto found = m_layouts.constFind(text);
    if (found == m_layouts.cend()) {
        Layout layout {QStaticText(text), QFontMetricsF(m_layoutFont).horizontalAdvance(text)};
        layout.text.setTextFormat(Qt::PlainText);
        layout.text.prepare(QTransform(), m_layoutFont);
        found = m_layouts.insert(text, layout);
    }
    return *found;
}

// The picture of a plain cell's text on its background, of the band of the cell that the
// text's glyphs may reach: the columns of its layout and two pixels on either side, the whole
// height of the cell. A text that does not fit its cell has no picture.
const ChannelCellDelegate::CellImage &ChannelCellDelegate::cellImage(
    const CellKey &key, const QStyleOptionViewItem &option) const
{
    auto found = m_cells.constFind(key);
    if (found != m_cells.cend())
        return *found;
    const QRect cell(QPoint(0, 0), key.size);
    const QRect textRect = textRectOf(option, cell);
    const Layout &layout = layoutOf(key.text);
    CellImage picture;
    if (fits(layout, textRect)) {
        const QPointF position
            = alignedPosition(textRect, layout.advance, m_lineHeight, Qt::Alignment(key.alignment));
        const int left = qFloor(position.x()) - 2;
        const int right = qCeil(position.x() + layout.text.size().width()) + 2;
        const QRect band = QRect(left, 0, right - left, cell.height()) & cell;
        picture.offset = band.topLeft();
        picture.image = QImage(band.size(), QImage::Format_RGB32);
        picture.image.fill(QColor::fromRgba(key.baseColor));
        QPainter painter(&picture.image);
        painter.setFont(m_layoutFont);
        painter.setPen(QColor::fromRgba(key.textColor));
        painter.drawStaticText(position - band.topLeft(), layout.text);
    }
    if (m_cellBytes + picture.image.sizeInBytes() > MaxCellBytes) {
        m_cells.clear();
        m_cellBytes = 0;
    }
    m_cellBytes += picture.image.sizeInBytes();
    return *m_cells.insert(key, picture);
}
