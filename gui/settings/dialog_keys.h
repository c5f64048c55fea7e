#pragma once

#include "gui/widgets/character_filter.h"

#include <QHash>
#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

// The keyboard habits the settings dialogs share: Enter moves the focus on as Tab does, a
// text box selects its whole text when it gets the focus, a filter drops the characters a
// control does not take (or enters another one, a capital for a small letter), and leaving a
// box runs its check. A text box filters pasted and dropped text by the same rule as keys.
class DialogKeys : public QObject
{
    Q_OBJECT

public:
    // The character a control takes for a typed one, or a null character to drop it.
    using Filter = CharacterFilter::Rule;

    explicit DialogKeys(QObject *parent);

    void moveOnEnter(QWidget *control);
    void selectOnFocus(QLineEdit *box);
    void filterKeys(QWidget *control, const Filter &filter);
    void onLeave(QWidget *control, const std::function<void()> &leave);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool filterKey(QObject *watched, QEvent *event);

    QHash<QObject *, Filter> m_filters;
    QHash<QObject *, std::function<void()>> m_leaves;
    QList<QObject *> m_movers;
    QList<QObject *> m_selectors;
};
