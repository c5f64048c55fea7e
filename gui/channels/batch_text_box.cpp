/*
 * A line edit that asks BatchBoxes what a key press or a change of text may do and keeps no rules
 * of its own, only the kind of box.
 */
#include "gui/channels/batch_text_box.h"

#include "gui/widgets/character_filter.h"

#include <QKeyEvent>
#include <QTimer>

BatchTextBox::BatchTextBox(BatchBoxes::Box box, const QString &name, QWidget *parent)
    : QLineEdit(parent)
    , m_box(box)
{
    setObjectName(name);
    setMaxLength(BatchBoxes::maxLength(box));
    CharacterFilter::install(this, [box](QChar c) { return BatchBoxes::takenCharacter(box, c); });
    connect(this, &QLineEdit::textChanged, this,
        [this](const QString &text) { rewrite(BatchBoxes::changedText(m_box, text)); });
}

void BatchTextBox::rewrite(const QString &text)
{
    // Setting the text emits textChanged, which comes back here; the comparison ends that loop
    // once the rules leave the text as it is.
    if (text == this->text())
        return;
    setText(text);
    end(false);
}

void BatchTextBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit entered();
        return;
    }
    if (key == Qt::Key_Escape)
        return;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (const auto stepped = BatchBoxes::arrowText(m_box, text(), key == Qt::Key_Up))
            rewrite(*stepped);
        return;
    }
    // This may rewrite the text before the key acts, so it has to precede both the default
    // handling and takenKey, which reads the new text.
    rewrite(BatchBoxes::beforeKeyText(m_box, text()));
    const QString typed = event->text();
    if (key == Qt::Key_Backspace || typed.isEmpty() || !typed.at(0).isPrint()
        || (event->modifiers() & Qt::ControlModifier)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar taken = BatchBoxes::takenKey(m_box, typed.at(0), text(), hasSelectedText());
    // A null character means the key is dropped.
    if (!taken.isNull())
        insert(QString(taken));
}

// The whole text is selected once the click that gave the focus has placed the caret.
void BatchTextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
