#pragma once

#include <QSpinBox>

// An up-down control: the two arrow buttons of a spin box without its text, for a value that
// a text box beside it shows. The arrows, the arrow keys and the wheel step the value; a
// screen reader hears it as a spin box with its value.
class UpDownControl : public QSpinBox
{
    Q_OBJECT

public:
    explicit UpDownControl(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
