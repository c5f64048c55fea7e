/*
 * Sets the width once and reads it back as the minimum width for the hint.
 */
#include "gui/widgets/fixed_width_header.h"

FixedWidthHeader::FixedWidthHeader(int width, QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
{
    setFixedWidth(width);
}

QSize FixedWidthHeader::sizeHint() const
{
    return {minimumWidth(), defaultSectionSize()};
}
