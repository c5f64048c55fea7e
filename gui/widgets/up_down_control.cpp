#include "gui/widgets/up_down_control.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

UpDownControl::UpDownControl(QWidget *parent)
    : QSpinBox(parent)
{
    lineEdit()->hide();
    lineEdit()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
}

QSize UpDownControl::sizeHint() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize full = QSpinBox::sizeHint();
    option.rect = QRect(QPoint(0, 0), full);
    const QRect up
        = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    // The buttons, the frame on their side and as much again on the other.
    return {up.width() + 2 * (full.width() - up.right() - 1), full.height()};
}
