/*
 * Records controls by habit and acts on them in one event filter. Each registering method notes
 * its control in a list or hash and installs the filter; eventFilter then looks the watched object
 * up when a key or focus event arrives. One control may have several habits.
 */
#include "gui/settings/dialog_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

DialogKeys::DialogKeys(QObject *parent)
    : QObject(parent)
{
}

void DialogKeys::moveOnEnter(QWidget *control)
{
    m_movers.append(control);
    control->installEventFilter(this);
}

void DialogKeys::selectOnFocus(QLineEdit *box)
{
    m_selectors.append(box);
    box->installEventFilter(this);
}

void DialogKeys::filterKeys(QWidget *control, const Filter &filter)
{
    // A text box never enters m_filters, so filterKey lets all its keys through.
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        CharacterFilter::install(box, filter);
        return;
    }
    m_filters.insert(control, filter);
    control->installEventFilter(this);
}

void DialogKeys::onLeave(QWidget *control, const std::function<void()> &leave)
{
    m_leaves.insert(control, leave);
    control->installEventFilter(this);
}

bool DialogKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The synthetic Tab passes this filter again, finds no habit for it and reaches the
        // control; the Enter itself is swallowed, so it presses no default button.
        if (enter && m_movers.contains(watched)) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(watched, &tab);
            return true;
        }
        return filterKey(watched, event);
    }
    case QEvent::FocusIn:
        if (m_selectors.contains(watched)) {
            auto *box = static_cast<QLineEdit *>(watched);
            // After the focus click has placed the caret.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        }
        break;
    case QEvent::FocusOut:
        // The callback runs before the box handles the focus loss, and the event still goes on to
        // it.
        if (const auto leave = m_leaves.find(watched); leave != m_leaves.end())
            (*leave)();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Text boxes filter through their CharacterFilter; a list or other control only drops the
// characters its rule refuses. Control characters (Backspace, Tab, Escape) and keys without
// text (arrows) always pass.
bool DialogKeys::filterKey(QObject *watched, QEvent *event)
{
    const auto filter = m_filters.find(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (filter == m_filters.end() || key->text().size() != 1 || !key->text().at(0).isPrint())
        return false;
    // True swallows the key; a replacement character counts here merely as accepted.
    return (*filter)(key->text().at(0)).isNull();
}
