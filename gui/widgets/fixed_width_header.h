#pragma once

#include <QHeaderView>

// A table's row header of a fixed width, such as a grid's channel numbers. Its size hint is
// that width and one row's height: QHeaderView measures the text of up to 200 of its sections
// for a hint that the table asks for at every geometry update, only to take the fixed width
// in its place whenever the hint is narrower.
class FixedWidthHeader : public QHeaderView
{
    Q_OBJECT

public:
    FixedWidthHeader(int width, QWidget *parent);

    QSize sizeHint() const override;
};
