#include "channels/channel_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QtMath>

namespace {

// Distinct texts kept at most. A long session of typing makes new frequencies; after a clear
// the texts on screen are laid out again, which costs one paint of the standard delegate.
constexpr qsizetype MaxLayouts = 4096;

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

} // namespace

// The current cell, the selected cell and a text too large for its cell take the standard
// path: it draws the style's highlight and focus frame, and it elides and clips the text. They
// are a cell or two of a paint.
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
    QStyle *style = styleOf(option);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const Layout &layout = layoutOf(text, option.font);
    if (layout.text.size().width() > textRect.width() || m_lineHeight > textRect.height()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const auto alignment = QStyle::visualAlignment(
        option.direction, index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
    const QPen pen = painter->pen();
    painter->setPen(option.palette.color(colorGroup(option), QPalette::Text));
    if (painter->font() != option.font)
        painter->setFont(option.font);
    painter->drawStaticText(
        alignedPosition(textRect, layout.advance, m_lineHeight, alignment), layout.text);
    painter->setPen(pen);
}

const ChannelCellDelegate::Layout &ChannelCellDelegate::layoutOf(
    const QString &text, const QFont &font) const
{
    if (m_lineHeight == 0 || font != m_layoutFont || m_layouts.size() >= MaxLayouts) {
        m_layouts.clear();
        m_layoutFont = font;
        m_lineHeight = qCeil(QFontMetricsF(font).height());
    }
    auto found = m_layouts.constFind(text);
    if (found == m_layouts.cend()) {
        Layout layout {QStaticText(text), QFontMetricsF(font).horizontalAdvance(text)};
        layout.text.setTextFormat(Qt::PlainText);
        layout.text.prepare(QTransform(), font);
        found = m_layouts.insert(text, layout);
    }
    return *found;
}
