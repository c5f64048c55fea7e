#pragma once

#include "model/edits/batch_boxes.h"

#include <QLineEdit>

// A text box of the batch edit window: it takes only the keys its kind allows (and, from a
// paste or a drop, only the characters typing them would have kept), steps with the arrow
// keys where its kind does, rewrites itself on every change and selects its whole text when
// it gets the focus. Enter asks the window to validate it and move on; Escape does nothing.
class BatchTextBox : public QLineEdit
{
    Q_OBJECT

public:
    BatchTextBox(BatchBoxes::Box box, const QString &name, QWidget *parent = nullptr);

    BatchBoxes::Box box() const { return m_box; }

signals:
    void entered();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void rewrite(const QString &text);

    BatchBoxes::Box m_box;
};
